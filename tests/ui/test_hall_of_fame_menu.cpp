// The main menu's items that open the halls of fame, the Data Log and the Progress windows,
// through the wiring of the program's windows.

#include "core/settings_file.h"
#include "core/settings_store.h"
#include "records/hall_of_fame.h"
#include "support/accessible_tree.h"
#include "support/modal_answer.h"
#include "support/settings_change.h"
#include "support/temp_program_folder.h"
#include "ui/main_menu.h"
#include "ui/main_window.h"
#include "ui/password_gate.h"
#include "ui/program_windows.h"
#include "widgets/control_names.h"

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QtTest>

using namespace sq;
using test::change_settings;

namespace {

// Turns plain literals into a stored score row. The explicit cast keeps the braced initialisation
// valid should Integer be narrower than int.
FameRow row(const char* name, int score, const char* tag)
{
    return FameRow{QString::fromLatin1(name), static_cast<Integer>(score),
                   QString::fromLatin1(tag)};
}

// A program folder with the settings of runs at level 3 with ten questions.
class RunFixture {
public:
    RunFixture()
    {
        folder.make_current();
        // The settings store is shared by the whole process, so the defaults go in first and wipe
        // what an earlier test left, such as protect_data_log set by the gate test.
        settings_store().replace_values(default_settings());
        change_settings([&](Settings& s) {
            s.user_level = 3;
            s.question_count = 10;
            s.sound_on = false;
        });
    }
    test::TempProgramFolder folder;
};

} // namespace

class TestHallOfFameMenu : public QObject {
    Q_OBJECT
private slots:
    void init() { test::ModalAnswer::reset_missed(); }
    void cleanup()
    {
        // A test that queues an answer whose window never opens still has it pending here, and so
        // fails instead of handing it on to the next test.
        QCOMPARE(test::ModalAnswer::cancel_pending(), 0);
        QCOMPARE(test::ModalAnswer::missed(), 0);
    }

    void the_menu_opens_each_hall_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("title");
        QTest::newRow("activities") << 0 << QStringLiteral("Skyquill Hall Of Fame");
        QTest::newRow("Riri Dove") << 1 << QStringLiteral("Riri Dove Hall Of Fame");
        QTest::newRow("Duru Vevodudi") << 2 << QStringLiteral("Duru Vevodudi Hall Of Fame");
    }
    void the_menu_opens_each_hall()
    {
        QFETCH(int, type);
        QFETCH(QString, title);
        RunFixture run;
        // The same type number selects the stored table here and the menu item below. The row goes
        // in at index 0 because the handler reads label 0.
        change_settings([&](Settings& s) { s.fame_table(type)[0] = row("TOP", 777, "L2 Q5"); });
        MainWindow form;
        connect_program_windows(form);
        QAction* item = form.main_menu().hall_of_fame_types[type];
        QVERIFY(item->isEnabled());
        QString seen_title;
        QStringList seen_headings;
        QString seen_first;
        QString seen_first_read;
        // The answer is queued before the trigger because the hall opens modally and the trigger
        // comes back only once it has closed. The close stands outside the check of the window's
        // type, so a wrong window is closed too and shows up as an empty title.
        test::ModalAnswer::next([&](QWidget* window) {
            if (auto* hall = qobject_cast<HallOfFame*>(window)) {
                seen_title = hall->title();
                seen_headings =
                    test::names_of_role(test::readable_children(hall), QAccessible::Heading);
                seen_first = hall->label(0)->text();
                seen_first_read = test::accessible_name(hall->label(0));
            }
            window->close();
        });
        item->trigger();
        QCOMPARE(seen_title, title);
        // The title is painted; a screen reader meets it as the window's heading.
        QCOMPARE(seen_headings, QStringList{title});
        QCOMPARE(seen_first, QStringLiteral("TOP\n 777 - L2 Q5"));
        // The compact tag is spelled out for a screen reader: index 0 becomes place 1, and "L2 Q5"
        // becomes level 2, 5 questions.
        QCOMPARE(seen_first_read, QStringLiteral("Place 1: TOP, score 777, level 2, 5 questions"));
    }

    // Options, "&Data Log" and "P&rogress", drawn from the log, open at once without a
    // password, and only after it when the data log is protected.
    void the_data_log_item_is_behind_its_gate_data()
    {
        QTest::addColumn<bool>("progress");
        QTest::addColumn<QString>("window_name");
        QTest::newRow("data log") << false << QStringLiteral("data_log_form");
        QTest::newRow("progress") << true << QStringLiteral("progress_window");
    }
    void the_data_log_item_is_behind_its_gate()
    {
        QFETCH(bool, progress);
        QFETCH(QString, window_name);
        RunFixture run;
        MainWindow form;
        connect_program_windows(form);
        QAction* item = progress ? form.main_menu().progress : form.main_menu().data_log;
        QVERIFY(item->isEnabled());

        QString opened;
        test::ModalAnswer::next([&](QWidget* window) {
            opened = window->objectName();
            window->close();
        });
        item->trigger();
        QCOMPARE(opened, window_name);

        // The second pass triggers the same action, now with both a password and the protection
        // flag set.
        password_gate().password = QStringLiteral("SECRET");
        change_settings([&](Settings& s) { s.protect_data_log = true; });
        QStringList windows;
        test::ModalAnswer::next([&](QWidget* window) {
            windows << window->objectName();
            // The password question, cancelled.
            if (auto* dialog = qobject_cast<QDialog*>(window))
                dialog->reject();
        });
        item->trigger();
        // The password outlives the test, and a failing check returns at once, so it is cleared
        // before the checks and not after them.
        password_gate().password.clear();
        // One window in all: the rejected question must not be followed by the protected window.
        QCOMPARE(windows.size(), 1);
        QVERIFY(windows.at(0) != window_name);
    }
};

QTEST_MAIN(TestHallOfFameMenu)
#include "test_hall_of_fame_menu.moc"
