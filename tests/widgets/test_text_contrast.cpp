// How a text reads, measured on a photograph as the screens test measures the real program's
// windows: the letters' colour against the ground, and whether the text is large.

#include "core/palette_colour.h"
#include "support/text_contrast.h"
#include "widgets/widget_style.h"

#include <QLabel>
#include <QtTest>

using namespace sq;

namespace {

QImage photo_of(const QString& text, QRgb back, QRgb fore, int points, bool bold = false)
{
    QLabel label(text);
    QFont font = label.font();
    font.setPointSize(points);
    font.setBold(bold);
    label.setFont(font);
    label.setMargin(6);
    set_colours(&label, QColor(back), QColor(fore));
    label.adjustSize();
    return label.grab().toImage();
}

} // namespace

class TestTextContrast : public QObject {
    Q_OBJECT
private slots:
    // The measure finds the colours the label was given, though its letters are smoothed.
    void letters_against_their_ground_data()
    {
        QTest::addColumn<QRgb>("back");
        QTest::addColumn<QRgb>("fore");
        QTest::addColumn<int>("points");
        QTest::addColumn<bool>("large");
        QTest::newRow("yellow on silver")
            << palette_rgb(palette_light_grey) << palette_rgb(palette_yellow) << 10 << false;
        QTest::newRow("black on white") << qRgb(255, 255, 255) << qRgb(0, 0, 0) << 9 << false;
        QTest::newRow("yellow on navy, large")
            << palette_rgb(palette_blue) << palette_rgb(palette_yellow) << 20 << true;
        QTest::newRow("grey on white")
            << qRgb(255, 255, 255) << qRgb(0x76, 0x76, 0x76) << 12 << false;
    }

    void letters_against_their_ground()
    {
        QFETCH(QRgb, back);
        QFETCH(QRgb, fore);
        QFETCH(int, points);
        QFETCH(bool, large);
        const QImage photo =
            photo_of(QStringLiteral("Please enter your initials"), back, fore, points);
        const test::PaintedText text = test::painted_text(photo, photo.rect());
        QCOMPARE(qRound(text.contrast * 10), qRound(contrast_ratio(fore, back) * 10));
        QCOMPARE(test::painted_text_is_large(text.height, photo.devicePixelRatio()), large);
    }

    // Below 4.5:1 a small text is hard to read; a large one needs 3:1.
    void hard_to_read_texts_named()
    {
        const QImage weak = photo_of(QStringLiteral("Scores"), palette_rgb(palette_light_grey),
                                     palette_rgb(palette_yellow), 10);
        const QString said =
            test::hard_to_read(QStringLiteral("Scores"), test::painted_text(weak, weak.rect()), 1);
        QVERIFY2(said.startsWith(QStringLiteral("\"Scores\" reads at 1.")), qPrintable(said));

        // 3.6:1 serves a large text, not a small one.
        const QRgb grey = qRgb(0x8A, 0x8A, 0x8A);
        const QImage small = photo_of(QStringLiteral("Scores"), qRgb(255, 255, 255), grey, 10);
        const QImage large =
            photo_of(QStringLiteral("Scores"), qRgb(255, 255, 255), grey, 24, true);
        QVERIFY(
            !test::hard_to_read(QStringLiteral("small"), test::painted_text(small, small.rect()), 1)
                 .isEmpty());
        QVERIFY(
            test::hard_to_read(QStringLiteral("large"), test::painted_text(large, large.rect()), 1)
                .isEmpty());

        // A ground alone (a text not painted at all) reads at 1:1.
        QImage blank(40, 20, QImage::Format_RGB32);
        blank.fill(Qt::white);
        QVERIFY(
            !test::hard_to_read(QStringLiteral("blank"), test::painted_text(blank, blank.rect()), 1)
                 .isEmpty());
    }
};

QTEST_MAIN(TestTextContrast)
#include "test_text_contrast.moc"
