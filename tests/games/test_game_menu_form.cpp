// The game set-up window: what it shows when it opens, the choice of operation, view mode
// and flash time, from the mouse and from the keyboard, and the three ways of leaving it.

#include "core/activity_catalogue.h"
#include "core/palette_colour.h"
#include "core/settings_file.h"
#include "games/game_menu_form.h"
#include "support/accessible_tree.h"
#include "support/keyboard_use.h"
#include "support/modal_answer.h"
#include "support/settings_change.h"
#include "support/temp_program_folder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QtTest>

using namespace sq;
using sq::test::change_settings;

namespace {

// Reads the colour from the palette's Window role, not from drawn pixels, so the checks hold
// whether or not the widget has been painted yet.
QColor back_colour(const QWidget* widget)
{
    return widget->palette().color(QPalette::Window);
}

// Gives a test known settings to start from: operation 4, view mode 1 and a flash time of 3
// seconds. Tests declare it before the form, so the form is built on these values and destroyed
// while the temporary folder still exists.
class SetupFixture {
public:
    explicit SetupFixture(int game = riri_dove_index)
    {
        // Comes first, so that the settings changes below are made with the temporary folder
        // already current.
        folder.make_current();
        // The defaults replace the whole set of values, so this has to come before the three
        // changes below, which it would otherwise overwrite.
        settings_store().replace_values(default_settings());
        change_settings([&](Settings& s) {
            s.game_operation = 4;
            s.game_view_mode = 1;
            s.game_flash_seconds = 3;
        });
        // The parameter hides the member of the same name, so the assignment needs this->.
        this->game = game;
    }

    int game = riri_dove_index;

    test::TempProgramFolder folder;
};

} // namespace

// Qt Test runs each private slot as a test, once for every row of the slot of the same name ending
// in _data, with init() and cleanup() around each run. Each test builds its own fixture and form,
// so no choice carries over from one row to the next.
class TestGameMenuForm : public QObject {
    Q_OBJECT
private slots:
    void init() { test::ModalAnswer::reset_missed(); }
    // The checks in leaving() sit inside a queued answer, and an answer that never ran would have
    // checked nothing. Both counts must therefore be zero after every run.
    void cleanup()
    {
        QCOMPARE(test::ModalAnswer::cancel_pending(), 0);
        QCOMPARE(test::ModalAnswer::missed(), 0);
    }

    // The captions are compared exactly, including the one space before and the two after the
    // name.
    void opens_with_the_stored_choices_data()
    {
        QTest::addColumn<int>("game");
        QTest::addColumn<QString>("caption");
        QTest::newRow("Riri Dove") << riri_dove_index << " Riri Dove  ";
        QTest::newRow("Duru Vevodudi") << duru_vevodudi_index << " Duru Vevodudi  ";
    }

    void opens_with_the_stored_choices()
    {
        QFETCH(int, game);
        QFETCH(QString, caption);
        SetupFixture fixture(game);
        GameMenuForm form(fixture.game);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.activateWindow();
        // Activation is granted by the window system some time after it is asked for, so this
        // polls instead of checking once. The checks below depend on what the form shows on
        // becoming active.
        QTRY_VERIFY(form.isActiveWindow());
        QCOMPARE(form.windowTitle(), QStringLiteral("Select Game Operation"));
        QCOMPARE(form.title_label()->text(), QStringLiteral("Select Game Operation"));
        QCOMPARE(form.game_label()->text(), caption);
        QCOMPARE(form.choice().game_caption, caption);
        // Becoming active shows the stored operation as chosen.
        QVERIFY(!form.cancelled());
        QCOMPARE(form.operation_label()->text(), QStringLiteral(" Subtraction "));
        QCOMPARE(back_colour(form.operation_box(4)), palette_colour(palette_yellow));
        // Addition stands for the boxes not chosen here; choosing_an_operation() goes through all
        // of them.
        QCOMPARE(back_colour(form.operation_box(2)), palette_colour(palette_light_grey));
        QVERIFY(form.operation_box(4)->frameStyle() != QFrame::NoFrame);
        QCOMPARE(form.choice().operation, 4);
        QCOMPARE(form.choice().activity_title, QStringLiteral("- Subtraction"));
        QCOMPARE(form.choice().view_mode, 1);
        QCOMPARE(form.choice().flash_seconds, 3);
        QVERIFY(form.view_option(1)->isChecked());
        // The caption of view option 2 carries the stored flash time, here the fixture's 3,
        // although view mode 1 is the one chosen.
        QCOMPARE(form.view_option(2)->text(), QStringLiteral("Flash - 3"));
        // isHidden() tells whether the panel itself is hidden, whatever the state of its parents,
        // which !isVisible() would not.
        QVERIFY(form.flash_panel()->isHidden());
        QVERIFY(!form.start_button()->icon().isNull());
        // Every control stands inside the window.
        for (QWidget* child : form.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            QVERIFY2(form.rect().contains(child->geometry()), qPrintable(child->objectName()));
    }

    // Each operation appears in two forms: the label's caption with a space on either side, and
    // the activity title with "- " in front. The row number is the value that is stored.
    void choosing_an_operation_data()
    {
        QTest::addColumn<int>("operation");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("title");
        QTest::newRow("0") << 0 << " Multiplication / Division "
                           << "- Multiplication / Division";
        QTest::newRow("1") << 1 << " Multiplication "
                           << "- Multiplication";
        QTest::newRow("2") << 2 << " Addition "
                           << "- Addition";
        QTest::newRow("3") << 3 << " Division "
                           << "- Division";
        QTest::newRow("4") << 4 << " Subtraction "
                           << "- Subtraction";
        QTest::newRow("5") << 5 << " Addition / Subtraction "
                           << "- Addition / Subtraction";
        QTest::newRow("6, all four mixed") << 6 << " Mix All "
                                           << "- Mix All";
    }

    // A click on the picture (or its box) chooses it.
    void choosing_an_operation()
    {
        QFETCH(int, operation);
        SetupFixture fixture;
        GameMenuForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTest::mouseClick(form.operation_picture(operation), Qt::LeftButton);
        QTEST(form.operation_label()->text(), "caption");
        QTEST(form.choice().activity_title, "title");
        QCOMPARE(form.choice().operation, operation);
        QCOMPARE(settings_store().values().game_operation, Integer(operation));
        // Goes over every box, to show that the chosen one is yellow and that the earlier choice,
        // 4 from the fixture, has gone back to grey.
        for (int i = 0; i < game_operation_count; ++i)
            QCOMPARE(back_colour(form.operation_box(i)),
                     palette_colour(i == operation ? palette_yellow : palette_light_grey));
        // Clicks near the corner, because the default aim is the centre, where the picture would
        // take the click instead of its box. The next operation is used so that the stored value
        // must change again; after 6 it wraps, (6 + 1) % 7 being 0.
        QTest::mouseClick(form.operation_box((operation + 1) % 7), Qt::LeftButton, {},
                          QPoint(3, 3));
        QCOMPARE(settings_store().values().game_operation, Integer((operation + 1) % 7));
    }

    // A screen reader meets the operations as buttons named by what they choose, the one
    // chosen checked, and chooses by pressing one.
    void operations_read_by_a_screen_reader()
    {
        SetupFixture fixture;
        GameMenuForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // This test waits for the window to be exposed but not to become active, so it chooses the
        // stored operation itself instead of relying on activation.
        form.choose_game_operation(settings_store().values().game_operation);
        // The names stand in the order of the operation numbers, so index i is both the picture
        // and its expected name. They have neither the spaces of the label nor the dash of the
        // title.
        const QStringList names{QStringLiteral("Multiplication / Division"),
                                QStringLiteral("Multiplication"),
                                QStringLiteral("Addition"),
                                QStringLiteral("Division"),
                                QStringLiteral("Subtraction"),
                                QStringLiteral("Addition / Subtraction"),
                                QStringLiteral("Mix All")};
        for (int i = 0; i < game_operation_count; ++i) {
            QCOMPARE(test::accessible_role(form.operation_picture(i)), QAccessible::Button);
            QCOMPARE(test::accessible_name(form.operation_picture(i)), names.at(i));
            QCOMPARE(test::is_checked(form.operation_picture(i)), i == 4);
        }
        QVERIFY(test::press(form.operation_picture(2)));
        QCOMPARE(settings_store().values().game_operation, Integer(2));
        QVERIFY(test::is_checked(form.operation_picture(2)));
        // Choosing 2 must also uncheck 4; checking the new picture alone would not show that only
        // one is chosen.
        QVERIFY(!test::is_checked(form.operation_picture(4)));
        const QStringList buttons =
            test::names_of_role(test::readable_tree(&form), QAccessible::Button);
        for (const char* name : {"Start", "Cancel", "Set Flash"})
            QVERIFY2(buttons.contains(QLatin1String(name)), name);
    }

    // From the keyboard: the chosen operation has the keyboard when the window opens, the
    // arrows go through the pictures in the order they are read (Addition, Subtraction,
    // Addition / Subtraction, Mix All, then Multiplication, Division, Multiplication /
    // Division, and round again), and Enter or Space chooses the one with the keyboard.
    void choosing_an_operation_from_the_keyboard_data()
    {
        // Each row starts from picture 4. By operation number the reading order is 2, 4, 5, 6, 1,
        // 3, 0, so Right, Right goes 4, 5, 6, and three times Down goes 4, 5, 6, 1.
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("chosen");
        QTest::newRow("Right, Right, Enter")
            << QList<int>{Qt::Key_Right, Qt::Key_Right, Qt::Key_Return} << 6;
        QTest::newRow("Down, Down, Down, Space")
            << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Space} << 1;
        QTest::newRow("Left, Enter") << QList<int>{Qt::Key_Left, Qt::Key_Return} << 2;
        // Up goes from 4 to 2, the first in reading order, and then round to 0, the last. This row
        // uses the number pad's Enter, where the others use Return.
        QTest::newRow("Up, Up, Enter: round to the last")
            << QList<int>{Qt::Key_Up, Qt::Key_Up, Qt::Key_Enter} << 0;
        // The keyboard ends on picture 6, but the stored and the checked operation both stay 4.
        QTest::newRow("arrows without Enter choose nothing")
            << QList<int>{Qt::Key_Right, Qt::Key_Right} << 4;
    }

    void choosing_an_operation_from_the_keyboard()
    {
        QFETCH(QList<int>, keys);
        QFETCH(int, chosen);
        SetupFixture fixture;
        GameMenuForm form;
        form.show();
        QVERIFY(test::take_keyboard(&form));
        // The expected results are counted from picture 4, so the keyboard must be there before
        // the first key.
        QCOMPARE(QApplication::focusWidget(), form.operation_picture(4));
        for (const int key : keys)
            test::press_key(Qt::Key(key));
        QCOMPARE(settings_store().values().game_operation, Integer(chosen));
        QCOMPARE(form.choice().operation, chosen);
        QVERIFY(test::is_checked(form.operation_picture(chosen)));
    }

    // Tab stops once at the pictures, at the chosen one, whichever picture the arrows left
    // the keyboard on; then the view choices, Set Flash, Cancel and Start as they are read.
    // The box of the picture with the keyboard is ringed.
    void keyboard_stops_in_reading_order()
    {
        SetupFixture fixture;
        GameMenuForm form;
        form.show();
        QVERIFY(test::take_keyboard(&form));
        // The pictures count as a single stop, while each of the four view options is expected as
        // a stop of its own.
        QList<QWidget*> read{form.operation_picture(4)};
        for (int i = 0; i < 4; ++i)
            read << form.view_option(i);
        read << form.set_flash_button() << form.cancel_button() << form.start_button();
        QCOMPARE(test::tab_stops(form.operation_picture(4)), read);

        QVERIFY(test::shows_focus_ring(form.operation_box(4)));
        QVERIFY(!test::shows_focus_ring(form.operation_box(2)));
        // The arrow moves the keyboard and its ring but chooses nothing. Operation 4 stays chosen,
        // which is why Shift+Tab further down returns to picture 4 and not to 2.
        test::press_key(Qt::Key_Left);
        QCOMPARE(QApplication::focusWidget(), form.operation_picture(2));
        QVERIFY(test::shows_focus_ring(form.operation_box(2)));
        QVERIFY(!test::shows_focus_ring(form.operation_box(4)));
        // Tab leaves the pictures from there, and Shift+Tab comes back to the chosen one.
        QCOMPARE(test::press_tab(1), QList<QWidget*>{form.view_option(0)});
        QCOMPARE(test::press_tab(1, true), QList<QWidget*>{form.operation_picture(4)});
        // From Start, Tab goes round to the chosen picture.
        form.start_button()->setFocus();
        QCOMPARE(test::press_tab(1), QList<QWidget*>{form.operation_picture(4)});
    }

    void choosing_a_view_mode()
    {
        SetupFixture fixture;
        GameMenuForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Mode 1 is left out because the fixture already stores it; each of these clicks has to
        // change the stored value.
        for (int mode : {3, 0, 2}) {
            QRadioButton* option = form.view_option(mode);
            // A radio button takes clicks on its indicator and text, not on spare width beside
            // them. The click is therefore aimed near the left edge, since the centre of a wide
            // button could miss.
            QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));
            QCOMPARE(settings_store().values().game_view_mode, Integer(mode));
        }
    }

    // The flash panel: opened by "Set Flash", which waits disabled; the arrows change the
    // time within 1..32 and both captions follow at once; "OK" closes it.
    void flash_time()
    {
        SetupFixture fixture;
        // Starting at 2 puts the lower limit one click away: the first click down gives 1, and the
        // second must leave it at 1.
        change_settings([&](Settings& s) { s.game_flash_seconds = 2; });
        GameMenuForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTest::mouseClick(form.set_flash_button(), Qt::LeftButton);
        QVERIFY(form.flash_panel()->isVisible());
        QVERIFY(!form.set_flash_button()->isEnabled());
        QCOMPARE(form.flash_label()->text(), QStringLiteral("2 Second(s)"));
        QTest::mouseClick(form.flash_down(), Qt::LeftButton);
        QCOMPARE(settings_store().values().game_flash_seconds, Integer(1));
        QTest::mouseClick(form.flash_down(), Qt::LeftButton);
        QCOMPARE(settings_store().values().game_flash_seconds, Integer(1));
        QCOMPARE(form.flash_label()->text(), QStringLiteral("1 Second(s)"));
        QCOMPARE(form.view_option(2)->text(), QStringLiteral("Flash - 1"));
        // From 1, 31 clicks reach 32; the other nine press against the upper limit and must change
        // nothing.
        for (int n = 0; n < 40; ++n)
            QTest::mouseClick(form.flash_up(), Qt::LeftButton);
        QCOMPARE(settings_store().values().game_flash_seconds, Integer(32));
        QCOMPARE(form.flash_label()->text(), QStringLiteral("32 Second(s)"));
        QCOMPARE(form.view_option(2)->text(), QStringLiteral("Flash - 32"));
        QTest::mouseClick(form.flash_ok_button(), Qt::LeftButton);
        QVERIFY(form.flash_panel()->isHidden());
        QVERIFY(form.set_flash_button()->isEnabled());
    }

    // Start and the close box start the game; Cancel does not, but the choices stay. Enter
    // presses the large button that has the keyboard.
    void leaving_data()
    {
        // The number selects the branch taken in leaving(); the flag says whether
        // open_game_setup() must come back without a choice.
        QTest::addColumn<int>("way");
        QTest::addColumn<Flag>("cancelled");
        QTest::newRow("start") << 0 << flag_false;
        QTest::newRow("close box") << 1 << flag_false;
        QTest::newRow("cancel") << 2 << flag_true;
        QTest::newRow("Escape") << 3 << flag_true;
        QTest::newRow("Enter on Start") << 4 << flag_false;
        QTest::newRow("Enter on Cancel") << 5 << flag_true;
    }

    void leaving()
    {
        QFETCH(int, way);
        QFETCH(Flag, cancelled);
        SetupFixture fixture;
        // The answer is queued beforehand because open_game_setup() returns only once the window
        // has been left.
        test::ModalAnswer::next([way](QWidget* window) {
            auto* form = qobject_cast<GameMenuForm*>(window);
            // Inside the lambda a failed check returns from the lambda only; the test function
            // itself carries on.
            QVERIFY(form);
            form->activateWindow();
            // Chosen before every way of leaving, so that the stored value must go from the
            // fixture's 4 to 6 even when the window is cancelled.
            QTest::mouseClick(form->operation_picture(6), Qt::LeftButton);
            if (way == 0)
                QTest::mouseClick(form->start_button(), Qt::LeftButton);
            else if (way == 1)
                form->close();
            else if (way == 2)
                QTest::mouseClick(form->cancel_button(), Qt::LeftButton);
            else if (way == 3)
                QTest::keyClick(form, Qt::Key_Escape);
            else {
                // Only ways 4 and 5 get here. The button is given the keyboard first, and Return
                // is then sent to that button, not to the form.
                QToolButton* button = way == 4 ? form->start_button() : form->cancel_button();
                button->setFocus();
                QTest::keyClick(button, Qt::Key_Return);
            }
        });
        const std::optional<GameChoice> choice = open_game_setup(nullptr, duru_vevodudi_index);
        QCOMPARE(!choice, is_set(cancelled));
        // Checked outside the condition below, since the stored operation must be 6 with or
        // without a returned choice.
        QCOMPARE(settings_store().values().game_operation, Integer(6));
        if (choice) {
            QCOMPARE(choice->operation, 6);
            QCOMPARE(choice->activity_title, QStringLiteral("- Mix All"));
            QCOMPARE(choice->game_caption, QStringLiteral(" Duru Vevodudi  "));
        }
        // overrideCursor() is null when none is set, so no special cursor may remain after any way
        // of leaving.
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    // Stored choices without a button become usable ones.
    void stored_values_out_of_range()
    {
        SetupFixture fixture;
        // The three values are corrected differently: operation 9 becomes 2 (Addition) instead of
        // the nearest valid number, view mode -2 becomes 0, and 900 seconds is cut to the limit of
        // 32.
        change_settings([&](Settings& s) {
            s.game_operation = 9;
            s.game_view_mode = -2;
            s.game_flash_seconds = 900;
        });
        GameMenuForm form;
        // The form is never shown here, so no activation chooses the operation and the test has to
        // do it.
        form.choose_game_operation(settings_store().values().game_operation);
        QCOMPARE(settings_store().values().game_operation, Integer(2));
        QCOMPARE(form.operation_label()->text(), QStringLiteral(" Addition "));
        QVERIFY(form.view_option(0)->isChecked());
        // The store itself must hold the corrected value, not just the caption.
        QCOMPARE(settings_store().values().game_flash_seconds, Integer(32));
        QCOMPARE(form.view_option(2)->text(), QStringLiteral("Flash - 32"));
    }
};

// Supplies a main() with a QApplication, which widgets need. The .moc file is included afterwards
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestGameMenuForm)
#include "test_game_menu_form.moc"
