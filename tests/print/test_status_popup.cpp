/*
 * Exercises the small status pop-up through show_status_popup: its size, controls, placement,
 * border and the ways it closes. Most cases open it without blocking, hold it in a QPointer, check
 * it and delete it, because a window left loaded would be reused by the next call. The modal cases
 * block inside the call instead, so whatever must act meanwhile is set on a timer beforehand, with
 * a watchdog to end a call that hangs. The border is checked twice, first as line coordinates in
 * twips and then as pixels of a grabbed image.
 */
#include "core/twips.h"
#include "print/printing_popup.h"
#include "print/status_popup.h"
#include "print/three_d_border.h"
#include "support/accessible_tree.h"
#include "support/temp_program_folder.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QtTest>

using namespace sq;

namespace {

// The pop-up's background, expected on the pixels just inside the raised edge, which shows that
// each edge is two pixels wide and no more.
const QColor light_grey(0xC0, 0xC0, 0xC0);

// A pop-up that never closes would hang a modal call; this closes whatever modal window is
// still open after a generous time and remembers that it had to.
class ModalWatchdog {
public:
    // The timer starts here, so the watchdog must be created before the modal call it guards. The
    // timer is a member, so destroying the watchdog stops it and a finished test leaves nothing to
    // fire later.
    explicit ModalWatchdog(int ms)
    {
        timer_.setSingleShot(true);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            // With no modal window open the timeout does nothing and fired_ stays false. Closing
            // the window lets the blocked call return, so a hang becomes a failed check on
            // fired().
            if (QWidget* modal = QApplication::activeModalWidget()) {
                fired_ = true;
                modal->close();
            }
        });
        timer_.start(ms);
    }
    bool fired() const { return fired_; }

private:
    QTimer timer_;
    bool fired_ = false;
};

// Deletes the window outright rather than closing it, so the next show_status_popup call has to
// load a new one. A pop-up that has already gone has left the QPointer null, and then nothing
// happens.
void close_and_forget(QPointer<PrintingPopup>& prompt)
{
    if (prompt)
        delete prompt.data();
}

} // namespace

class TestStatusPopup : public QObject {
    Q_OBJECT

    test::TempProgramFolder folder_;

private slots:
    // Qt Test runs this once before the first case, so the folder is in place for them all.
    void initTestCase() { folder_.make_current(); }

    void designed_size_and_controls()
    {
        QPointer<PrintingPopup> prompt =
            show_status_popup(QStringLiteral("Printing..."), {.show_picture = true});
        QVERIFY(prompt);
        // At 15 twips to the pixel this is 4215 / 15 = 281 by 1695 / 15 = 113, the size the border
        // tests count in.
        QCOMPARE(prompt->size(), twips_to_pixels(4215, 1695));
        QVERIFY(prompt->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(prompt->message_label->text(), QStringLiteral("Printing..."));
        QVERIFY(!prompt->ok_button->isVisible());
        QVERIFY(prompt->picture->isVisible());
        QVERIFY(!prompt->picture->pixmap().isNull());
        // The size is taken in device-independent units, so a 64 x 64 image with a pixel ratio of
        // 2 would also count as 32 x 32.
        QCOMPARE(prompt->picture->pixmap().deviceIndependentSize().toSize(), QSize(32, 32));
        // A screen reader is told it as an alert by its words; the picture is left out.
        QCOMPARE(test::accessible_role(prompt), QAccessible::AlertMessage);
        QCOMPARE(test::accessible_name(prompt), QStringLiteral("Printing..."));
        QVERIFY(!test::is_read(prompt->picture));
        close_and_forget(prompt);
    }

    void centred_when_left_is_not_positive_data()
    {
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        QTest::newRow("left 0, top 0") << 0 << 0;
        // A given top does not count on its own: while left is 0 or less, both coordinates are
        // centred.
        QTest::newRow("left 0, top given") << 0 << 4500;
        QTest::newRow("left negative") << -300 << 900;
    }
    void centred_when_left_is_not_positive()
    {
        QFETCH(int, left);
        QFETCH(int, top);
        QPointer<PrintingPopup> prompt =
            show_status_popup(QStringLiteral("Printing..."), {.left = left, .top = top});
        QVERIFY(prompt);
        const QRect screen = prompt->screen()->geometry();
        // Centring uses the whole screen, not the area free of task bars, and adds the screen's
        // own origin for a second monitor. On a 1920 x 1080 screen at the origin, (1920 - 281) / 2
        // gives 819 and (1080 - 113) / 2 gives 483, both rounded down.
        QCOMPARE(prompt->pos(),
                 QPoint(screen.x() + (screen.width() - prompt->width()) / 2,
                        screen.y() + (screen.height() - prompt->height()) / 2));
        close_and_forget(prompt);
    }

    void placed_at_left_and_top_in_twips()
    {
        QPointer<PrintingPopup> prompt = show_status_popup(
            QStringLiteral("Wait"), {.show_button = true, .left = 1500, .top = 3000});
        QVERIFY(prompt);
        // 1500 / 15 = 100 and 3000 / 15 = 200.
        QCOMPARE(prompt->pos(), QPoint(100, 200));
        QVERIFY(prompt->ok_button->isVisible());
        QVERIFY(!prompt->picture->isVisible());
        close_and_forget(prompt);
    }

    void a_second_call_reuses_the_loaded_window()
    {
        QPointer<PrintingPopup> first = show_status_popup(QStringLiteral("One"));
        QPointer<PrintingPopup> second =
            show_status_popup(QStringLiteral("Two"), {.show_button = true});
        // The same object comes back, with the new text and button applied to it, so the caller's
        // earlier pointer stays valid.
        QCOMPARE(second.data(), first.data());
        QCOMPARE(second->message_label->text(), QStringLiteral("Two"));
        QVERIFY(second->ok_button->isVisible());
        close_and_forget(second);
    }

    void closes_itself_two_seconds_after_loading()
    {
        QPointer<PrintingPopup> prompt =
            show_status_popup(QStringLiteral("Printing..."), {.show_picture = true});
        QVERIFY(prompt);
        QVERIFY(prompt->isVisible());
        QVERIFY(prompt->close_timer->isActive());
        QCOMPARE(prompt->close_timer->interval(), 2000);
        // Waits with the event loop running until the object is destroyed, not merely hidden. The
        // limit of 6000 ms leaves a slow machine ample room beyond the 2000 ms interval.
        QTRY_VERIFY_WITH_TIMEOUT(prompt.isNull(), 6000);
    }

    void modal_call_returns_when_the_pop_up_has_closed()
    {
        ModalWatchdog watchdog(10000);
        QElapsedTimer clock;
        clock.start();
        QPointer<PrintingPopup> prompt =
            show_status_popup(QStringLiteral("Printing..."), {.modal = true, .show_picture = true});
        // Printing may begin only once the pop-up has had its two seconds.
        QVERIFY(clock.elapsed() >= 1900);
        QVERIFY(!watchdog.fired());
        QVERIFY(prompt.isNull());
        // Deletions asked for with deleteLater wait for an event loop, so they are carried out
        // here before the search for leftover pop-ups.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const QWidgetList windows = QApplication::topLevelWidgets();
        QVERIFY(std::none_of(windows.cbegin(), windows.cend(), [](QWidget* w) {
            return qobject_cast<PrintingPopup*>(w) != nullptr;
        }));
    }

    void ok_button_closes_at_once()
    {
        QPointer<PrintingPopup> prompt =
            show_status_popup(QStringLiteral("Done"), {.show_button = true});
        QVERIFY(prompt);
        QVERIFY(QTest::qWaitForWindowExposed(prompt));
        QTest::mouseClick(prompt->ok_button, Qt::LeftButton);
        // Checked with no wait after the click: the window must be hidden by then, though its
        // deletion may come a little later.
        QVERIFY(!prompt || !prompt->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(prompt.isNull(), 1000);
    }

    void ok_button_ends_a_modal_pop_up()
    {
        ModalWatchdog watchdog(10000);
        // Set up before the call because the call blocks. The zero timer fires once the modal loop
        // runs, when the pop-up is the active modal window.
        QTimer::singleShot(0, [] {
            if (auto* prompt = qobject_cast<PrintingPopup*>(QApplication::activeModalWidget()))
                prompt->ok_button->click();
        });
        show_status_popup(QStringLiteral("Done"), {.modal = true, .show_button = true});
        QVERIFY(!watchdog.fired());
    }

    void border_lines_in_twips()
    {
        const auto lines = three_d_border_lines(4215, 1695);
        // The lines stop short of the full size by whole pixels: 4170 is 4215 - 45, three pixels,
        // and 4155 is 4215 - 60, four pixels. Entries 0 to 3 are the white top and left edges, 4
        // to 7 the black bottom and right ones.
        QCOMPARE(lines[0].twips, QLine(0, 0, 4170, 0));
        QCOMPARE(lines[3].twips, QLine(15, 0, 15, 1650));
        QCOMPARE(lines[4].twips, QLine(15, 1650, 4215, 1650));
        QCOMPARE(lines[7].twips, QLine(4155, 15, 4155, 1695));
        for (int i = 0; i < 4; ++i)
            QCOMPARE(lines[i].colour, QColor(Qt::white));
        for (int i = 4; i < 8; ++i)
            QCOMPARE(lines[i].colour, QColor(Qt::black));
    }

    void border_is_drawn_raised_data()
    {
        // Pixels of the window (281 x 113): the single border is the outermost pixel, the
        // raised edge the two pixels inside it.
        QTest::addColumn<QPoint>("pixel");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("top edge, outer") << QPoint(140, 1) << QColor(Qt::white);
        QTest::newRow("top edge, inner") << QPoint(140, 2) << QColor(Qt::white);
        QTest::newRow("below the top edge") << QPoint(140, 3) << light_grey;
        QTest::newRow("left edge, outer") << QPoint(1, 20) << QColor(Qt::white);
        QTest::newRow("left edge, inner") << QPoint(2, 20) << QColor(Qt::white);
        QTest::newRow("right of the left edge") << QPoint(3, 20) << light_grey;
        QTest::newRow("top-left corner") << QPoint(1, 1) << QColor(Qt::white);
        // The lines are drawn inside the one-pixel single border, so a line at 1650 twips, pixel
        // 110, appears at 111 in the whole window.
        QTest::newRow("bottom edge, outer") << QPoint(140, 111) << QColor(Qt::black);
        QTest::newRow("bottom edge, inner") << QPoint(140, 110) << QColor(Qt::black);
        QTest::newRow("above the bottom edge") << QPoint(140, 109) << light_grey;
        QTest::newRow("right edge, outer") << QPoint(279, 20) << QColor(Qt::black);
        QTest::newRow("right edge, inner") << QPoint(278, 20) << QColor(Qt::black);
        QTest::newRow("left of the right edge") << QPoint(277, 20) << light_grey;
        QTest::newRow("bottom-right corner") << QPoint(279, 111) << QColor(Qt::black);
        QTest::newRow("single border, left") << QPoint(0, 50) << QColor(Qt::black);
        QTest::newRow("single border, top") << QPoint(140, 0) << QColor(Qt::black);
    }
    void border_is_drawn_raised()
    {
        QFETCH(QPoint, pixel);
        QFETCH(QColor, colour);
        QPointer<PrintingPopup> prompt = show_status_popup(QStringLiteral("Printing..."));
        QVERIFY(prompt);
        const QImage shot = prompt->grab().toImage();
        // The image is measured in device pixels, so this and the sampled positions hold at a
        // pixel ratio of 1.
        QCOMPARE(shot.size(), QSize(281, 113));
        QCOMPARE(shot.pixelColor(pixel), colour);
        close_and_forget(prompt);
    }

    void border_survives_a_repaint()
    {
        QPointer<PrintingPopup> prompt = show_status_popup(QStringLiteral("Printing..."));
        QVERIFY(prompt);
        // repaint() paints at once while update() only queues a paint, which processEvents() then
        // delivers, so both routes are taken before the grab.
        prompt->repaint();
        prompt->update();
        QCoreApplication::processEvents();
        const QImage shot = prompt->grab().toImage();
        QCOMPARE(shot.pixelColor(1, 1), QColor(Qt::white));
        QCOMPARE(shot.pixelColor(279, 111), QColor(Qt::black));
        close_and_forget(prompt);
    }
};

// The test class has Q_OBJECT in a source file, so the moc output has to be included after it.
QTEST_MAIN(TestStatusPopup)
#include "test_status_popup.moc"
