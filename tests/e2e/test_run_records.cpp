// The results of a run in the real program under the real X server: an Addition run of five
// questions finished from the main window by typing answers, initials for the hall of fame,
// the hall, the report card printed through the test print queue, and the program left; then
// the data log line, the printed text and the hall rows of the settings file.

#include "core/settings_file.h"
#include "records/data_log.h"
#include "support/cups_test_queue.h"
#include "support/pdf_reader.h"
#include "support/program_under_test.h"
#include "support/required_service.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QtTest>

using namespace sq;

namespace {

const QString activity_title = QStringLiteral("^Skyquill - Addition$");
const QString name_entry_title = QStringLiteral("^You Did It!$");
const QString hall_title = QStringLiteral("^Hall Of Fame$");
const QString card_title = QStringLiteral("^Skyquill - Addition - Report Card $");

Settings run_settings()
{
    Settings s = default_settings();
    s.question_count = 5;
    s.user_level = 1;          // operands 0..5: every answer is one of 0..10
    s.sign_option = 0;
    s.flight_speed = 150;
    // Voices on: a wrong answer is spoken and does not hold the window up.
    s.sound_on = flag_true;
    s.voices_on = flag_true;
    s.adult_mode = flag_true;
    s.data_log_option = 0;
    s.allow_full_name_entries = 0;
    s.activity_fame[0] = FameRow{QStringLiteral("TOP"), 999, QStringLiteral("L7 Q50")};
    s.activity_fame[1] = FameRow{QStringLiteral("OLD"), 5, QStringLiteral("L2 Q10")};
    s.join_fame[0] = FameRow{QStringLiteral("JO"), 400, QStringLiteral("L1 Q5")};
    s.scramble_fame[3] = FameRow{QStringLiteral("SC"), 30, QStringLiteral("L4 Q20")};
    return s;
}

bool keys(const QStringList& names)
{
    return test::run_tool(QStringLiteral("xdotool"),
                          QStringList{QStringLiteral("key"), QStringLiteral("--clearmodifiers")} + names,
                          10000);
}

// "3 + 4 = 7" holds a true sum of numbers of level 1.
bool is_true_sum(QString question)
{
    question.remove(QLatin1Char('*'));
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("^(\\d) \\+ (\\d) = (\\d+)$")).match(question);
    return m.hasMatch() && m.captured(1).toInt() + m.captured(2).toInt() == m.captured(3).toInt()
           && m.captured(1).toInt() <= 5 && m.captured(2).toInt() <= 5;
}

void photograph(const test::ProgramUnderTest& program, const QString& name)
{
    const QSize screen = program.screen_size();
    const QString path = test::screenshot_path(
        QStringLiteral("%1-%2x%3.png").arg(name).arg(screen.width()).arg(screen.height()));
    if (!path.isEmpty())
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
    }

    void finish_an_activity_and_keep_its_records()
    {
        test::ProgramUnderTest program;
        const Settings before = run_settings();
        program.write_file(QString::fromLatin1(settings_file_name), format_settings(before));
        const QString student = QStringLiteral("Robin%1").arg(QDateTime::currentMSecsSinceEpoch() % 100000000);
        const QDate first_day = QDate::currentDate();
        QVERIFY(program.start());

        const QString main = program.sign_in(student);
        QVERIFY2(!main.isEmpty(), program.output().constData());

        // Activity, Addition.
        QVERIFY(program.key(QStringLiteral("alt+a")));
        QTest::qWait(300);
        QVERIFY(program.key(QStringLiteral("a")));
        const QString activity = program.wait_for_window(activity_title);
        QVERIFY2(!activity.isEmpty(), "the activity window did not open");
        QTest::qWait(800);

        // Every answer of level 1 is one of 0 to 10: each question is answered by trying
        // them in turn until the run ends with the name entry.
        QString name_entry;
        for (int attempt = 0; attempt < 120 && name_entry.isEmpty(); ++attempt) {
            QStringList typed{QStringLiteral("BackSpace"), QStringLiteral("BackSpace")};
            for (const QChar digit : QString::number(attempt % 11))
                typed << QString(digit);
            typed << QStringLiteral("Return");
            QVERIFY(keys(typed));
            name_entry = program.wait_for_window(name_entry_title, 350);
        }
        QVERIFY2(!name_entry.isEmpty(), "the run did not end in the name entry");

        QVERIFY(program.activate(name_entry));
        QTest::qWait(300);
        photograph(program, QStringLiteral("name-entry"));
        QVERIFY(program.type(QStringLiteral("rb")));
        QVERIFY(program.key(QStringLiteral("Return")));

        const QString hall = program.wait_for_window(hall_title);
        QVERIFY2(!hall.isEmpty(), "the hall of fame did not open");
        QVERIFY(program.activate(hall));
        QTest::qWait(800);
        photograph(program, QStringLiteral("hall-of-fame"));
        QVERIFY(program.key(QStringLiteral("Return")));
        QVERIFY(program.wait_for_window_gone(hall_title));

        const QString card = program.wait_for_window(card_title);
        QVERIFY2(!card.isEmpty(), "the report card did not open");
        QVERIFY(program.activate(card));
        QTest::qWait(800);
        photograph(program, QStringLiteral("report-card"));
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
        const QString log = QString::fromUtf8(program.read_file(QString::fromLatin1(data_log_file_name)));
        QVERIFY2(log.endsWith(QStringLiteral("\r\n")) && log.count(QStringLiteral("\r\n")) == 1, qPrintable(log));
        const QString line = log.chopped(2);
        QVERIFY2(days.contains(QDate::fromString(line.left(10), QStringLiteral("MM-dd-yyyy"))), qPrintable(line));
        const QDate day = QDate::fromString(line.left(10), QStringLiteral("MM-dd-yyyy"));
        QCOMPARE(line.mid(10, 2), QStringLiteral("  "));
        QCOMPARE(line.mid(12, 21), student.leftJustified(21));
        QCOMPARE(line.mid(33, 33), QStringLiteral("Addition").leftJustified(33));
        const QRegularExpressionMatch score_field =
            QRegularExpression(QStringLiteral("^( {2}\\d| \\d\\d|100)%   $")).match(line.mid(66, 7));
        QVERIFY2(score_field.hasMatch(), qPrintable(line));
        const int score = score_field.captured(1).trimmed().toInt();
        QCOMPARE(line.mid(73, 6), QStringLiteral(" 1    "));
        const QStringList missed = line.mid(79).isEmpty() ? QStringList()
                                                          : line.mid(79).split(QStringLiteral(", "));
        for (const QString& question : missed)
            QVERIFY2(is_true_sum(question), qPrintable(question));
        QCOMPARE(score, (200 * (5 - static_cast<int>(missed.size())) + 5) / 10);

        // The printout.
        const QString printed = test::pdf_layout_text(test::CupsTestQueue::output_file());
        QVERIFY2(test::contains_words(printed, QStringLiteral("SKYQUILL - ADDITION - REPORT CARD - ")
                                               + log_date_text(day)),
                 qPrintable(printed));
        QVERIFY(test::contains_words(printed, QStringLiteral("Score = %1 %").arg(score)));
        QVERIFY(test::contains_words(printed, QStringLiteral("User Level: 1")));
        QVERIFY(test::contains_words(printed, QStringLiteral("Number of Questions: 5")));
        QVERIFY(printed.contains(student));
        QCOMPARE(printed.contains(QStringLiteral("Questions Answered Incorrectly")), !missed.isEmpty());
        for (QString question : missed) {
            question.replace(QLatin1Char('*'), QStringLiteral(" *"));
            QVERIFY2(test::contains_words(printed.mid(printed.indexOf(QStringLiteral("Incorrectly"))), question),
                     qPrintable(printed));
        }

        // The settings file: the new row below the 999 it could not beat, in capitals, with
        // the run's level tag; the rows below moved down; the other halls as they were.
        Settings after = default_settings();
        QCOMPARE(read_settings_file(program.file(QString::fromLatin1(settings_file_name)), after), 0);
        QCOMPARE(after.activity_fame[0], before.activity_fame[0]);
        QCOMPARE(after.activity_fame[1].name, QStringLiteral("RB"));
        QCOMPARE(after.activity_fame[1].level_tag, QStringLiteral("L1 Q5"));
        QVERIFY2(after.activity_fame[1].score > 900 && after.activity_fame[1].score < 999,
                 qPrintable(QString::number(after.activity_fame[1].score)));
        QCOMPARE(after.activity_fame[2], before.activity_fame[1]);
        QCOMPARE(after.activity_fame[3], FameRow{});
        QCOMPARE(after.join_fame, before.join_fame);
        QCOMPARE(after.scramble_fame, before.scramble_fame);
    }
};

QTEST_GUILESS_MAIN(TestRunRecords)
#include "test_run_records.moc"
