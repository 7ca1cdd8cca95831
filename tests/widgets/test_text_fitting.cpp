// Texts read whole: type that fits its box, windows wide enough for their captions.

#include "widgets/text_fitting.h"

#include <QFontMetrics>
#include <QtTest>

using namespace sq;

// Checks that a font is shrunk only as far as a text needs, and that a caption's width leaves room
// around its words. Qt Test runs the fitting check once for each data row, passing a text, a width
// and whether the text can fit. Sizes stay between 10 and 24 points.
class TestTextFitting : public QObject {
    Q_OBJECT
private slots:
    void fitted_font_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("fits");
        QTest::newRow("fits as designed") << "Kim" << 400 << true;
        QTest::newRow("shrinks to fit") << "Maximilian Alexander Wong" << 300 << true;
        // Sixty letters in 100 pixels leave under 2 pixels each, too few even at 10 points.
        QTest::newRow("cannot fit: stops at the least size") << QString(60, u'W') << 100 << false;
    }
    void fitted_font()
    {
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(bool, fits);
        QFont designed;
        designed.setPointSizeF(24);
        const QFont font = sq::fitted_font(designed, text, width, 10);
        QVERIFY(font.pointSizeF() <= 24);
        QVERIFY(font.pointSizeF() >= 10);
        // Compared with the flag both ways, so the impossible row must still overflow.
        QCOMPARE(QFontMetrics(font).horizontalAdvance(text) <= width, fits);
        if (QFontMetrics(designed).horizontalAdvance(text) <= width)
            QCOMPARE(font.pointSizeF(), 24.0);
        if (!fits)
            QCOMPARE(font.pointSizeF(), 10.0);
        // The largest size that fits: half a point more would not.
        if (fits && font.pointSizeF() < 24) {
            // If 17.5 points came back, 18 must be too wide.
            QFont bigger = font;
            bigger.setPointSizeF(font.pointSizeF() + 0.5);
            QVERIFY(QFontMetrics(bigger).horizontalAdvance(text) > width);
        }
    }

    void caption_width_grows_with_the_caption()
    {
        const int short_one = caption_width(QStringLiteral("Data Log"));
        const int long_one =
            caption_width(QStringLiteral("Set / Remove Focus On A Specific Number"));
        // Strictly wider than the bare words in the default font.
        QVERIFY(short_one > QFontMetrics(QFont()).horizontalAdvance(QStringLiteral("Data Log")));
        QVERIFY(long_one > short_one);
    }
};

QTEST_MAIN(TestTextFitting)
#include "test_text_fitting.moc"
