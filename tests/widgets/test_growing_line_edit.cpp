// A text box that shows its whole text while it is edited.

#include "widgets/growing_line_edit.h"

#include <QtTest>

using namespace sq;

// Works the box in a window beside a second line edit, since gaining and losing the focus is what
// changes its size. The first test follows it through rest, focus, typing and rest again. The
// second asks grown_width() for the number alone, in a window that is never shown.
class TestGrowingLineEdit : public QObject {
    Q_OBJECT
private slots:
    void grows_with_the_focus_and_goes_back()
    {
        QWidget window;
        window.resize(600, 200);
        GrowingLineEdit box(&window);
        QLineEdit other(&window);
        other.setGeometry(10, 100, 100, 24);
        const QRect resting(10, 10, 100, 24);
        box.place(resting);
        box.setText(QStringLiteral("Say: Keep trying, you can do it! You are nearly there."));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Showing the window may give either box the focus, so it is first parked on the other
        // one.
        other.setFocus();
        QTRY_VERIFY(other.hasFocus());

        QCOMPARE(box.geometry(), resting); // without the focus: its own place
        QCOMPARE(box.toolTip(), box.text());

        box.setFocus();
        QTRY_VERIFY(box.hasFocus());
        QCOMPARE(box.geometry().topLeft(), resting.topLeft());
        QCOMPARE(box.height(), resting.height());
        QVERIFY(box.width() > resting.width());
        QVERIFY(box.fontMetrics().horizontalAdvance(box.text()) < box.width());
        // right() is x + width - 1: a box ending exactly at the edge gives 599 and passes.
        QVERIFY(box.geometry().right() < window.width());

        // Typing more keeps the whole text in view.
        box.end(false);
        // The cursor is at the end with nothing selected, so the keys add to the text instead of
        // replacing it.
        QTest::keyClicks(&box, QStringLiteral(" More."));
        QVERIFY(box.fontMetrics().horizontalAdvance(box.text()) < box.width());
        QCOMPARE(box.toolTip(), box.text());

        other.setFocus();
        QTRY_VERIFY(!box.hasFocus());
        QCOMPARE(box.geometry(), resting);
        // Back at the start, so the small box shows how the text begins.
        QCOMPARE(box.cursorPosition(), 0);
    }

    // A short text keeps the box's own width; a very long one stops at the window's edge.
    void width_limits_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("at_edge");
        QTest::newRow("short") << "Say: Hi" << false;
        // From x = 50 in a window 400 wide there is room for 350, so the width must lie from 121
        // to 350.
        QTest::newRow("long") << QString(200, u'W') << true;
    }
    void width_limits()
    {
        QFETCH(QString, text);
        QFETCH(bool, at_edge);
        QWidget window;
        window.resize(400, 100);
        GrowingLineEdit box(&window);
        box.place(QRect(50, 10, 120, 24));
        box.setText(text);
        if (at_edge)
            QVERIFY(box.grown_width() > 120 && 50 + box.grown_width() <= 400);
        else
            QCOMPARE(box.grown_width(), 120);
    }
};

QTEST_MAIN(TestGrowingLineEdit)
#include "test_growing_line_edit.moc"
