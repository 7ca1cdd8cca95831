// Print, "&Diza Ruz Ureze": the first opening's choices, the worksheet printed at the
// worksheet's level through the launcher, the user's level back afterwards on every path,
// and the menu item behind its password gate.

#include "core/activity_catalogue.h"
#include "ui/main_menu.h"
#include "core/settings_file.h"
#include "core/user_level.h"
#include "print/worksheet_dialog.h"
#include "support/modal_answer.h"
#include "support/recording_printer.h"
#include "support/scoped_program_printer.h"
#include "support/settings_change.h"
#include "support/temp_program_folder.h"
#include "ui/launcher.h"
#include "ui/main_window.h"
#include "ui/password_gate.h"
#include "ui/program_windows.h"
#include "ui/worksheet_action.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QtTest>

using namespace sq;
using namespace sq::test;

namespace {

// Presses half the button's height in from the left edge, on the round indicator: a button 200
// wide and 20 high is hit at (10, 10). The middle, where mouseClick aims by default, can lie
// beyond a short text, and a radio button ignores clicks there.
void click(QRadioButton* option)
{
    QTest::mouseClick(option, Qt::LeftButton, {},
                      QPoint(option->height() / 2, option->height() / 2));
}

// What the worksheet window showed when it opened, and the choices the "user" then makes.
struct WindowVisit {
    // Stays false when no window came or when the one that came was not a WorksheetDialog, so the
    // tests check it after the action returns.
    bool opened = false;
    // Levels run from 1 to 7; 0 means that no level option was checked.
    int level_shown = 0;
    // Starts at -1 because 0 is a focus number that can be chosen.
    int focus_shown = -1;
};

// Answers the next worksheet window: optionally chooses a level, activity and focus, then
// closes it with the given button.
QPointer<ModalAnswer> answer_worksheet_window(WindowVisit& visit, int button, int level = 0,
                                              int activity = -1, int focus = -1)
{
    // Call this before the action that opens the window, since the answer has to be waiting by
    // then. The choices are copied into the lambda, but visit is held by reference and must
    // outlive the window. The defaults, level 0 and -1 for activity and focus, leave the window's
    // own choice alone.
    return ModalAnswer::next([=, &visit](QWidget* window) {
        auto* form = qobject_cast<WorksheetDialog*>(window);
        // A different window is closed unanswered, so the test fails on visit.opened instead of
        // waiting for someone to close it.
        if (!form) {
            window->close();
            return;
        }
        visit.opened = true;
        // The state is read before any click below, so visit holds what the window opened with.
        // Options count from 0 and levels from 1: option 6 is level 7.
        for (int i = 0; i < 7; ++i)
            if (form->level_option(i)->isChecked())
                visit.level_shown = i + 1;
        // Here the index is the value itself, and no_focus is the last option, hence the <=.
        for (int n = 0; n <= no_focus; ++n)
            if (form->focus_option(n)->isChecked())
                visit.focus_shown = n;
        if (level > 0)
            click(form->level_option(level - 1));
        if (activity >= 0)
            click(form->activity_option(activity));
        if (focus >= 0)
            click(form->focus_option(focus));
        // Every visit asks for 6 questions, also one that ends in Cancel; the tests' counts of 6
        // come from here.
        form->questions_bar()->setValue(6);
        QTest::mouseClick(form->button(button), Qt::LeftButton);
    });
}

} // namespace

// Each test queues its answers first, then calls the action or triggers the menu item, and checks
// the results once that call has returned.
class TestWorksheetAction : public QObject {
    Q_OBJECT
    // What the main menu remembers of the worksheet window.
    WorksheetChoices choices_;

private slots:
    void init()
    {
        ModalAnswer::reset_missed();
        folder_.make_current();
        settings_store().replace_values(default_settings());
        // Must follow replace_values, which would overwrite it. Level 2 differs from the levels
        // the tests choose (5, 6 and 7), so a user level that was not put back shows up.
        change_settings([&](Settings& s) { s.user_level = 2; });
        password_gate().password.clear();
        choices_ = WorksheetChoices{};
    }
    // Runs after each test and each data row, so an answer queued for a window that never opened
    // fails the test that queued it.
    void cleanup()
    {
        QCOMPARE(ModalAnswer::cancel_pending(), 0);
        QCOMPARE(ModalAnswer::missed(), 0);
    }

    void first_choices_fill_only_what_was_never_chosen()
    {
        WorksheetChoices choices;
        // -1 in a field marks it as never chosen.
        QCOMPARE(choices, (WorksheetChoices{-1, -1, -1, -1, -1}));
        fill_in_worksheet_choices(choices, 5);
        QCOMPARE(choices.level, Integer(5));
        QCOMPARE(choices.activity, Integer(activity_addition));
        QCOMPARE(choices.focus_number, Integer(no_focus));
        QCOMPARE(choices.question_count, Integer(25));
        QCOMPARE(choices.sign_option, Integer(0));

        choices.level = 7;
        choices.activity = activity_mix_up;
        // Focus 0 is a real choice and must survive the filling in; a check for zero instead of -1
        // would lose it.
        choices.focus_number = 0;
        choices.question_count = 50;
        choices.sign_option = 2;
        fill_in_worksheet_choices(choices, 1);
        QCOMPARE(choices.level, Integer(7));
        QCOMPARE(choices.activity, Integer(activity_mix_up));
        QCOMPARE(choices.focus_number, Integer(0));
        QCOMPARE(choices.question_count, Integer(50));
        QCOMPARE(choices.sign_option, Integer(2));
    }

    // At level 7 while the user's level is 2: the sheet is made at level 7 and the user is at
    // level 2 again afterwards, bounds included.
    void prints_at_the_worksheet_level_and_puts_the_user_level_back()
    {
        RecordingPrinter printer;
        // Declared after the printer, so it is destroyed first and never outlives the printer it
        // refers to.
        ScopedProgramPrinter use(printer);
        Launcher launcher(nullptr);
        WindowVisit visit;
        answer_worksheet_window(visit, print_button, 7, activity_multiplication, 14);
        int level_printed = 0;
        int activity_printed = -1;
        QStringList questions;
        // The callback stands in for the main menu's printing: it notes the level and activity it
        // is handed, then prints through the launcher.
        print_worksheet_action(nullptr, choices_, [&](const WorksheetChoices& choices) {
            level_printed = choices.level;
            activity_printed = choices.activity;
            questions = launcher.print_worksheet(choices);
        });
        QVERIFY(visit.opened);
        QCOMPARE(visit.level_shown, 2);
        QCOMPARE(visit.focus_shown, int(no_focus));
        QCOMPARE(level_printed, 7);
        QCOMPARE(printer.documents().size(), 1);
        // The title is the second printed line. Trimming drops the padding, and 35 is the length
        // of the expected text, so whatever follows it on the line is not compared. With too few
        // lines value() gives an empty string and the comparison fails.
        QCOMPARE(printer.document_lines().value(1).trimmed().left(35),
                 QStringLiteral("SKYQUILL - MULTIPLICATION - LEVEL 7"));
        QCOMPARE(questions.size(), 6);
        for (const QString& question : questions)
            QVERIFY2(question.endsWith(QStringLiteral(" * 14 =")), qPrintable(question));
        QCOMPARE(activity_printed, int(activity_multiplication));
        QCOMPARE(choices_.focus_number, Integer(14));

        QCOMPARE(settings_store().values().user_level, Integer(2));
        QCOMPARE(choices_.level, Integer(7));
        // An override cursor left behind would stay over the whole program.
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void a_failed_printout_also_puts_the_user_level_back()
    {
        RecordingPrinter printer;
        printer.fail_from(0, PrinterFailure::no_printer);
        ScopedProgramPrinter use(printer);
        Launcher launcher(nullptr);
        WindowVisit visit;
        answer_worksheet_window(visit, print_button, 6);
        SeenMessage seen;
        print_worksheet_action(nullptr, choices_, [&](const WorksheetChoices& choices) {
            // Queued inside the callback, just before printing, so that it meets the failure
            // message and not the worksheet window, which comes first.
            answer_next_message_box(seen);
            launcher.print_worksheet(choices);
        });
        QCOMPARE(seen.count, 1);
        QCOMPARE(seen.text, QStringLiteral("Unable to print to current printer!"));
        QVERIFY(printer.documents().isEmpty());
        QCOMPARE(settings_store().values().user_level, Integer(2));
        // The choices remain for the next try.
        QCOMPARE(choices_.level, Integer(6));
        QCOMPARE(choices_.question_count, Integer(6));
    }

    void cancel_prints_nothing_and_the_next_opening_shows_the_choices()
    {
        WindowVisit first;
        answer_worksheet_window(first, cancel_button, 5, activity_division, 11);
        int printed = 0;
        print_worksheet_action(nullptr, choices_,
                               [&printed](const WorksheetChoices&) { ++printed; });
        // Cancel never reaches the callback, yet the choices clicked before it are kept.
        QCOMPARE(printed, 0);
        QCOMPARE(settings_store().values().user_level, Integer(2));
        QCOMPARE(choices_.focus_number, Integer(11));

        WindowVisit second;
        // No choices are passed this time, so the level 5 and focus 11 shown below can only come
        // from choices_; the user's level is still 2.
        answer_worksheet_window(second, cancel_button);
        print_worksheet_action(nullptr, choices_,
                               [&printed](const WorksheetChoices&) { ++printed; });
        QCOMPARE(second.level_shown, 5);
        QCOMPARE(second.focus_shown, 11);
        QCOMPARE(printed, 0);
    }

    // The menu item opens the window at once without a password, and behind the password
    // question when the option is protected.
    void the_menu_item_and_its_gate_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("protection");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("opens");
        QTest::newRow("no password") << "" << 1 << "" << true;
        QTest::newRow("password, option not protected") << "KEY" << 0 << "" << true;
        // Typed in small letters against "KEY": the case of the typing does not matter.
        QTest::newRow("protected, right password") << "KEY" << 1 << "key" << true;
        // An empty typed text makes the answer below close the question instead of filling it in.
        QTest::newRow("protected, question cancelled") << "KEY" << 1 << "" << false;
    }
    void the_menu_item_and_its_gate()
    {
        QFETCH(QString, password);
        QFETCH(int, protection);
        QFETCH(QString, typed);
        QFETCH(bool, opens);
        folder_.write(QString::fromLatin1(settings_file_name), format_settings(default_settings()));
        MainWindow form;
        form.load(folder_.path());
        form.set_startup_pending(false);
        connect_program_windows(form);
        QAction* item = form.main_menu().print_worksheet;
        QVERIFY(item->isEnabled());
        // Set after load(), so that nothing read from the folder can replace the password or the
        // protection.
        password_gate().password = password;
        change_settings(
            [&](Settings& s) { s.protect_worksheet = static_cast<CheckValue>(protection); });

        // The question comes only with both a password and protection: "KEY" with 0 gives false.
        // An answer queued for a question that never comes would be left over or meet the wrong
        // window.
        const bool asks = !password.isEmpty() && protection != 0;
        QPointer<ModalAnswer> password_answer;
        if (asks)
            password_answer = ModalAnswer::next(
                [typed](QWidget* window) {
                    auto* text = window->findChild<QLineEdit*>(QStringLiteral("password_box"));
                    if (text && !typed.isEmpty()) {
                        QTest::keyClicks(text, typed);
                        QTest::keyClick(text, Qt::Key_Return);
                    } else {
                        window->close();
                    }
                },
                &form);
        WindowVisit visit;
        QPointer<ModalAnswer> worksheet;
        // Queued second, as the password question comes first, and both before trigger(). When the
        // question is cancelled no worksheet window is expected, so none is queued.
        if (opens)
            worksheet = answer_worksheet_window(visit, cancel_button);
        item->trigger();
        QCOMPARE(visit.opened, opens);
        // The first opening's choices start from the user's level.
        if (opens)
            QCOMPARE(visit.level_shown, int(settings_store().values().user_level));
    }

    void titles_of_the_table_items()
    {
        folder_.write(QString::fromLatin1(settings_file_name), format_settings(default_settings()));
        MainWindow form;
        form.load(folder_.path());
        connect_program_windows(form);
        for (QAction* item : form.main_menu().tables) {
            // Stays empty if no window opens, which fails the title check for that item.
            QString caption;
            ModalAnswer::next(
                [&caption](QWidget* window) {
                    caption = window->windowTitle();
                    window->close();
                },
                &form);
            item->trigger();
            QVERIFY2(caption.endsWith(QStringLiteral(" Help Table")),
                     qPrintable(item->objectName()));
        }
    }

private:
    TempProgramFolder folder_;
    static constexpr int division_table_index = 3;
};

QTEST_MAIN(TestWorksheetAction)
#include "test_worksheet_action.moc"
