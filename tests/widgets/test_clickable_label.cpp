// A clickable label made reachable by keyboard: Tab stops (one each, or one for a grid),
// Enter and Space press it, arrows move by place, and the ring shows only where the keyboard
// brought the focus, never for a mouse user or a window that focused its first label itself.

#include "widgets/clickable_label.h"
#include "support/keyboard_use.h"

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace sq;
using test::press_key;
using test::press_tab;
using test::shows_focus_ring;

namespace {

// A window with a button, then a grid of columns x rows labels of 60 x 40 on a panel of their
// own, then another button.
struct GridWindow {
    GridWindow(int columns, int rows, ClickableLabel::TabStop stop)
    {
        window = std::make_unique<QWidget>();
        window->resize(columns * 70 + 20, rows * 50 + 100);
        before = new QPushButton(QStringLiteral("Before"), window.get());
        before->setGeometry(0, 0, 80, 30);
        auto* panel = new QWidget(window.get());
        panel->setGeometry(0, 40, columns * 70, rows * 50);
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < columns; ++c) {
                auto* label = new ClickableLabel(panel);
                label->setText(QString::number(r * columns + c));
                label->setAlignment(Qt::AlignCenter);
                label->setGeometry(c * 70, r * 50, 60, 40);
                label->reach_by_keyboard(stop);
                labels.append(label);
            }
        }
        after = new QPushButton(QStringLiteral("After"), window.get());
        after->setGeometry(0, 50 + rows * 50, 80, 30);
        window->show();
    }

    std::unique_ptr<QWidget> window;
    QPushButton* before = nullptr;
    QPushButton* after = nullptr;
    QList<ClickableLabel*> labels;
};

QWidget* focused()
{
    return QApplication::focusWidget();
}

} // namespace

class TestClickableLabel : public QObject {
    Q_OBJECT
private slots:
    void own_tab_stops_in_order()
    {
        GridWindow grid(3, 1, ClickableLabel::TabStop::own);
        QVERIFY(test::take_keyboard(grid.window.get()));
        grid.before->setFocus(Qt::TabFocusReason);
        const QList<QWidget*> visited = press_tab(4);
        QCOMPARE(visited,
                 (QList<QWidget*>{grid.labels[0], grid.labels[1], grid.labels[2], grid.after}));
        // A click presses the label but leaves the keyboard where it was.
        QSignalSpy clicks(grid.labels[1], &ClickableLabel::clicked);
        QTest::mouseClick(grid.labels[1], Qt::LeftButton);
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(focused(), grid.after);
    }

    void a_shared_tab_stop_is_the_label_last_reached()
    {
        GridWindow grid(3, 2, ClickableLabel::TabStop::shared);
        QVERIFY(test::take_keyboard(grid.window.get()));
        grid.before->setFocus(Qt::TabFocusReason);
        QCOMPARE(press_tab(2), (QList<QWidget*>{grid.labels[0], grid.after}));
        press_tab(1, true);
        QCOMPARE(focused(), grid.labels[0]);
        press_key(Qt::Key_Right);
        press_key(Qt::Key_Down);
        QCOMPARE(focused(), grid.labels[4]);
        // Away and back: Tab comes to the label left, not the first.
        press_tab(1);
        QCOMPARE(focused(), grid.after);
        press_tab(1, true);
        QCOMPARE(focused(), grid.labels[4]);
    }

    void arrows_move_by_place()
    {
        GridWindow grid(3, 3, ClickableLabel::TabStop::shared);
        QVERIFY(test::take_keyboard(grid.window.get()));
        grid.labels[4]->setFocus(Qt::TabFocusReason);
        const struct {
            Qt::Key key;
            int lands_on;
        } moves[] = {{Qt::Key_Up, 1},   {Qt::Key_Up, 1},    {Qt::Key_Left, 0},  {Qt::Key_Down, 3},
                     {Qt::Key_Down, 6}, {Qt::Key_Right, 7}, {Qt::Key_Right, 8}, {Qt::Key_Right, 8}};
        for (const auto& move : moves) {
            press_key(move.key);
            QCOMPARE(focused(), grid.labels[move.lands_on]);
        }
        // A label out of sight is passed over.
        grid.labels[7]->hide();
        press_key(Qt::Key_Left);
        QCOMPARE(focused(), grid.labels[6]);
    }

    void enter_and_space_press_once_the_place_is_shown()
    {
        GridWindow grid(2, 1, ClickableLabel::TabStop::own);
        QVERIFY(test::take_keyboard(grid.window.get()));
        ClickableLabel* label = grid.labels[0];
        QSignalSpy clicks(label, &ClickableLabel::clicked);
        QSignalSpy arrivals(label, &ClickableLabel::focused);

        // The window gave the label the focus on its own: nothing shows, and the first key
        // only shows where the keyboard is.
        label->setFocus(Qt::ActiveWindowFocusReason);
        QVERIFY(!shows_focus_ring(label));
        QCOMPARE(arrivals.count(), 0);
        press_key(Qt::Key_Return);
        QCOMPARE(clicks.count(), 0);
        QCOMPARE(arrivals.count(), 1);
        QVERIFY(shows_focus_ring(label));

        press_key(Qt::Key_Return);
        press_key(Qt::Key_Enter);
        press_key(Qt::Key_Space);
        QCOMPARE(clicks.count(), 3);
        // A key held down presses once; a key with Ctrl is not the label's.
        test::repeat_key(Qt::Key_Return);
        QTest::keyClick(label, Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(clicks.count(), 3);
    }

    void the_ring_follows_the_keyboard()
    {
        GridWindow grid(2, 1, ClickableLabel::TabStop::own);
        QVERIFY(test::take_keyboard(grid.window.get()));
        grid.before->setFocus(Qt::TabFocusReason);
        press_tab(1);
        QVERIFY(shows_focus_ring(grid.labels[0]));
        QVERIFY(!shows_focus_ring(grid.labels[1]));
        press_tab(1);
        QVERIFY(!shows_focus_ring(grid.labels[0]));
        QVERIFY(shows_focus_ring(grid.labels[1]));
        // A menu opens and closes: the ring is there again after.
        grid.before->setFocus(Qt::PopupFocusReason);
        grid.labels[1]->setFocus(Qt::PopupFocusReason);
        QVERIFY(shows_focus_ring(grid.labels[1]));
        // A click elsewhere, then the window hands the focus back: no ring.
        grid.before->setFocus(Qt::MouseFocusReason);
        grid.labels[1]->setFocus(Qt::ActiveWindowFocusReason);
        QVERIFY(!shows_focus_ring(grid.labels[1]));
    }

    // Labels that only answer the mouse stay out of the keyboard's way.
    void unreachable_labels_take_no_keys()
    {
        QWidget window;
        auto* label = new ClickableLabel(&window);
        label->setText(QStringLiteral("mouse only"));
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);
        QVERIFY(label->keyboard_group().isEmpty());
        QSignalSpy clicks(label, &ClickableLabel::clicked);
        QTest::keyClick(label, Qt::Key_Return);
        QCOMPARE(clicks.count(), 0);
    }
};

QTEST_MAIN(TestClickableLabel)
#include "test_clickable_label.moc"
