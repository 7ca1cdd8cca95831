// The results of a run in the real program under the real X server: an Addition run of five
// questions finished from the main window, each question read from the window through the
// accessibility bus and answered by typing, right the first time but for one deliberate
// miss; initials for the hall of fame, the hall, the report card printed through the test
// print queue, and the program left; then the data log line, the printed text and the hall
// rows of the settings file, with the score and the missed question known exactly. The
// settings file was saved by an editor in UTF-8, with a name that is markup and holds the place
// of a number: the hall shows and tells each name as it is, and the file is written back in
// Latin-1 with the same letters.

#include "core/settings_file.h"
#include "records/data_log.h"
#include "records/hall_of_fame_rows.h"
#include "support/accessible_controls.h"
#include "support/activity_answers.h"
#include "support/cups_test_queue.h"
#include "support/logged_run.h"
#include "support/pdf_reader.h"
#include "support/program_under_test.h"
#include "support/report_card_words.h"
#include "support/required_service.h"
#include "support/short_run_settings.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QtTest>

using namespace sq;
using test::Controls;

namespace {

const QString activity_window = QStringLiteral("Skyquill - Addition");
const QString activity_title = QStringLiteral("^Skyquill - Addition$");
const QString name_entry_title = QStringLiteral("^You Did It!$");
const QString hall_title = QStringLiteral("^Hall Of Fame$");
const QString card_title = QStringLiteral("^Skyquill - Addition - Report Card $");
constexpr int question_count = 5;
// The question answered wrongly first, counted from 1.
constexpr int missed_question = 3;

Settings run_settings()
{
    Settings s = test::short_run_settings(question_count);
    s.adult_mode = true;
    s.activity_fame[0] =
        FameRow{QStringLiteral("<img src=/dev/zero>%1&lt;"), 999, QStringLiteral("L7 Q50")};
    // As the UTF-8 file's "ŐRS JÜRGEN" is read.
    s.activity_fame[1] = FameRow{QStringLiteral("ORS J\u00DCRGEN"), 5, QStringLiteral("L2 Q10")};
    s.riri_dove_fame[0] = FameRow{QStringLiteral("JO"), 400, QStringLiteral("L1 Q5")};
    s.duru_vevodudi_fame[3] = FameRow{QStringLiteral("SC"), 30, QStringLiteral("L4 Q20")};
    return s;
}

void photograph(const test::ProgramUnderTest& program, const QString& name)
{
    const QSize screen = program.screen_size();
    const QString path = test::screenshot_path(
        QStringLiteral("%1-%2x%3.png").arg(name).arg(screen.width()).arg(screen.height()));
    if (path.isEmpty())
        return;
    (void)program.wait_for_still_screen(); // drawn; a screen that keeps moving is taken as it is
    program.screenshot(path);
}

} // namespace

class TestRunRecords : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        const QString missing = test::ProgramUnderTest::missing_tools();
        SQ_REQUIRE_SERVICE(missing.isEmpty(), qPrintable(missing));
        SQ_REQUIRE_SERVICE(test::CupsTestQueue::exists(),
                           "needs the test print queue (start the test services as root)");
        SQ_START_ACCESSIBILITY_BUS(bus_);
    }

    void finish_an_activity_and_keep_its_records()
    {
        test::ProgramUnderTest program;
        const Settings before = run_settings();
        program.write_file(QString::fromLatin1(settings_file_name),
                           QString::fromLatin1(format_settings(before))
                               .toUtf8()
                               .replace("\"ORS J\xC3\x9CRGEN\"", "\"\xC5\x90RS J\xC3\x9CRGEN\""));
        const QString student =
            QStringLiteral("Robin%1").arg(QDateTime::currentMSecsSinceEpoch() % 100000000);
        const QDate first_day = QDate::currentDate();
        QVERIFY(program.start());

        const QString main = program.sign_in(student);
        QVERIFY2(!main.isEmpty(), program.output().constData());

        // Activity, Addition.
        QVERIFY(program.choose_in_menu({QStringLiteral("alt+a"), QStringLiteral("a")}));
        const QString activity = program.wait_for_window(activity_title);
        QVERIFY2(!activity.isEmpty(), "the activity window did not open");

        // Each question as the window shows it, answered by typing; one of them first wrongly
        // (the wrong answer stays in the box and is taken back).
        const std::optional<QStringList> answered = test::answer_activity_questions(
            program, activity_window, question_count, missed_question);
        QVERIFY2(answered, "a question did not come or could not be read");
        const QStringList missed = *answered;
        const QString name_entry = program.wait_for_window(name_entry_title);
        QVERIFY2(!name_entry.isEmpty(), "the run did not end in the name entry");
        // The clock stopped at the run's score when the last answer was given.
        const std::optional<int> clock =
            test::clock_seconds(test::read_controls(program, activity_window));
        QVERIFY2(clock && *clock > 0 && *clock < 1000, "the clock cannot be read");

        QVERIFY(program.activate(name_entry));
        photograph(program, QStringLiteral("name-entry"));
        QVERIFY(program.type(QStringLiteral("rb")));
        QVERIFY(program.key(QStringLiteral("Return")));

        const int score = test::expected_score(question_count, static_cast<int>(missed.size()));
        const FameRow new_row{QStringLiteral("RB"), static_cast<Integer>(*clock),
                              QStringLiteral("L1 Q5")};

        // The hall of the activities: its painted title, the new row below the 999 it could
        // not beat.
        const QString hall = program.wait_for_window(hall_title);
        QVERIFY2(!hall.isEmpty(), "the hall of fame did not open");
        QVERIFY(program.activate(hall));
        photograph(program, QStringLiteral("hall-of-fame"));
        Controls hall_controls;
        QVERIFY(test::wait_for_controls(
            program, QStringLiteral("Hall Of Fame"), hall_controls, [](const Controls& c) {
                return c.with_name(QStringLiteral("push button"), QStringLiteral("OK")).has_value();
            }));
        QVERIFY(hall_controls.with_name(QStringLiteral("heading"),
                                        QStringLiteral("Skyquill Hall Of Fame")));
        QVERIFY2(
            hall_controls.with_name(QStringLiteral("label"),
                                    QStringLiteral("Place 1: <img src=/dev/zero>%1&lt;, score 999, "
                                                   "level 7, 50 questions")),
            qPrintable(hall_controls.names(QStringLiteral("label")).join(QStringLiteral("; "))));
        QVERIFY2(hall_controls.with_name(QStringLiteral("label"), spoken_plate(2, new_row)),
                 qPrintable(spoken_plate(2, new_row)));
        QVERIFY(hall_controls.with_name(
            QStringLiteral("label"),
            QStringLiteral("Place 3: ORS J\u00DCRGEN, score 5, level 2, 10 questions")));
        QVERIFY(program.key(QStringLiteral("Return")));
        QVERIFY(program.wait_for_window_gone(hall_title));

        // The report card on the screen, read as its words.
        const QString card = program.wait_for_window(card_title);
        QVERIFY2(!card.isEmpty(), "the report card did not open");
        QVERIFY(program.activate(card));
        photograph(program, QStringLiteral("report-card"));
        Controls card_controls;
        QVERIFY(test::wait_for_controls(
            program, QStringLiteral("Skyquill - Addition - Report Card "), card_controls,
            [](const Controls& c) {
                return c.with_name(QStringLiteral("push button"), QStringLiteral("Exit"))
                    .has_value();
            }));
        const QString card_words = test::report_card_reading(card_controls);
        const std::optional<test::ReportCardWords> words =
            test::read_report_card_words(card_words, QStringLiteral("\n"));
        QVERIFY2(words, qPrintable(card_words));
        QCOMPARE(words->missed, missed);
        QCOMPARE(words->right.size(), question_count - missed.size());
        QCOMPARE(words->score, score);
        QCOMPARE(words->name, student);
        QVERIFY(program.key(QStringLiteral("alt+p")));
        QVERIFY2(test::CupsTestQueue::wait_for_printout(student, 90000),
                 qPrintable(test::CupsTestQueue::output_file()));
        // Printed: Exit closes at once, and the activity window with it.
        QVERIFY(program.activate(card));
        QVERIFY(program.key(QStringLiteral("alt+e")));
        QVERIFY(program.wait_for_window_gone(card_title));
        QVERIFY(program.wait_for_window_gone(activity_title));
        QVERIFY(program.activate(main));
        QVERIFY(program.key(QStringLiteral("alt+e")));
        QVERIFY2(program.wait_for_exit(), "the program did not end after Exit");
        QCOMPARE(program.exit_code(), 0);
        const QList<QDate> days{first_day, QDate::currentDate()};

        // The data log: one line in its columns.
        const QString log =
            QString::fromUtf8(program.read_file(QString::fromLatin1(data_log_file_name)));
        QVERIFY2(log.endsWith(QStringLiteral("\r\n")) && log.count(QStringLiteral("\r\n")) == 1,
                 qPrintable(log));
        const std::optional<test::LoggedRun> line = test::read_logged_run(log.chopped(2));
        QVERIFY2(line, qPrintable(log));
        QVERIFY2(days.contains(line->day), qPrintable(log));
        const QDate day = line->day;
        QCOMPARE(line->name_column, student.leftJustified(21));
        QCOMPARE(line->activity_column, QStringLiteral("Addition").leftJustified(33));
        QCOMPARE(line->score, score);
        QCOMPARE(line->level, QStringLiteral(" 1"));
        QCOMPARE(line->missed, missed);

        // The printout.
        const QString printed = test::pdf_layout_text(test::CupsTestQueue::output_file());
        QVERIFY2(test::contains_words(printed,
                                      QStringLiteral("SKYQUILL - ADDITION - REPORT CARD - ")
                                          + log_date_text(day)),
                 qPrintable(printed));
        QVERIFY(test::contains_words(printed, QStringLiteral("Score = %1 %").arg(score)));
        QVERIFY(test::contains_words(printed, QStringLiteral("User Level: 1")));
        QVERIFY(test::contains_words(printed, QStringLiteral("Number of Questions: 5")));
        QVERIFY(printed.contains(student));
        QVERIFY(printed.contains(QStringLiteral("Questions Answered Incorrectly")));
        for (const QString& question : missed)
            QVERIFY2(test::contains_words(
                         printed.mid(printed.indexOf(QStringLiteral("Incorrectly"))), question),
                     qPrintable(printed));

        // The settings file: the new row below the 999 it could not beat, in capitals, with
        // the clock's count and the run's level tag; the rows below moved down; the other
        // halls as they were.
        Settings after = default_settings();
        QCOMPARE(read_settings_file(program.file(QString::fromLatin1(settings_file_name)), after),
                 0);
        const QByteArray written = program.read_file(QString::fromLatin1(settings_file_name));
        QVERIFY(written.contains("\"<img src=/dev/zero>%1&lt;\""));
        QVERIFY(written.contains("\"ORS J\xDCRGEN\""));
        QCOMPARE(after.activity_fame[0], before.activity_fame[0]);
        QCOMPARE(after.activity_fame[1], new_row);
        QCOMPARE(after.activity_fame[2], before.activity_fame[1]);
        QCOMPARE(after.activity_fame[3], FameRow{});
        QCOMPARE(after.riri_dove_fame, before.riri_dove_fame);
        QCOMPARE(after.duru_vevodudi_fame, before.duru_vevodudi_fame);
    }

private:
    test::AccessibilityBus bus_;
};

QTEST_GUILESS_MAIN(TestRunRecords)
#include "test_run_records.moc"
