// launch_activity: the title table, the activity window opened modally, the games after
// their set-up with run_ended handed on, and the worksheet printed instead of a run.

#include "activity/activity_form.h"
#include "activity/activity_texts.h"
#include "core/settings_file.h"
#include "core/user_level.h"
#include "games/duru_vevodudi_game.h"
#include "games/game_menu_form.h"
#include "games/riri_dove_game.h"
#include "support/game_play.h"
#include "support/modal_answer.h"
#include "support/recording_printer.h"
#include "support/scoped_program_printer.h"
#include "support/settings_change.h"
#include "support/temp_program_folder.h"
#include "ui/launcher.h"

#include <QGuiApplication>
#include <QToolButton>
#include <QLabel>
#include <QtTest>

using namespace sq;
using sq::test::change_settings;

// The folder and the launcher are members and serve all the tests in turn, so whatever a test
// changes in the settings or connects to the launcher reaches the next one unless init or the test
// itself undoes it.
class TestLauncher : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        test::ModalAnswer::reset_missed();
        folder_.make_current();
        // Defaults first, then the two values the tests count on: the five questions come back in
        // the result of a finished game.
        settings_store().replace_values(default_settings());
        change_settings([&](Settings& s) {
            s.question_count = 5;
            s.user_level = 1;
        });
    }

    void cleanup()
    {
        QCOMPARE(test::ModalAnswer::cancel_pending(), 0);
        QCOMPARE(test::ModalAnswer::missed(), 0);
    }

    void titles_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("title");
        QTest::newRow("0") << 0 << "- Multiplication / Division";
        QTest::newRow("1") << 1 << "- Multiplication";
        QTest::newRow("2") << 2 << "- Addition";
        QTest::newRow("3") << 3 << "- Division";
        QTest::newRow("4") << 4 << "- Subtraction";
        QTest::newRow("5") << 5 << "- Addition / Subtraction";
        QTest::newRow("6") << 6 << "- Mix-Up";
        // The blanks that end the two game titles belong to the text, and the comparison is exact,
        // so trimming them fails.
        QTest::newRow("7, a blank at the end") << 7 << "- Riri Dove ";
        QTest::newRow("8, a blank at the end") << 8 << "- Duru Vevodudi ";
        // The indexes just past the table and just before it give an empty title and no read
        // outside the table.
        QTest::newRow("9") << 9 << "";
        QTest::newRow("-1") << -1 << "";
    }

    void titles()
    {
        QFETCH(int, index);
        QFETCH(QString, title);
        QCOMPARE(activity_title_for(index), title);
    }

    // An activity opens its window modally, for a record of its own without a game caption,
    // and returns when it has closed, with the normal pointer back.
    void activity_opens_its_window_data()
    {
        QTest::addColumn<int>("index");
        QTest::newRow("Addition") << 2;
        QTest::newRow("Mix-Up") << 6;
    }

    void activity_opens_its_window()
    {
        QFETCH(int, index);
        QString caption;
        RunRecord record;
        // A marker that the handler must overwrite: were the record never copied, the check for an
        // empty game caption would fail.
        record.game_caption = QStringLiteral("unset");
        test::ModalAnswer::next([&caption, &record](QWidget* window) {
            caption = window->windowTitle();
            auto* activity = qobject_cast<ActivityForm*>(window);
            QVERIFY(activity);
            // The record is copied while the window is open, since the activity that holds it need
            // not outlive the call to launch_activity.
            record = activity->record();
            window->close();
        });
        // Blocks until the handler has closed the window, so everything the handler stored can be
        // compared right after it.
        launcher_.launch_activity(index, QStringLiteral("Kim"));
        QCOMPARE(caption, QStringLiteral("Skyquill ") + activity_title_for(index));
        QCOMPARE(record.current_activity, Integer(index));
        QCOMPARE(record.activity_title, activity_title_for(index));
        QCOMPARE(record.is_game_run, flag_false);
        QVERIFY(record.game_caption.isEmpty());
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    // With print set an activity's worksheet goes to the printer instead of a run.
    void print_makes_the_worksheet()
    {
        test::RecordingPrinter printer;
        // Declared after the printer, so it is destroyed first, and the program never keeps a
        // printer that is already gone.
        test::ScopedProgramPrinter use(printer);
        // The 4 is an activity index, which titles_data gives as Subtraction; with the leading 1
        // it makes the heading "SUBTRACTION - LEVEL 1", and the 8 is the number of questions
        // returned.
        const QStringList questions =
            launcher_.print_worksheet(WorksheetChoices{1, 4, no_focus, 8, 0});
        QCOMPARE(printer.documents().size(), 1);
        QVERIFY(printer.document_lines().value(1).contains(
            QStringLiteral("SKYQUILL - SUBTRACTION - LEVEL 1")));
        QCOMPARE(questions.size(), 8);
        // The blanks around the minus sign are part of the check, so a question of another
        // operation fails and is printed in the message.
        for (const QString& question : questions)
            QVERIFY2(question.contains(QStringLiteral(" - ")), qPrintable(question));
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void game_cancelled_in_its_setup_data() { add_game_rows(); }

    // A game cancelled in its set-up opens no game window.
    void game_cancelled_in_its_setup()
    {
        QFETCH(int, index);
        change_settings([&](Settings& s) { s.game_operation = 1; });
        QString caption;
        test::ModalAnswer::next([&caption](QWidget* window) {
            caption = window->findChild<QLabel*>(QStringLiteral("activity_label"))->text();
            QTest::mouseClick(qobject_cast<GameMenuForm*>(window)->cancel_button(), Qt::LeftButton);
        });
        // This second answer waits for a game window that must not come. It is still pending when
        // launch_activity returns, so it is cancelled below to keep cleanup's count at zero.
        auto* no_game =
            test::ModalAnswer::next([](QWidget* window) { window->close(); }, nullptr, 300).data();
        launcher_.launch_activity(index, QStringLiteral("Kim"));
        if (no_game)
            no_game->cancel();
        QCOMPARE(caption, activity_label_text(activity_title_for(index)));
        // Cancelling leaves the stored operation at the 1 set above.
        QCOMPARE(settings_store().values().game_operation, Integer(1));
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void game_runs_to_its_end_data() { add_game_rows(); }

    // Started from its set-up, the game runs to its end and its run_ended is handed on with
    // the game window, still open, as the window for what follows.
    void game_runs_to_its_end()
    {
        QFETCH(int, index);
        change_settings([&](Settings& s) {
            // Operation 2 is what makes the finished run carry the title "- Addition", checked at
            // the end.
            s.game_operation = 2;
            s.game_view_mode = 0;
            s.extra_numbers = 1;
            s.duru_vevodudi_speed = 5000;
        });
        QWidget* ended_with = nullptr;
        bool open_at_end = false;
        RunResult result;
        connect(&launcher_, &Launcher::run_ended, this, [&](QWidget* window, const RunResult& run) {
            ended_with = window;
            // Visibility is read while the signal is being handled, because the game window has
            // closed by the time launch_activity returns. Afterwards the stored pointer is only
            // tested for null and never followed.
            open_at_end = window->isVisible();
            result = run;
        });
        QString title;
        bool ended = false;
        test::ModalAnswer::next([&](QWidget* setup) {
            // The answer for the game is queued inside the answer for the set-up, before Start is
            // clicked, because the game window follows from that click.
            test::ModalAnswer::next(
                [&](QWidget* window) {
                    title = window->windowTitle();
                    if (auto* riri = qobject_cast<RiriDoveGame*>(window))
                        ended = test::play_to_end(*riri);
                    else if (auto* duru = qobject_cast<DuruVevodudiGame*>(window))
                        ended = test::play_to_end(*duru);
                    // A game that could not be played out is closed with its exit question
                    // answered yes, so no further box waits for a user. The flag stays false and
                    // the test fails below without hanging.
                    if (!ended) {
                        qobject_cast<GameForm*>(window)->set_exit_question(
                            [](QWidget*) { return true; });
                        window->close();
                    }
                },
                setup, 20000);
            QTest::mouseClick(qobject_cast<GameMenuForm*>(setup)->start_button(), Qt::LeftButton);
        });
        launcher_.launch_activity(index, QStringLiteral("Kim"));
        // The connected lambda refers to local variables while the launcher outlives this test, so
        // a later run_ended would write to variables that no longer exist.
        disconnect(&launcher_, &Launcher::run_ended, this, nullptr);
        QVERIFY(ended);
        QCOMPARE(title,
                 index == 7 ? QStringLiteral("Skyquill - Riri Dove")
                            : QStringLiteral("Skyquill - Word Scramble  "));
        QVERIFY(ended_with);
        QVERIFY(open_at_end);
        // The games sit at indexes 7 and 8 and their halls are types 1 and 2, so the type is the
        // index less 6; type 0 is the hall of the activities.
        QCOMPARE(result.hall_of_fame_type, index - 6);
        QCOMPARE(result.question_count, 5);
        QCOMPARE(result.activity_title, QStringLiteral("- Addition"));
        QCOMPARE(result.student_name, QStringLiteral("Kim")); // the launcher's, handed on
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void unknown_index_changes_nothing()
    {
        QPointer<test::ModalAnswer> no_window =
            test::ModalAnswer::next([](QWidget* window) { window->close(); }, nullptr, 300);
        launcher_.launch_activity(9, QStringLiteral("Kim"));
        QVERIFY(launcher_.print_worksheet(WorksheetChoices{1, 9, no_focus, 8, 0}).isEmpty());
        // A used answer would have cleared the pointer, so a live one shows that neither call
        // opened a window.
        QVERIFY(no_window);
        no_window->cancel();
        QVERIFY(!QGuiApplication::overrideCursor());
    }

private:
    // Shared by two data functions, as Qt Test finds a test's rows by its name with _data added.
    // It stands outside the private slots, so it is not itself run as a test.
    static void add_game_rows()
    {
        QTest::addColumn<int>("index");
        QTest::newRow("Riri Dove") << 7;
        QTest::newRow("Duru Vevodudi") << 8;
    }

    test::TempProgramFolder folder_;
    Launcher launcher_{nullptr};
};

QTEST_MAIN(TestLauncher)
#include "test_launcher.moc"
