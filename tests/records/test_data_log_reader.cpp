// The data log read back: a log as people leave it (refreshed, edited, noted in, cut short)
// gives its runs and a count of the lines that are none, and every line the program writes
// reads back as the run it was written for.

#include "core/activity_catalogue.h"
#include "core/file_errors.h"
#include "records/data_log.h"
#include "records/data_log_reader.h"
#include "support/finished_runs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

using namespace sq;
using test::AskedQuestion;

// Registering the two types with Qt's metatype system lets them travel through a test data table:
// addColumn and QFETCH take RunResult as a column type further down, and neither compiles for a
// type that is not declared here.
Q_DECLARE_METATYPE(sq::LoggedRun)
Q_DECLARE_METATYPE(sq::RunResult)

namespace {

// A log refreshed once, then used and edited for a week. Each line says what it holds.
const char* const fixture_lines[] = {
    // The header of a refresh: four lines, none an entry.
    "DATA LOG REFRESH - 11-30-2026 - 08:00:00",
    "",
    "DATE        NAME                 ACTIVITY                        SCORE  LEVEL  "
    "INCORRECT QUESTIONS (* = hint given before first attempt)",
    "----        ----                 --------                        -----  -----  "
    "---------------------------------------------------------",
    // 1: an entry with a miss after help.
    "12-01-2026  Kim                  Addition                          90%    3    7 + 5 = 12*",
    // 2: a name of wide characters: 3 characters, 6 columns.
    "12-02-2026  \u738B\u5C0F\u660E               Multiplication                    80%    2    "
    "7 * 8 = 56, 6 * 7 = 42*",
    // 3: a game without a miss, with the four blanks the program ends it with.
    "12-03-2026  Kim                  Addition / Subtraction-Game      100%    4    ",
    // Blanks only, and a note typed in.
    "   ",
    "Checked by Ms. Rivera on Friday",
    // Damaged: cut short, a date that is none, a score above 100, a level above 7.
    "12-04-2026  Kim                  Addi",
    "13-45-2026  Kim                  Addition                          80%    3    ",
    "12-04-2026  Kim                  Addition                         150%    3    ",
    "12-04-2026  Kim                  Addition                          80%    9    ",
    // 4: an editor took the blanks at the end away.
    "12-05-2026  Kim                  Subtraction                      100%    3",
    // 5: an editor left blanks after the questions.
    "12-05-2026  Kim                  Subtraction                       90%    3    9 - 4 = 5   ",
    // 6: a name with an emoji (two columns).
    "12-06-2026  Mia \U0001F984               Division                          75%    5    "
    "12 / 3 = 4, 8 / 2 = 4*",
    // 7: "Joanna" shortened to "Jo" by hand, the rest of the line shifted left.
    "12-07-2026  Jo                   Addition                      60%    1    3 + 4 = 7, 2 + 2 = "
    "4",
    // 8: "Kim" made "Kim Lee Park" by hand, the rest shifted right.
    "12-07-2026  Kim Lee Park                  Mix All-Game                     95%    6    "
    "-3 * -4 = 12",
    // Shifted, with an activity the program never logs: the name cannot be told from it.
    "12-07-2026  Jo                   Geometry                      60%    1    3 + 4 = 7",
};

// The four header lines, the line of blanks, the typed note, the four damaged entries and the
// Geometry line: 4 + 1 + 1 + 4 + 1 = 11. The empty header line counts too, so a line added to the
// fixture changes either this number or fixture_runs().
constexpr int fixture_skipped = 11;

// Joins the fixture into the bytes of one log file. It gives bytes and not a QString because the
// last line holds one byte that no UTF-8 text can contain; a caller decodes them or writes them to
// disk unchanged.
QByteArray fixture_bytes()
{
    QByteArray bytes;
    // Each line ends in CR LF, the last one included, so a reader must not count an empty line
    // after the final end.
    for (const char* line : fixture_lines)
        bytes += QByteArray(line) + "\r\n";
    // 9: a name saved as Latin-1 by an editor: "J\xfcrgen" is no UTF-8, one column all the same.
    bytes +=
        "12-08-2026  J\xfcrgen               Addition                         100%    2    \r\n";
    return bytes;
}

// Builds an expected run. Whether it is a game is taken from the activity's ending, so "Mix
// All-Game" gives true and "Addition" false; the activity text itself keeps the ending.
LoggedRun logged(const QDate& date, const QString& name, const QString& activity, int score,
                 int level, const QList<LoggedQuestion>& missed = {})
{
    return {date, name, activity, activity.endsWith(QStringLiteral("-Game")), score, level, missed};
}

// The nine runs the fixture must give, in the order of its lines, since the tests compare whole
// lists. Entries 4 and 5 share a date and differ in score and misses. The byte 0xFC of the last
// name decodes to U+FFFD, the replacement character, which is why that name is expected with it.
QList<LoggedRun> fixture_runs()
{
    const auto day = [](int d) { return QDate(2026, 12, d); };
    return {
        logged(day(1), QStringLiteral("Kim"), QStringLiteral("Addition"), 90, 3,
               {{QStringLiteral("7 + 5 = 12"), true}}),
        logged(day(2), QStringLiteral("\u738B\u5C0F\u660E"), QStringLiteral("Multiplication"), 80,
               2, {{QStringLiteral("7 * 8 = 56"), false}, {QStringLiteral("6 * 7 = 42"), true}}),
        logged(day(3), QStringLiteral("Kim"), QStringLiteral("Addition / Subtraction-Game"), 100,
               4),
        logged(day(5), QStringLiteral("Kim"), QStringLiteral("Subtraction"), 100, 3),
        logged(day(5), QStringLiteral("Kim"), QStringLiteral("Subtraction"), 90, 3,
               {{QStringLiteral("9 - 4 = 5"), false}}),
        logged(day(6), QStringLiteral("Mia \U0001F984"), QStringLiteral("Division"), 75, 5,
               {{QStringLiteral("12 / 3 = 4"), false}, {QStringLiteral("8 / 2 = 4"), true}}),
        logged(day(7), QStringLiteral("Jo"), QStringLiteral("Addition"), 60, 1,
               {{QStringLiteral("3 + 4 = 7"), false}, {QStringLiteral("2 + 2 = 4"), false}}),
        logged(day(7), QStringLiteral("Kim Lee Park"), QStringLiteral("Mix All-Game"), 95, 6,
               {{QStringLiteral("-3 * -4 = 12"), false}}),
        logged(day(8), QStringLiteral("J\uFFFDrgen"), QStringLiteral("Addition"), 100, 2),
    };
}

// Puts the bytes under a fixed name in the folder and gives back the path. A short write counts as
// a failure as well as a failed open, and qFatal ends the whole program, as no test could go on
// without its file. The file is closed when the function returns, so the caller can read it at
// once.
QString write_file(const QTemporaryDir& folder, const QByteArray& bytes)
{
    const QString path = folder.filePath(QStringLiteral("sq_data.log"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("fixture not written");
    return path;
}

// A run of the given questions by name, at level, for the activity title.
RunResult run_for(const QString& name, const QString& title, int level,
                  const QList<AskedQuestion>& questions, bool game = false)
{
    // The name, level and game flag are set after run_of has built the run from the questions, so
    // they replace whatever it put there.
    RunResult run = test::run_of(questions, title);
    run.student_name = name;
    run.user_level = level;
    run.is_game_run = game;
    return run;
}

// Gives n different questions, from "0 + 1 = 1" for k = 0 up to "19 + 1 = 20" for n = 20. Only the
// text is set; the other fields keep the defaults of AskedQuestion, while a miss is made by
// setting the second field to false.
QList<AskedQuestion> right_questions(int n)
{
    QList<AskedQuestion> questions;
    for (int k = 0; k < n; ++k)
        questions << AskedQuestion{QStringLiteral("%1 + 1 = %2").arg(k).arg(k + 1)};
    return questions;
}

} // namespace

class DataLogReaderTest : public QObject {
    Q_OBJECT

private slots:
    void a_log_as_people_leave_it()
    {
        // Decoding happens here and not in the reader, so this test covers the parsing alone;
        // the_file_read_as_written_with_its_progress has the reader decode the same bytes from
        // disk.
        const DataLogReading reading = read_data_log_text(QString::fromUtf8(fixture_bytes()));
        QCOMPARE(reading.runs, fixture_runs());
        QCOMPARE(reading.skipped_lines, fixture_skipped);
        QCOMPARE(reading.error_number, file_error::none);
    }

    // The same runs and the same count of skipped lines must come out whatever ends the lines. A
    // stray CR kept at the end of a line would spoil the last question's text, and a last line
    // without an end must still be read.
    void line_ends_of_either_kind_and_none_at_the_end()
    {
        const QString crlf = QString::fromUtf8(fixture_bytes());
        QString lf = crlf;
        lf.remove(QLatin1Char('\r'));
        // Dropping the last two characters takes only the final CR LF away, so the ninth entry
        // becomes a line without an end and keeps its blanks.
        const QString unended = crlf.chopped(2);
        for (const QString& text : {crlf, lf, unended}) {
            const DataLogReading reading = read_data_log_text(text);
            QCOMPARE(reading.runs, fixture_runs());
            QCOMPARE(reading.skipped_lines, fixture_skipped);
        }
    }

    void the_file_read_as_written_with_its_progress()
    {
        QTemporaryDir folder;
        const QString path = write_file(folder, fixture_bytes());
        // Both start at -1, a value no progress report gives, so a callback that is never called
        // makes the comparisons below fail.
        qint64 last_done = -1;
        qint64 told_total = -1;
        const DataLogReading reading = read_data_log_file(path, [&](qint64 done, qint64 total) {
            last_done = done;
            told_total = total;
            return true;
        });
        QCOMPARE(reading.runs, fixture_runs());
        QCOMPARE(reading.skipped_lines, fixture_skipped);
        QVERIFY(!reading.stopped);
        // The total is the file's size in bytes, not in characters; the two differ here because of
        // the wide characters and the emoji. The last report must have reached that total.
        QCOMPARE(told_total, fixture_bytes().size());
        QCOMPARE(last_done, told_total);
    }

    void a_reading_stopped_keeps_what_it_read()
    {
        // More than one read of the file, so that the progress is told before the end.
        QByteArray bytes;
        // Index 4 is the first entry, as indexes 0 to 3 hold the header. Repeating one valid line
        // makes each run of the file equal to the first run of fixture_runs().
        const QByteArray line = QByteArray(fixture_lines[4]) + "\r\n";
        while (bytes.size() < (qint64(3) << 20))
            bytes += line;
        QTemporaryDir folder;
        const QString path = write_file(folder, bytes);
        int calls = 0;
        // The callback returns true on its first call (1 < 2) and false on its second (2 < 2),
        // which asks the reader to stop. The count must then stay at 2: no report may follow a
        // refusal.
        const DataLogReading reading =
            read_data_log_file(path, [&](qint64, qint64) { return ++calls < 2; });
        QVERIFY(reading.stopped);
        QCOMPARE(calls, 2);
        QVERIFY(!reading.runs.isEmpty());
        // The file is made of whole copies of one line, so the division gives the exact number of
        // entries in it. Fewer runs than that shows that the reading really ended early, while the
        // check above shows that the runs read so far were kept.
        QVERIFY(reading.runs.size() < bytes.size() / line.size());
        QCOMPARE(reading.runs.front(), fixture_runs().front());
    }

    void a_log_that_cannot_be_read_data()
    {
        // Each place is both the kind of obstacle and the name of the file or folder used for it.
        // For "missing" nothing is created at all.
        QTest::addColumn<QString>("place");
        QTest::addColumn<int>("error_number");
        QTest::newRow("missing") << QStringLiteral("missing") << file_error::file_not_found;
        QTest::newRow("a folder") << QStringLiteral("folder") << file_error::path_access;
        QTest::newRow("not to be read")
            << QStringLiteral("locked") << file_error::permission_denied;
    }

    void a_log_that_cannot_be_read()
    {
        QFETCH(QString, place);
        QFETCH(int, error_number);
        // Permission bits do not keep root from reading, so as root the locked file would open and
        // the row would fail for a reason that has nothing to do with the reader.
        if (place == u"locked" && ::geteuid() == 0)
            QSKIP("root reads every file");
        QTemporaryDir folder;
        const QString path = folder.filePath(place);
        if (place == u"folder")
            QVERIFY(QDir(folder.path()).mkdir(place));
        if (place == u"locked") {
            // The file is written under its usual name, renamed to the place under test and then
            // left with the owner's write permission only, so that it exists but cannot be opened
            // for reading.
            write_file(folder, fixture_bytes());
            QVERIFY(QFile::rename(folder.filePath(QStringLiteral("sq_data.log")), path));
            QVERIFY(QFile::setPermissions(path, QFile::WriteOwner));
        }
        // This has to stand before the reading, since it applies to messages still to come. It
        // also checks something: Qt Test fails the function if the expected warning never arrives.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("data log not read")));
        const DataLogReading reading = read_data_log_file(path);
        QCOMPARE(reading.error_number, error_number);
        QVERIFY(reading.runs.isEmpty());
        QCOMPARE(data_log_read_error_text(reading.error_number),
                 QStringLiteral("Data Log Read Error  %1").arg(error_number));
    }

    void every_written_line_reads_back_data()
    {
        QTest::addColumn<RunResult>("run");
        const auto missed = [](const QString& text, bool hint = false) {
            return AskedQuestion{text, false, hint};
        };
        // Ten questions, three of them missed. The second insertion counts the first one in, so
        // the misses stand at indexes 2, 5 and 9, the first and last of them with help. The
        // negative numbers put minus signs into the text that the reader has to take apart again.
        QList<AskedQuestion> mixed = right_questions(7);
        mixed.insert(2, missed(QStringLiteral("7 + 5 = 12"), true));
        mixed.insert(5, missed(QStringLiteral("5 - 8 = -3")));
        mixed.append(missed(QStringLiteral("-3 * -4 = 12"), true));
        QTest::newRow("all right")
            << run_for(QStringLiteral("Kim"), QStringLiteral("- Addition"), 3, right_questions(20));
        QTest::newRow("misses with and without help")
            << run_for(QStringLiteral("Kim"), QStringLiteral("- Mix-Up"), 7, mixed);
        // The lowest ends together: score 0 and level 1, with five misses in one line, only the
        // last of them after help.
        QTest::newRow("all missed, score 0")
            << run_for(QStringLiteral("Kim"), QStringLiteral("- Division"), 1,
                       {missed(QStringLiteral("12 / 3 = 4")), missed(QStringLiteral("8 / 2 = 4")),
                        missed(QStringLiteral("9 / 3 = 3")), missed(QStringLiteral("6 / 6 = 1")),
                        missed(QStringLiteral("5 / 1 = 5"), true)});
        QTest::newRow("a game") << run_for(
            QStringLiteral("Kim"), QStringLiteral("- Multiplication / Division"), 2, mixed, true);
        QTest::newRow("a game on all four")
            << run_for(QStringLiteral("Kim"), QStringLiteral("- Mix All"), 5, mixed, true);
        QTest::newRow("a name of two words") << run_for(
            QStringLiteral("Mary Ann"), QStringLiteral("- Addition / Subtraction"), 4, mixed);
        QTest::newRow("no name") << run_for(QString(), QStringLiteral("- Subtraction"), 2, mixed);
        // This name fills the name column of 21 exactly, so no blank pads it. The rows after it go
        // over the edge: 27 letters, then eleven characters of two columns each (22, so ten remain
        // with 20), then 20 letters and an emoji (22 again, so the emoji goes).
        QTest::newRow("a name of 21 letters") << run_for(
            QStringLiteral("Christopher Alexander"), QStringLiteral("- Multiplication"), 6, mixed);
        QTest::newRow("a longer name, cut") << run_for(
            QStringLiteral("Christopher Alexander Smith"), QStringLiteral("- Addition"), 6, mixed);
        QTest::newRow("eleven Chinese characters, cut to ten")
            << run_for(QStringLiteral("\u738B\u5C0F\u660E\u738B\u5C0F\u660E\u738B\u5C0F\u660E\u738B"
                                      "\u5C0F"),
                       QStringLiteral("- Addition"), 3, mixed);
        QTest::newRow("20 letters and an emoji, cut before it")
            << run_for(QStringLiteral("Abcdefghijklmnopqrst\U0001F984"),
                       QStringLiteral("- Addition"), 3, mixed);
        // Three emoji held together by zero-width joiners are many code points but are meant as
        // one sign. Writer and reader have to agree on the width of such a name, or the columns
        // after it would be cut in the wrong place.
        QTest::newRow("a family of joined emoji")
            << run_for(QStringLiteral("Ana \U0001F468\u200D\U0001F469\u200D\U0001F467"),
                       QStringLiteral("- Addition"), 3, mixed);
        QTest::newRow("letters with combining marks") << run_for(
            QStringLiteral("Zoe\u0308 Jose\u0301"), QStringLiteral("- Addition"), 3, mixed);
    }

    // Writes each run with data_log_entry, reads the line back and compares it with a LoggedRun
    // built straight from the run. The name is expected as the line can hold it, cut to the column
    // width and without its padding, so a missing name reads back empty.
    void every_written_line_reads_back()
    {
        QFETCH(RunResult, run);
        const QDate day(2026, 12, 13);
        const auto read = read_data_log_line(data_log_entry(run, day));
        QVERIFY(read.has_value());
        QList<LoggedQuestion> missed;
        // The numbers are indexes into question_texts and hint_given, which run side by side; the
        // misses are collected in the order asked, as the line lists them.
        for (int index : run.questions_answered(false))
            missed.append({run.question_texts[index], run.hint_given[index]});
        const LoggedRun expected{day,
                                 fixed_columns(run.student_name, log_name_width).trimmed(),
                                 log_activity_text(run),
                                 run.is_game_run,
                                 score_percent(run),
                                 run.user_level,
                                 missed};
        QCOMPARE(*read, expected);
    }

    // Two logs are read apart and merged. The runs come out by date across both, a name with one
    // blank too many before it reads as "Kim", and "kim" keeps its small letter.
    void names_are_one_child_in_every_log()
    {
        const QString first = QStringLiteral(
            "12-02-2026  Kim                  Addition                         100%    3    \n"
            "12-04-2026  kim                  Addition                         100%    3    \n");
        const QString second = QStringLiteral(
            "Checked\n"
            "12-01-2026   Kim                 Division                         100%    2    \n"
            "12-03-2026  Kim                  Division                         100%    2    \n");
        const DataLogReading merged =
            merged_readings({read_data_log_text(first), read_data_log_text(second)});
        QStringList seen;
        for (const LoggedRun& run : merged.runs)
            seen << run.date.toString(QStringLiteral("d")) + QLatin1Char(' ') + run.name;
        // Days 2 and 4 come from the first log and days 1 and 3 from the second, so simply joining
        // the lists would give 2, 4, 1, 3 and fail here.
        QCOMPARE(seen,
                 (QStringList{QStringLiteral("1 Kim"), QStringLiteral("2 Kim"),
                              QStringLiteral("3 Kim"), QStringLiteral("4 kim")}));
        // The counts of the logs are added: none in the first and the line "Checked" in the
        // second.
        QCOMPARE(merged.skipped_lines, 1);
    }
};

// Reading logs needs no window, so this main creates a QCoreApplication and the test runs without
// a display. The moc file is included below because the Q_OBJECT class is defined in a source
// file.
QTEST_GUILESS_MAIN(DataLogReaderTest)
#include "test_data_log_reader.moc"
