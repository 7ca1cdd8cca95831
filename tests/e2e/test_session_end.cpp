// Nothing the user saw done is lost when the session ends under the program: the real program
// under the real X server finishes a run into the hall of fame after an option was changed,
// and is then ended while the hall is on the screen by each way a session ends (logout's
// SIGTERM and SIGHUP, Ctrl+C, SIGKILL, the X connection broken). The settings file holds the
// hall row and the option, the data log the run; a reset of the halls and a new password
// survive a kill as well.

#include "core/password_codec.h"
#include "core/settings_file.h"
#include "records/data_log.h"
#include "support/activity_answers.h"
#include "support/accessible_controls.h"
#include "support/logged_run.h"
#include "support/program_under_test.h"
#include "support/required_service.h"

#include <QDir>
#include <QtTest>

#include <csignal>

using namespace sq;

namespace {

const QString activity_window = QStringLiteral("Skyquill - Addition");
const QString activity_title = QStringLiteral("^Skyquill - Addition$");
const QString name_entry_title = QStringLiteral("^You Did It!$");
const QString hall_title = QStringLiteral("^Hall Of Fame$");
const QString question_title = QStringLiteral("^Reset Hall of Fame$");
const QString password_title = QStringLiteral("^Password Protection$");
const QString message_title = QStringLiteral("^Skyquill $");
constexpr int question_count = 5;

Settings lived_in_settings()
{
    Settings s = default_settings();
    s.question_count = question_count;
    s.user_level = 1;
    s.flight_speed = 150;
    s.sound_on = true;
    s.voices_on = true;
    s.adult_mode = true;
    s.data_log_option = 0;
    s.activity_fame[0] = FameRow{QStringLiteral("TOP"), 999, QStringLiteral("L7 Q50")};
    s.riri_dove_fame[0] = FameRow{QStringLiteral("JO"), 400, QStringLiteral("L1 Q5")};
    return s;
}

Settings settings_file(const test::ProgramUnderTest& program)
{
    Settings read = default_settings();
    const int error =
        read_settings_file(program.file(QString::fromLatin1(settings_file_name)), read);
    return error == 0 ? read : Settings{};
}

// Ends the program the way named: a signal, or its X connection closed as when the X server
// goes away (xkill closes the client's connection).
bool end_session(const test::ProgramUnderTest& program, const QString& way, const QString& window)
{
    if (way == QLatin1String("X connection lost"))
        return test::run_tool(QStringLiteral("xkill"), {QStringLiteral("-id"), window});
    const int signal_number = way == QLatin1String("SIGTERM") ? SIGTERM
        : way == QLatin1String("SIGHUP")                      ? SIGHUP
        : way == QLatin1String("SIGINT")                      ? SIGINT
                                                              : SIGKILL;
    return ::kill(static_cast<pid_t>(program.pid()), signal_number) == 0;
}

// No temporary file of an interrupted write is left in the folder.
QStringList leftovers(const test::ProgramUnderTest& program)
{
    return QDir(program.folder())
        .entryList({QStringLiteral(".skyqil.set.*")}, QDir::Files | QDir::Hidden);
}

} // namespace

class TestSessionEnd : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        const QString missing = test::ProgramUnderTest::missing_tools();
        SQ_REQUIRE_SERVICE(missing.isEmpty(), qPrintable(missing));
        SQ_START_ACCESSIBILITY_BUS(bus_);
    }

    void a_finished_run_survives_the_end_of_the_session_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("clean"); // the program ends by itself, with exit code 0
        QTest::newRow("logout (SIGTERM)") << QStringLiteral("SIGTERM") << true;
        QTest::newRow("terminal closed (SIGHUP)") << QStringLiteral("SIGHUP") << true;
        QTest::newRow("Ctrl+C (SIGINT)") << QStringLiteral("SIGINT") << true;
        QTest::newRow("power cut (SIGKILL)") << QStringLiteral("SIGKILL") << false;
        QTest::newRow("X connection lost") << QStringLiteral("X connection lost") << false;
    }
    void a_finished_run_survives_the_end_of_the_session()
    {
        QFETCH(QString, way);
        QFETCH(bool, clean);
        test::ProgramUnderTest program;
        const Settings before = lived_in_settings();
        program.write_file(QString::fromLatin1(settings_file_name), format_settings(before));
        const QString student = QStringLiteral("Sasha");
        QVERIFY(program.start());
        const QString main = program.sign_in(student);
        QVERIFY2(!main.isEmpty(), program.output().constData());

        // An option: Options, Youth Mode.
        QVERIFY(program.choose_in_menu({QStringLiteral("alt+o"), QStringLiteral("y")}));

        // A run of Addition into the hall of fame.
        QVERIFY(program.choose_in_menu({QStringLiteral("alt+a"), QStringLiteral("a")}));
        QVERIFY2(!program.wait_for_window(activity_title).isEmpty(), "the activity did not open");
        QVERIFY2(test::answer_activity_questions(program, activity_window, question_count),
                 "a question did not come or could not be read");
        const QString name_entry = program.wait_for_window(name_entry_title);
        QVERIFY2(!name_entry.isEmpty(), "the run did not end in the name entry");
        QVERIFY(program.activate(name_entry));
        QVERIFY(program.type(QStringLiteral("sb")));
        QVERIFY(program.key(QStringLiteral("Return")));
        const QString hall = program.wait_for_window(hall_title);
        QVERIFY2(!hall.isEmpty(), "the hall of fame did not open");

        // The hall shows the new row: the session ends now.
        QVERIFY(end_session(program, way, hall));
        QVERIFY2(program.wait_for_exit(), "the program did not end");
        if (clean) {
            QCOMPARE(program.exit_status(), QProcess::NormalExit);
            QCOMPARE(program.exit_code(), 0);
        }

        const Settings after = settings_file(program);
        QVERIFY(!after.adult_mode);
        QCOMPARE(after.activity_fame[0], before.activity_fame[0]);
        QCOMPARE(after.activity_fame[1].name, QStringLiteral("SB"));
        QCOMPARE(after.activity_fame[1].level_tag, QStringLiteral("L1 Q5"));
        QCOMPARE(after.riri_dove_fame, before.riri_dove_fame);
        // The run is in the data log although its report card never opened.
        const QString log =
            QString::fromLatin1(program.read_file(QString::fromLatin1(data_log_file_name)));
        QCOMPARE(log.count(QStringLiteral("\r\n")), 1);
        const std::optional<test::LoggedRun> line = test::read_logged_run(log.chopped(2));
        QVERIFY2(line, qPrintable(log));
        QCOMPARE(line->name_column.trimmed(), student);
        QCOMPARE(line->score, 100);
        QCOMPARE(leftovers(program), QStringList{});
    }

    // "Reset Hall of Fame" says it cannot be undone, and a new password says it is in
    // effect: both are on disk while their messages are still on the screen.
    void a_reset_and_a_new_password_survive_a_kill()
    {
        test::ProgramUnderTest program;
        program.write_file(QString::fromLatin1(settings_file_name),
                           format_settings(lived_in_settings()));
        QVERIFY(program.start());
        QString main = program.sign_in(QStringLiteral("Parent"));
        QVERIFY2(!main.isEmpty(), program.output().constData());

        // Options, Hall of Fame, Reset: yes, and yes again.
        QVERIFY(program.choose_in_menu(
            {QStringLiteral("alt+o"), QStringLiteral("h"), QStringLiteral("r")}));
        for (int question = 0; question < 2; ++question) {
            const QString asked = program.wait_for_window(question_title);
            QVERIFY2(!asked.isEmpty(), "the reset was not asked");
            QVERIFY(program.activate(asked));
            QVERIFY(program.key(QStringLiteral("alt+y")));
            // Each question has to go; the second one has the first one's title.
            QVERIFY(
                QTest::qWaitFor([&] { return !program.windows(question_title).contains(asked); },
                                test::scaled_ms(3000)));
        }
        QTRY_COMPARE_WITH_TIMEOUT(settings_file(program).activity_fame, FameTable{}, 5000);
        QVERIFY(::kill(static_cast<pid_t>(program.pid()), SIGKILL) == 0);
        QVERIFY(program.wait_for_exit());
        QCOMPARE(settings_file(program).riri_dove_fame, FameTable{});

        // The next start finds the halls empty; a new password, then the kill while its
        // message is on show.
        QVERIFY(program.start());
        main = program.sign_in(QStringLiteral("Parent"));
        QVERIFY2(!main.isEmpty(), program.output().constData());
        QVERIFY(program.choose_in_menu(
            {QStringLiteral("alt+o"), QStringLiteral("w"), QStringLiteral("s")}));
        const QString password = program.wait_for_window(password_title);
        QVERIFY2(!password.isEmpty(), "the password window did not open");
        QVERIFY(program.activate(password));
        QVERIFY(program.type(QStringLiteral("owl")));
        QVERIFY(program.key(QStringLiteral("Return")));
        test::Controls verifying;
        QVERIFY2(test::wait_for_controls(program, QStringLiteral("Password Protection"), verifying,
                                         [](const test::Controls& c) {
                                             return !c.named_from(QStringLiteral("label"),
                                                                  QStringLiteral(
                                                                      "Please Re-Enter Password"))
                                                         .isEmpty();
                                         }),
                 "the password was not asked again");
        QVERIFY(program.type(QStringLiteral("owl")));
        QVERIFY(program.key(QStringLiteral("Return")));
        // The message has the main window's title: it is the second window so titled.
        QVERIFY2(QTest::qWaitFor([&] { return program.windows(message_title).size() > 1; },
                                 test::scaled_ms(10000)),
                 "no message after the password");
        QVERIFY(::kill(static_cast<pid_t>(program.pid()), SIGKILL) == 0);
        QVERIFY(program.wait_for_exit());
        QCOMPARE(decode_password(settings_file(program).password_codes), QStringLiteral("OWL"));
        QCOMPARE(settings_file(program).activity_fame, FameTable{});
    }

private:
    test::AccessibilityBus bus_;
};

QTEST_GUILESS_MAIN(TestSessionEnd)
#include "test_session_end.moc"
