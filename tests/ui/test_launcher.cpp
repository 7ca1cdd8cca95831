// launch_activity: the title table, the activity window opened modally, the worksheet
// printed instead of a run, and the games, whose windows do not open from here yet.

#include "activity/activity_form.h"
#include "core/settings_file.h"
#include "core/shared_state.h"
#include "core/user_level.h"
#include "support/modal_answer.h"
#include "support/recording_printer.h"
#include "support/scoped_program_printer.h"
#include "support/temp_program_folder.h"
#include "ui/launcher.h"

#include <QGuiApplication>
#include <QtTest>

using namespace sq;

class TestLauncher : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        test::ModalAnswer::reset_missed();
        folder_.make_current();
        settings = default_settings();
        settings.question_count = 5;
        settings.user_level = 1;
        set_level_bounds(settings.user_level, program_state);
        program_state.current_activity = 0;
        program_state.activity_title.clear();
        program_state.is_game_run = flag_true;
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
        QTest::newRow("7, a blank at the end") << 7 << "- Riri Dove ";
        QTest::newRow("8, a blank at the end") << 8 << "- Duru Vevodudi ";
        QTest::newRow("9") << 9 << "";
        QTest::newRow("-1") << -1 << "";
    }

    void titles()
    {
        QFETCH(int, index);
        QFETCH(QString, title);
        QCOMPARE(activity_title_for(index), title);
    }

    // An activity opens its window modally and returns when it has closed, with the normal
    // pointer back.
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
        test::ModalAnswer::next([&caption](QWidget* window) {
            caption = window->windowTitle();
            QVERIFY(qobject_cast<ActivityForm*>(window));
            window->close();
        });
        launcher_.launch_activity(index, flag_false);
        QCOMPARE(caption, QStringLiteral("Skyquill ") + activity_title_for(index));
        QCOMPARE(program_state.current_activity, Integer(index));
        QCOMPARE(program_state.activity_title, activity_title_for(index));
        QCOMPARE(program_state.is_game_run, flag_false);
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    // The games keep the bookkeeping and open nothing here.
    void games_and_print_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<Flag>("print");
        QTest::addColumn<Flag>("game");
        QTest::newRow("Riri Dove") << 7 << flag_false << flag_true;
        QTest::newRow("Duru Vevodudi") << 8 << flag_false << flag_true;
    }

    void games_and_print()
    {
        QFETCH(int, index);
        QFETCH(Flag, print);
        QFETCH(Flag, game);
        auto* nothing = test::ModalAnswer::next([](QWidget* window) { window->close(); }, nullptr, 300).data();
        launcher_.launch_activity(index, print);
        QVERIFY(!QApplication::activeModalWidget());
        if (nothing)
            nothing->cancel();
        QCOMPARE(program_state.current_activity, Integer(index));
        QCOMPARE(program_state.activity_title, activity_title_for(index));
        QCOMPARE(program_state.is_game_run, game);
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    // With print set an activity's worksheet goes to the printer instead of a run.
    void print_makes_the_worksheet()
    {
        test::RecordingPrinter printer;
        test::ScopedProgramPrinter use(printer);
        program_state.paper_question_count = 8;
        program_state.paper_sign_option = 0;
        program_state.focus_number = no_focus;
        launcher_.launch_activity(4, flag_true);
        QCOMPARE(program_state.current_activity, Integer(4));
        QCOMPARE(program_state.activity_title, QStringLiteral("- Subtraction"));
        QCOMPARE(printer.documents().size(), 1);
        QVERIFY(printer.document_lines().value(1).contains(QStringLiteral("SKYQUILL - SUBTRACTION - LEVEL 1")));
        QCOMPARE(program_state.question_texts.size(), 8);
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void unknown_index_changes_nothing()
    {
        program_state.current_activity = 4;
        program_state.activity_title = QStringLiteral("- Subtraction");
        launcher_.launch_activity(9, flag_false);
        QCOMPARE(program_state.current_activity, Integer(4));
        QCOMPARE(program_state.activity_title, QStringLiteral("- Subtraction"));
    }

private:
    test::TempProgramFolder folder_;
    Launcher launcher_{nullptr};
};

QTEST_MAIN(TestLauncher)
#include "test_launcher.moc"
