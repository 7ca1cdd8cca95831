// The data log: its lines byte for byte, appending and refreshing the file, the Data Log
// window with its options and questions, and starting the viewer without a shell.

#include "core/program_folder.h"
#include "core/settings_file.h"
#include "records/data_log.h"
#include "records/data_log_form.h"
#include "records/log_viewer.h"
#include "core/stored_text.h"
#include "records/storable_text_validator.h"
#include "support/required_service.h"
#include "support/settings_change.h"
#include "support/small_file_system.h"
#include "support/child_process_test.h"
#include "support/finished_runs.h"
#include "support/scripted_day_clock.h"
#include "support/temp_program_folder.h"
#include "support/test_times.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

#include <unistd.h>

using namespace sq;
using sq::test::change_settings;
using test::AskedQuestion;

namespace {

// A fixed day, written as 12-13-2026 in the log, keeps the expected lines independent of the day
// the tests run.
const QDate log_day(2026, 12, 13);
// This environment variable hands the locked folder's path to the child process, which shares no
// memory with the test that starts it.
constexpr char folder_variable[] = "SKYQUILL_TEST_LOG_FOLDER";

QString blanks(int n)
{
    return QString(n, QLatin1Char(' '));
}

// A run of n questions at level, the missed ones by index (with help where hinted).
RunResult run_missing(const QString& name, const QString& title, int n, int level,
                      const QList<AskedQuestion>& missed)
{
    // The right answers come first and the missed ones fill up to n. With n = 10 and one miss,
    // nine are right and the score is 90%.
    QList<AskedQuestion> questions;
    for (int k = 0; k < n - missed.size(); ++k)
        questions << AskedQuestion{QStringLiteral("%1 + %1 = %2").arg(k).arg(2 * k)};
    // The misses keep the order of the given list, the order in which the log line is expected to
    // name them.
    for (const AskedQuestion& miss : missed)
        questions << AskedQuestion{miss.text, false, miss.hint};
    RunResult run = test::run_of(questions, title);
    run.student_name = name;
    run.user_level = level;
    return run;
}

// A program that writes each of its arguments on a line of a file beside itself, to see
// what a started viewer was given.
class ArgumentRecorder {
public:
    ArgumentRecorder()
    {
        program_ = dir_.filePath(QStringLiteral("record args.sh"));
        QFile script(program_);
        if (script.open(QIODevice::WriteOnly)) {
            // The script writes to args.tmp and renames it when complete. arguments() waits for
            // args.txt to exist, so it cannot read a half-written list.
            script.write("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$(dirname "
                         "\"$0\")/args.tmp\"\n"
                         "mv \"$(dirname \"$0\")/args.tmp\" \"$(dirname \"$0\")/args.txt\"\n");
            script.close();
        }
        // The script is started directly and not handed to a shell, so it needs the execute
        // permission.
        QFile::setPermissions(program_,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                  | QFileDevice::ExeOwner | QFileDevice::ReadOther
                                  | QFileDevice::ExeOther);
    }
    QString program() const { return program_; }
    QString folder() const { return dir_.path(); }
    // The arguments of the run, once it has written them.
    QStringList arguments(int timeout_ms = test::scaled_ms(10000)) const
    {
        const QString path = dir_.filePath(QStringLiteral("args.txt"));
        (void)QTest::qWaitFor([&] { return QFile::exists(path); }, timeout_ms);
        QFile file(path);
        // After a time-out there is no file to open. The marker then shows up in the caller's
        // comparison as the reason for the mismatch.
        if (!file.open(QIODevice::ReadOnly))
            return {QStringLiteral("<not run>")};
        // Skipping empty parts removes the one after the last line end. An empty argument would be
        // dropped as well, so tests should not rely on seeing one here.
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

private:
    QTemporaryDir dir_;
    QString program_;
};

// A Data Log window whose questions and messages the test answers and sees.
class LogFormFixture {
public:
    LogFormFixture()
        : form(nullptr, day_clock)
    {
        // Both callbacks write into members declared after the form, so they are set in the
        // constructor's body, when all those members exist.
        form.set_question(
            [this](QWidget*, QMessageBox::Icon icon, const QString&, const QString& text) {
                questions << text;
                question_icons << icon;
                // Answers are used from the front. A question the test did not provide for is
                // answered No, so an unexpected one cannot go through unnoticed as a Yes.
                return answers.isEmpty() ? false : answers.takeFirst();
            });
        form.set_message(
            [this](QWidget*, QMessageBox::Icon icon, const QString& text, const QString& reason) {
                messages << text;
                message_icons << icon;
                reasons << reason;
            });
    }

    // Declared before the form, which takes the clock in its constructor; members are built in the
    // order of their declaration. 50709 seconds are 14 * 3600 + 5 * 60 + 9.
    test::ScriptedDayClock day_clock{{50709.0}, log_day}; // 14:05:09
    DataLogForm form;
    QList<bool> answers;
    QStringList questions;
    QList<QMessageBox::Icon> question_icons;
    QStringList messages;
    QList<QMessageBox::Icon> message_icons;
    QStringList reasons;
};

// A program folder with settings as a new user has them.
class FolderFixture {
public:
    FolderFixture()
    {
        folder.make_current();
        // The settings store is shared by the whole process, so each fixture puts the defaults
        // back and a test does not see what an earlier one changed. Changes a test needs must come
        // after the fixture.
        settings_store().replace_values(default_settings());
    }
    QString log_path() const { return folder.file(QString::fromLatin1(data_log_file_name)); }
    test::TempProgramFolder folder;
};

} // namespace

class TestDataLog : public QObject {
    Q_OBJECT
private slots:
    // Lines -------------------------------------------------------------------------------------

    void entry_line_data()
    {
        QTest::addColumn<RunResult>("run");
        QTest::addColumn<QString>("line");
        // Ten characters and two blanks, which puts the name at column 13.
        const QString date = QStringLiteral("12-13-2026  ");
        // The name has exactly 21 characters and fills its column, so the activity follows without
        // a blank. "Subtraction" and 22 blanks make the 33 characters of the activity column; the
        // "- " before the title is not logged.
        QTest::newRow("21-character name, one miss with help")
            << run_missing(QStringLiteral("Alexandra Konstantina"), QStringLiteral("- Subtraction"),
                           10, 2, {{QStringLiteral("9 - 4 = 5"), false, true}})
            << date + QStringLiteral("Alexandra Konstantina") + QStringLiteral("Subtraction")
                + blanks(22) + QStringLiteral(" 90%   ") + QStringLiteral(" 2") + blanks(4)
                + QStringLiteral("9 - 4 = 5*");
        // 23 characters are cut to 21, losing the final "on". With nothing missed the line still
        // ends in the four blanks before the question list.
        QTest::newRow("a longer name is cut to its column")
            << run_missing(QStringLiteral("Maximilian Alexanderson"), QStringLiteral("- Addition"),
                           10, 1, {})
            << date + QStringLiteral("Maximilian Alexanders") + QStringLiteral("Addition")
                + blanks(25) + QStringLiteral("100%   ") + QStringLiteral(" 1") + blanks(4);
        // One right answer in 20 gives 5%. All 19 misses are listed, repeated ones included: the
        // list is neither shortened nor freed of duplicates.
        QTest::newRow("score 5") << run_missing(
            QStringLiteral("Sam"), QStringLiteral("- Mix-Up"), 20, 7,
            QList<AskedQuestion>(19, {QStringLiteral("2 * 3 = 6"), false, false}))
                                 << date + QStringLiteral("Sam") + blanks(18)
                + QStringLiteral("Mix-Up") + blanks(27) + QStringLiteral("  5%   ")
                + QStringLiteral(" 7") + blanks(4)
                + QStringList(19, QStringLiteral("2 * 3 = 6")).join(QStringLiteral(", "));
        // 13 of 15 is 86.67%, rounded to 87. The star belongs to the one question that had help,
        // not to the whole list.
        QTest::newRow("score 87, two misses, the second with help")
            << run_missing(QStringLiteral("Sam"), QStringLiteral("- Addition"), 15, 3,
                           {{QStringLiteral("3 + 4 = 7"), false, false},
                            {QStringLiteral("5 + 5 = 10"), false, true}})
            << date + QStringLiteral("Sam") + blanks(18) + QStringLiteral("Addition") + blanks(25)
                + QStringLiteral(" 87%   ") + QStringLiteral(" 3") + blanks(4)
                + QStringLiteral("3 + 4 = 7, 5 + 5 = 10*");
        RunResult game =
            run_missing(QStringLiteral("Sam"), QStringLiteral("- Multiplication / Division"), 5, 4,
                        {{QStringLiteral("12 / 4 = 3"), false, false}});
        // A game adds "-Game" to the activity: 25 + 5 characters and 3 blanks fill the same 33
        // places, so the columns after it do not move.
        game.is_game_run = true;
        QTest::newRow("a game run") << game
                                    << date + QStringLiteral("Sam") + blanks(18)
                + QStringLiteral("Multiplication / Division-Game") + blanks(3)
                + QStringLiteral(" 80%   ") + QStringLiteral(" 4") + blanks(4)
                + QStringLiteral("12 / 4 = 3");
    }
    void entry_line()
    {
        QFETCH(RunResult, run);
        QFETCH(QString, line);
        const QString entry = data_log_entry(run, log_day);
        QCOMPARE(entry, line);
        // The columns of the header: name at 13, activity at 34, score at 67, level at 74,
        // the questions from 80 (counted from 1).
        QCOMPARE(entry.mid(12, 21).trimmed(), run.student_name.left(21));
        // Offsets here count from 0 and the fields lie end to end: name 12 to 32, activity 33 to
        // 65, score 66 to 72, level 73 and 74, then four blanks up to 78.
        QCOMPARE(entry.mid(33, 33).trimmed(), log_activity_text(run));
        QCOMPARE(entry.mid(66, 7), score_field(score_percent(run)));
        // A blank and one digit fill the two places, which suits the levels of one digit that the
        // rows use.
        QCOMPARE(entry.mid(73, 2), QStringLiteral(" %1").arg(run.user_level));
        QCOMPARE(entry.mid(75, 4), blanks(4));
    }

    // A name is cut at its last whole character that fits the column, never inside one, and
    // the columns after it stay where a text editor's fixed-width font shows them: a wide
    // character (an emoji, a Chinese one) takes two.
    void names_are_cut_at_whole_characters_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<int>("blanks");
        const QString twenty = QStringLiteral("Alexandra Konstantin");
        // 20 letters leave one column free and the emoji needs two, so it is dropped whole and a
        // blank fills the place. With 19 letters it fits exactly.
        QTest::newRow("20 letters and an emoji")
            << twenty + QStringLiteral("\U0001F600") << twenty << 1;
        QTest::newRow("19 letters and an emoji")
            << twenty.left(19) + QStringLiteral("\U0001F600")
            << twenty.left(19) + QStringLiteral("\U0001F600") << 0;
        // The combining mark takes no column of its own: 20 letters and the marked "e" make 21
        // columns although the text holds 22 code units.
        QTest::newRow("21 letters, the last with a combining mark")
            << twenty + QStringLiteral("e\u0301") << twenty + QStringLiteral("e\u0301") << 0;
        QTest::newRow("22 letters with combining marks")
            << twenty + QStringLiteral("e\u0301e\u0301") << twenty + QStringLiteral("e\u0301") << 0;
        // The joined emoji count as one character two columns wide. "Sam " and the family take 4 +
        // 2 = 6 columns, which leaves 15 blanks. Cutting between the parts would leave a different
        // picture.
        QTest::newRow("a family of joined emoji")
            << "Sam \U0001F468\u200D\U0001F469\u200D\U0001F467"
            << "Sam \U0001F468\u200D\U0001F469\u200D\U0001F467" << 15;
        QTest::newRow("a Chinese name") << "\u738B\u5C0F\u660E"
                                        << "\u738B\u5C0F\u660E" << 15;
        // Eleven characters would need 22 columns. Ten take 20, and one blank fills the odd column
        // that is left.
        QTest::newRow("eleven Chinese characters")
            << QString(11, QChar(0x738B)) << QString(10, QChar(0x738B)) << 1;
        QTest::newRow("Latin-1 and beyond") << "J\u00FCrgen \u0141ukasz"
                                            << "J\u00FCrgen \u0141ukasz" << 8;
    }
    void names_are_cut_at_whole_characters()
    {
        QFETCH(QString, name);
        QFETCH(QString, kept);
        QFETCH(int, blanks);
        const QString line =
            data_log_entry(run_missing(name, QStringLiteral("- Addition"), 10, 1, {}), log_day);
        // mid() counts UTF-16 code units, not columns, hence kept.size(). The next line does the
        // same sum in columns, which must come to the width of the name column.
        QCOMPARE(line.mid(12, kept.size() + blanks), kept + QString(blanks, QLatin1Char(' ')));
        QCOMPARE(text_columns(kept) + blanks, log_name_width);

        // In the file, read back as a text editor reads it: whole UTF-8, the activity in its
        // column.
        FolderFixture f;
        QCOMPARE(append_data_log_line(f.log_path(), line), 0);
        const QByteArray bytes = f.folder.read(QString::fromLatin1(data_log_file_name));
        const QString read = QString::fromUtf8(bytes);
        // Broken UTF-8 would not come back as the same bytes after decoding and encoding. Half a
        // character already stored as the replacement character would, so the next line looks for
        // that one separately.
        QCOMPARE(read.toUtf8(), bytes);
        QVERIFY(!read.contains(QChar::ReplacementCharacter));
        const qsizetype activity = read.indexOf(QStringLiteral("Addition"));
        // 12 columns of date and 21 of name stand before the activity.
        QCOMPARE(text_columns(read.left(activity)), 33);
    }

    void score_fields()
    {
        // The number is set to the right in three places, then come the percent sign and three
        // blanks: seven characters whatever the score.
        QCOMPARE(score_field(5), QStringLiteral("  5%   "));
        QCOMPARE(score_field(87), QStringLiteral(" 87%   "));
        QCOMPARE(score_field(100), QStringLiteral("100%   "));
    }

    void refresh_header()
    {
        const QStringList lines = data_log_refresh_lines(log_day, QTime(14, 5, 9));
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines.at(0), QStringLiteral("DATA LOG REFRESH - 12-13-2026 - 14:05:09"));
        QCOMPARE(lines.at(1), QString());
        const QString header = lines.at(2);
        const QString rule = lines.at(3);
        const QStringList words{QStringLiteral("DATE"),     QStringLiteral("NAME"),
                                QStringLiteral("ACTIVITY"), QStringLiteral("SCORE"),
                                QStringLiteral("LEVEL"),    QStringLiteral("INCORRECT")};
        // Columns count from 1. SCORE starts at 66, one place before the seven-character score
        // field of an entry.
        const QList<int> columns{1, 13, 34, 66, 73, 80};
        for (int i = 0; i < words.size(); ++i) {
            QCOMPARE(header.indexOf(words.at(i)) + 1, columns.at(i));
            QCOMPARE(rule.at(columns.at(i) - 1), QLatin1Char('-'));
            // A blank must separate each group of dashes from the one before it. The first group
            // has nothing before it: 1 - 2 is below 0, so index 0 is looked at, which is a dash
            // itself.
            QCOMPARE(rule.at(columns.at(i) - 2 < 0 ? 0 : columns.at(i) - 2),
                     i == 0 ? QLatin1Char('-') : QLatin1Char(' '));
        }
        QVERIFY(header.endsWith(
            QStringLiteral("INCORRECT QUESTIONS (* = hint given before first attempt)")));
        QCOMPARE(rule.size(), header.size());
        // Four line ends for four lines: the empty second line and the last one are ended too, so
        // an entry appended later starts on a new line.
        QCOMPARE(data_log_bytes(lines).count("\r\n"), 4);
    }

    // The file -----------------------------------------------------------------------------------

    // The first line creates the file; the next ones follow it, each ended by CR LF.
    void appending_creates_and_then_adds()
    {
        FolderFixture f;
        QCOMPARE(append_data_log_line(f.log_path(), QStringLiteral("one")), 0);
        QCOMPARE(f.folder.read(QString::fromLatin1(data_log_file_name)), QByteArray("one\r\n"));
        QCOMPARE(append_data_log_line(f.log_path(), QStringLiteral("two")), 0);
        QCOMPARE(f.folder.read(QString::fromLatin1(data_log_file_name)),
                 QByteArray("one\r\ntwo\r\n"));
    }

    // A log edited by hand whose last line has no line end: the new line starts on a line of
    // its own.
    void appending_after_an_unended_last_line()
    {
        FolderFixture f;
        f.folder.write(QString::fromLatin1(data_log_file_name), "note by hand");
        QCOMPARE(append_data_log_line(f.log_path(), QStringLiteral("entry")), 0);
        QCOMPARE(f.folder.read(QString::fromLatin1(data_log_file_name)),
                 QByteArray("note by hand\r\nentry\r\n"));
    }

    void a_folder_in_the_logs_place()
    {
        FolderFixture f;
        QVERIFY(QDir(f.folder.path()).mkdir(QString::fromLatin1(data_log_file_name)));
        // Both calls return an error number, with 0 for a file that was written. Appending and
        // refreshing must agree on the number for the same obstacle.
        QCOMPARE(append_data_log_line(f.log_path(), QStringLiteral("entry")), 75);
        QCOMPARE(refresh_data_log(f.log_path(), log_day, QTime(14, 5, 9)), 75);
        QCOMPARE(data_log_error_text(75), QStringLiteral("Data Log Write Error  75"));
    }

    // A pipe in the log's place is refused at once (a read of its last character would wait
    // for ever), the way the other data files refuse one.
    void a_pipe_in_the_logs_place()
    {
        FolderFixture f;
        QCOMPARE(mkfifo(QFile::encodeName(f.log_path()).constData(), 0644), 0);
        QCOMPARE(append_data_log_line(f.log_path(), QStringLiteral("entry")), 68);
        QCOMPARE(refresh_data_log(f.log_path(), log_day, QTime(14, 5, 9)), 68);
        // The pipe is still there. A refresh that put its new file in place without looking first
        // would have turned it into an ordinary file.
        QVERIFY(QFileInfo(f.log_path()).isFile() == false);
    }

    // A full disk: the error of its kind, and no half line left in the log.
    void a_full_disk_leaves_the_log_as_it_was()
    {
        test::SmallFileSystem disk(64 * 1024);
        SQ_REQUIRE_SERVICE(disk.problem().isEmpty(), qPrintable(disk.problem()));
        const QString log = disk.file(QString::fromLatin1(data_log_file_name));
        // This line must go in before the disk is filled, so that there is a log whose old content
        // can be compared.
        QCOMPARE(append_data_log_line(log, QStringLiteral("first")), 0);
        QVERIFY(disk.fill_up());
        // The page that holds the first line has room left, so a short line might still fit on the
        // full disk. With pages of 4096 bytes, 20000 characters need five, and the write has to
        // fail.
        const QString long_line(20000, u'x'); // more than the last page of the file holds
        QCOMPARE(append_data_log_line(log, long_line), 61);
        QFile file(log);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Part of the long line may have reached the file before the space ran out. The log must
        // be back at its first seven bytes.
        QCOMPARE(file.readAll(), QByteArray("first\r\n"));
    }

    // A refresh writes the new file beside the old one: the old lines are gone and nothing
    // else is left in the folder.
    void refreshing_replaces_the_whole_file()
    {
        FolderFixture f;
        f.folder.write(QString::fromLatin1(data_log_file_name), "old line\r\nolder line\r\n");
        QCOMPARE(refresh_data_log(f.log_path(), log_day, QTime(14, 5, 9)), 0);
        QCOMPARE(f.folder.read(QString::fromLatin1(data_log_file_name)),
                 data_log_bytes(data_log_refresh_lines(log_day, QTime(14, 5, 9))));
        // The file written beside the log during the refresh must be gone once it has taken the
        // log's place.
        QCOMPARE(QDir(f.folder.path()).entryList(QDir::Files),
                 QStringList{QString::fromLatin1(data_log_file_name)});
    }

    // A folder or a log the user may not write: as root the attempt is made by the user
    // "nobody" in a process of its own.
    void an_unwritable_folder_or_log()
    {
        FolderFixture f;
        QDir(f.folder.path()).mkdir(QStringLiteral("locked"));
        const QString locked = f.folder.file(QStringLiteral("locked"));
        f.folder.write(QStringLiteral("locked/") + QString::fromLatin1(data_log_file_name),
                       "kept\r\n");
        // Permission bits do not stop root, so the refusal can be seen only by another user. The
        // folders are given to "nobody" so that the owner's permissions set below apply to the
        // child process.
        if (geteuid() == 0) {
            QCOMPARE(chown(QFile::encodeName(f.folder.path()).constData(), test::nobody_id,
                           test::nobody_id),
                     0);
            QCOMPARE(chown(QFile::encodeName(locked).constData(), test::nobody_id, test::nobody_id),
                     0);
        }
        // The log loses its write permission before the folder does. The two locks work
        // separately: this one stops appending, the one on the folder stops new files from being
        // made beside the log.
        QFile::setPermissions(locked + QStringLiteral("/")
                                  + QString::fromLatin1(data_log_file_name),
                              QFileDevice::ReadOwner | QFileDevice::ReadOther);
        // The folder keeps its execute permission, without which the log inside could not be
        // reached at all and the test would show a different obstacle.
        QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        QFile::setPermissions(f.folder.path(),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                  | QFileDevice::ExeOwner | QFileDevice::ExeOther);
        if (geteuid() == 0) {
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QString::fromLatin1(folder_variable), locked);
            const test::ChildOutcome child = test::run_child_checks(environment, test::nobody_id);
            QVERIFY2(child.finished && child.exit_code == 0, qPrintable(child.output));
            // The exit code alone could also be 0 for a run in which this check did not take
            // place, so the child's output must name it as passed.
            QVERIFY2(
                child.output.contains(QStringLiteral("PASS   : TestDataLogAsUser::unwritable")),
                qPrintable(child.output));
        } else {
            qputenv(folder_variable, QFile::encodeName(locked));
            QCOMPARE(append_data_log_line(locked + QStringLiteral("/")
                                              + QString::fromLatin1(data_log_file_name),
                                          QStringLiteral("entry")),
                     70);
        }
        // The write permission is given back so that the temporary folder can be removed at the
        // end. The log must hold its old line and nothing more.
        QFile::setPermissions(
            locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QCOMPARE(
            test::read_file(locked + QStringLiteral("/") + QString::fromLatin1(data_log_file_name)),
            QByteArray("kept\r\n"));
    }

    // The window ---------------------------------------------------------------------------------

    void options_show_and_change_the_settings()
    {
        FolderFixture f;
        // Changed before the window is made, as the window has to show what the settings hold when
        // it opens. Index 1 stands for "Specify" and for logging switched off.
        change_settings([&](Settings& s) {
            s.log_viewer_option = 1;
            s.data_log_option = 1;
            s.log_viewer_command = QStringLiteral("mousepad --new");
        });
        LogFormFixture w;
        QCOMPARE(w.form.windowTitle(), QStringLiteral("Data Log"));
        QCOMPARE(w.form.viewer_option(0)->text(), QStringLiteral("Text Editor"));
        QCOMPARE(w.form.viewer_option(1)->text(), QStringLiteral("Specify"));
        // The blanks at the end of this caption and at the start of the next one are part of the
        // texts.
        QCOMPARE(w.form.logging_option(0)->text(), QStringLiteral("Enable Logging "));
        QCOMPARE(w.form.logging_option(1)->text(), QStringLiteral(" Disable Logging"));
        QVERIFY(w.form.viewer_option(1)->isChecked());
        QVERIFY(w.form.logging_option(1)->isChecked());
        QCOMPARE(w.form.command_box()->text(), QStringLiteral("mousepad --new"));

        // A click is stored at once, without a button to confirm it, so the settings can be read
        // straight after.
        QTest::mouseClick(w.form.viewer_option(0), Qt::LeftButton);
        QCOMPARE(settings_store().values().log_viewer_option, Integer(0));
        QTest::mouseClick(w.form.logging_option(0), Qt::LeftButton);
        QCOMPARE(settings_store().values().data_log_option, Integer(0));
        // The blanks around the command are left out of the stored setting.
        w.form.command_box()->setText(QStringLiteral("  gedit  "));
        QCOMPARE(settings_store().values().log_viewer_command, QStringLiteral("gedit"));
    }

    // The settings file could not hold a double quote or a line break in the command.
    void quotes_and_control_characters_cannot_enter_the_command()
    {
        FolderFixture f;
        LogFormFixture w;
        QLineEdit* box = w.form.command_box();
        box->clear();
        box->setFocus();
        // Typed keys arrive one at a time, and only the quote is refused; the "c" after it still
        // goes in.
        QTest::keyClicks(box, QStringLiteral("ab\"c"));
        QCOMPARE(box->text(), QStringLiteral("abc"));
        // Pasted text arrives as a whole. It is not rejected for its bad characters but cleaned of
        // them: the quote, the tab and the line break go, and "xyzw" is added after "abc".
        QApplication::clipboard()->setText(QStringLiteral("x\"y\tz\nw"));
        box->paste();
        QCOMPARE(box->text(), QStringLiteral("abcxyzw"));
        QCOMPARE(settings_store().values().log_viewer_command, QStringLiteral("abcxyzw"));
    }

    void refresh_needs_two_yes_answers_data()
    {
        QTest::addColumn<QList<bool>>("answers");
        QTest::addColumn<int>("questions");
        QTest::addColumn<bool>("refreshed");
        // A No at the first question must end the matter, so just one question is counted. The log
        // changes in the last row alone.
        QTest::newRow("No at the first question") << QList<bool>{false} << 1 << false;
        QTest::newRow("No at the second question") << QList<bool>{true, false} << 2 << false;
        QTest::newRow("Yes to both") << QList<bool>{true, true} << 2 << true;
    }
    void refresh_needs_two_yes_answers()
    {
        QFETCH(QList<bool>, answers);
        QFETCH(int, questions);
        QFETCH(bool, refreshed);
        FolderFixture f;
        const QByteArray old_log("12-13-2026  KIM ...\r\n");
        f.folder.write(QString::fromLatin1(data_log_file_name), old_log);
        LogFormFixture w;
        w.answers = answers;
        QTest::mouseClick(w.form.refresh_button(), Qt::LeftButton);
        QCOMPARE(w.questions.size(), questions);
        QCOMPARE(w.questions.at(0), QString::fromLatin1(refresh_first_question_text));
        QCOMPARE(w.question_icons.at(0), QMessageBox::Question);
        // The second question is put after a Yes to the first, and with a warning icon in place of
        // the question mark.
        if (questions > 1) {
            QCOMPARE(w.questions.at(1), QString::fromLatin1(refresh_second_question_text));
            QCOMPARE(w.question_icons.at(1), QMessageBox::Warning);
        }
        const QByteArray now = f.folder.read(QString::fromLatin1(data_log_file_name));
        // The fixture's clock is fixed at 14:05:09, so the refreshed file can be compared byte for
        // byte. After a No it must still be the old log.
        QCOMPARE(now,
                 refreshed ? data_log_bytes(data_log_refresh_lines(log_day, QTime(14, 5, 9)))
                           : old_log);
        QVERIFY(w.messages.isEmpty());
    }

    // "Specify": the command's words and the log's path as an argument of its own, the
    // program started directly, so a folder with blanks, quotes and ";" runs nothing else.
    void the_specified_viewer_gets_the_path_as_one_argument()
    {
        ArgumentRecorder recorder;
        QTemporaryDir base;
        const QString folder = base.filePath(QStringLiteral("Kim's logs; touch hacked \"here\""));
        QVERIFY(QDir().mkpath(folder));
        // The program folder is shared by the whole process. It is kept here and put back before
        // the checks, because a failing check leaves the function at once and later tests would be
        // left with a folder that has been deleted.
        const QString previous = program_folder();
        set_program_folder(folder);
        settings_store().replace_values(default_settings());
        change_settings([&](Settings& s) {
            // The single quotes keep the recorder's path in one word even if the temporary
            // folder's name has blanks, and "two words" must arrive as one argument without its
            // quotes.
            s.log_viewer_option = 1;
            s.log_viewer_command =
                QStringLiteral("'%1' --read-only \"two words\"").arg(recorder.program());
        });
        LogFormFixture w;
        QTest::mouseClick(w.form.view_button(), Qt::LeftButton);
        // The viewer runs on its own after the click, so this waits for it to write its arguments
        // while the program folder is still the one under test.
        const QStringList arguments = recorder.arguments();
        set_program_folder(previous);
        QVERIFY(w.messages.isEmpty());
        QCOMPARE(arguments,
                 (QStringList{QStringLiteral("--read-only"), QStringLiteral("two words"),
                              folder + QStringLiteral("/sq_data.log")}));
        // Had a shell read the path, the part after ";" would have run and made this file, either
        // in the base folder or in the working folder.
        QVERIFY(!QFile::exists(base.filePath(QStringLiteral("hacked"))));
        QVERIFY(!QFile::exists(QStringLiteral("hacked")));
    }

    // The desktop's text editor, from its desktop entry, with the path put in place of %F.
    void the_desktop_text_editor_opens_the_log()
    {
        FolderFixture f;
        ArgumentRecorder recorder;
        QTemporaryDir desktop;
        const QString entry = desktop.filePath(QStringLiteral("stubedit.desktop"));
        QFile file(entry);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(
            QStringLiteral(
                "[Desktop Entry]\nType=Application\nName=Stub\nExec=\"%1\" --new-window %F\n")
                .arg(recorder.program())
                .toUtf8());
        // Closing writes out the buffered text; the entry must be complete before the window reads
        // it.
        file.close();
        change_settings([&](Settings& s) { s.log_viewer_option = 0; });
        LogFormFixture w;
        // The first function names the default editor's entry and the second finds no installed
        // program, so the recorder can be started from the entry alone and not through the list of
        // known editors.
        w.form.set_desktop(
            DesktopLookup{[entry] { return entry; }, [](const QString&) { return QString(); }});
        QTest::mouseClick(w.form.view_button(), Qt::LeftButton);
        QCOMPARE(recorder.arguments(), (QStringList{QStringLiteral("--new-window"), f.log_path()}));
        QVERIFY(w.messages.isEmpty());
    }

    // A viewer that cannot be started: the message names what was tried, and the window stays.
    void a_viewer_that_cannot_start_is_reported_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("reason");
        QTest::newRow("Specify") << 1 << QStringLiteral("no-such-viewer -x")
                                 << QStringLiteral("no-such-viewer -x") << QString();
        // With an empty command nothing stands before the path in the message but the blank that
        // separates them.
        QTest::newRow("Specify, nothing given") << 1 << QString() << QString() << QString();
        // Only this row has a reason: the text that tells which editors were looked for. A command
        // of the user's own that fails is shown without one.
        QTest::newRow("Text Editor, none found")
            << 0 << QString() << QStringLiteral("Text Editor") << text_editor_search_text();
    }
    void a_viewer_that_cannot_start_is_reported()
    {
        QFETCH(int, option);
        QFETCH(QString, command);
        QFETCH(QString, shown);
        QFETCH(QString, reason);
        FolderFixture f;
        change_settings([&](Settings& s) {
            s.log_viewer_option = static_cast<Integer>(option);
            s.log_viewer_command = command;
        });
        LogFormFixture w;
        w.form.set_desktop(
            DesktopLookup{[] { return QString(); }, [](const QString&) { return QString(); }});
        // The window is shown first, otherwise the check that it is still visible at the end could
        // not hold.
        w.form.show();
        QTest::mouseClick(w.form.view_button(), Qt::LeftButton);
        // For "Specify" the message repeats the command as it was given, then a blank and the
        // log's path; for the text editor the caption of the option stands in for the command.
        QCOMPARE(w.messages,
                 QStringList{QStringLiteral("Unable to execute command line.\r\n\r\n") + shown
                             + QLatin1Char(' ') + f.log_path()});
        QCOMPARE(w.message_icons.at(0), QMessageBox::Warning);
        QCOMPARE(w.reasons.at(0), reason);
        QVERIFY(w.form.isVisible());
    }

    // The viewer's command line and desktop entries -----------------------------------------

    void command_words_split_as_a_shell_would_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<bool>("valid");
        QTest::newRow("plain") << QStringLiteral("gedit  --new-window")
                               << QStringList{QStringLiteral("gedit"),
                                              QStringLiteral("--new-window")}
                               << true;
        QTest::newRow("single quotes")
            << QStringLiteral("'/opt/My Editor/edit' -r")
            << QStringList{QStringLiteral("/opt/My Editor/edit"), QStringLiteral("-r")} << true;
        // Inside double quotes a backslash before a quote gives a plain quote, while $HOME is left
        // as it is written.
        QTest::newRow("double quotes with escapes")
            << QStringLiteral("edit \"a \\\"b\\\" $HOME\"")
            << QStringList{QStringLiteral("edit"), QStringLiteral("a \"b\" $HOME")} << true;
        QTest::newRow("backslash blank")
            << QStringLiteral("/opt/My\\ Editor/edit")
            << QStringList{QStringLiteral("/opt/My Editor/edit")} << true;
        // Blanks alone part the words here. The semicolon, the star and the backquotes have no
        // meaning and are passed on as seven plain words.
        QTest::newRow("nothing is expanded")
            << QStringLiteral("edit ~/x $(rm) `rm` ; rm *")
            << QStringList{QStringLiteral("edit"), QStringLiteral("~/x"), QStringLiteral("$(rm)"),
                           QStringLiteral("`rm`"), QStringLiteral(";"),   QStringLiteral("rm"),
                           QStringLiteral("*")}
            << true;
        QTest::newRow("empty quotes are a word")
            << QStringLiteral("edit ''") << QStringList{QStringLiteral("edit"), QStringLiteral("")}
            << true;
        // A quote that is not closed gives no result at all, not the words found so far. A blank
        // line is different: it is valid and has no words.
        QTest::newRow("open quote") << QStringLiteral("edit 'oops") << QStringList{} << false;
        QTest::newRow("blank") << QStringLiteral("   ") << QStringList{} << true;
    }
    void command_words_split_as_a_shell_would()
    {
        QFETCH(QString, line);
        QFETCH(QStringList, words);
        QFETCH(bool, valid);
        const std::optional<QStringList> split = split_command_words(line);
        // Whether there is a result is checked first, as the list may be read only if there is
        // one.
        QCOMPARE(split.has_value(), valid);
        if (valid)
            QCOMPARE(*split, words);
    }

    void desktop_exec_lines_data()
    {
        QTest::addColumn<QString>("exec");
        QTest::addColumn<QStringList>("command");
        // The path has a blank in it and must still arrive as one argument, since it is put in
        // after the line has been split into words.
        QTest::newRow("%F") << QStringLiteral("mousepad %F")
                            << QStringList{QStringLiteral("mousepad"), QStringLiteral("/a b/log")};
        QTest::newRow("%U among options")
            << QStringLiteral("kate -b %U --x")
            << QStringList{QStringLiteral("kate"), QStringLiteral("-b"), QStringLiteral("/a b/log"),
                           QStringLiteral("--x")};
        // Without a field code for the file the path is added as the last argument; otherwise the
        // editor would open empty.
        QTest::newRow("no field code")
            << QStringLiteral("leafpad")
            << QStringList{QStringLiteral("leafpad"), QStringLiteral("/a b/log")};
        // The dropped codes leave no empty arguments behind.
        QTest::newRow("other codes dropped")
            << QStringLiteral("edit %i %c %k %f")
            << QStringList{QStringLiteral("edit"), QStringLiteral("/a b/log")};
        // A doubled percent sign is not a field code but stands for one percent sign.
        QTest::newRow("quoted program, %% kept")
            << QStringLiteral("\"/opt/An Editor/ed\" --pct=50%% %f")
            << QStringList{QStringLiteral("/opt/An Editor/ed"), QStringLiteral("--pct=50%"),
                           QStringLiteral("/a b/log")};
        // A desktop entry can write a blank as \s, which has to be turned into a blank before the
        // line is split.
        QTest::newRow("escaped blank in quotes")
            << QStringLiteral("\"/opt/An\\sEditor/ed\" %f")
            << QStringList{QStringLiteral("/opt/An Editor/ed"), QStringLiteral("/a b/log")};
    }
    void desktop_exec_lines()
    {
        QFETCH(QString, exec);
        QFETCH(QStringList, command);
        // If there is no command the marker takes its place, so the test reports a readable
        // difference and does not read an empty result.
        QCOMPARE(desktop_exec_command(exec, QStringLiteral("/a b/log"))
                     .value_or(QStringList{QStringLiteral("<none>")}),
                 command);
    }

    // The desktop's default comes first unless it needs a terminal; then the editors in order.
    void the_text_editor_is_chosen_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QString>("program");
        QTest::newRow("desktop default")
            << QStringLiteral("Exec=xed %U")
            << QStringList{QStringLiteral("xed"), QStringLiteral("mousepad")}
            << QStringLiteral("/usr/bin/xed");
        // vim is installed but wants a terminal, so it is passed over. gedit wins over kate
        // although kate comes first in this list: the order of preference is the program's own.
        QTest::newRow("default needs a terminal")
            << QStringLiteral("Exec=vim %F\nTerminal=true")
            << QStringList{QStringLiteral("vim"), QStringLiteral("kate"), QStringLiteral("gedit")}
            << QStringLiteral("/usr/bin/gedit");
        // TryExec names a program that is not found, which rules the default out, and the search
        // goes on to the installed pluma.
        QTest::newRow("default not installed")
            << QStringLiteral("Exec=xed %U\nTryExec=xed") << QStringList{QStringLiteral("pluma")}
            << QStringLiteral("/usr/bin/pluma");
        QTest::newRow("no default")
            << QString() << QStringList{QStringLiteral("featherpad"), QStringLiteral("leafpad")}
            << QStringLiteral("/usr/bin/leafpad");
        QTest::newRow("nothing") << QString() << QStringList{} << QString();
    }
    void the_text_editor_is_chosen()
    {
        QFETCH(QString, entry);
        QFETCH(QStringList, installed);
        QFETCH(QString, program);
        QTemporaryDir dir;
        const QString entry_path = dir.filePath(QStringLiteral("default.desktop"));
        if (!entry.isEmpty()) {
            QFile file(entry_path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The group at the end has an Exec line of its own. The reader must keep to the first
            // group, or "other" would be taken for the editor.
            file.write("[Desktop Entry]\nName=Editor\n" + entry.toUtf8()
                       + "\n[Desktop Action x]\nExec=other\n");
        }
        // An empty path stands for a desktop without a default, and no entry file is written in
        // that case.
        const DesktopLookup desktop{[&] { return entry.isEmpty() ? QString() : entry_path; },
                                    [installed](const QString& name) {
                                        return installed.contains(name)
                                            ? QStringLiteral("/usr/bin/") + name
                                            : QString();
                                    }};
        const std::optional<ViewerCommand> chosen =
            text_editor_viewer(desktop, QStringLiteral("/p/sq_data.log"));
        // In the row with nothing installed there is no command, and the empty name is what that
        // row expects.
        QCOMPARE(chosen ? chosen->program : QString(), program);
        if (chosen)
            QCOMPARE(chosen->arguments.last(), QStringLiteral("/p/sq_data.log"));
    }

    // The real desktop query: xdg-mime's default for plain text in a desktop of the test's own.
    void the_desktops_default_is_asked_for()
    {
        // The desktop looks for entries under the data folder and for the default of each file
        // type under the configuration folder, so both are built here and the machine's own
        // choices do not count.
        QTemporaryDir xdg;
        QDir(xdg.path()).mkpath(QStringLiteral("data/applications"));
        QDir(xdg.path()).mkpath(QStringLiteral("config"));
        const QString entry = xdg.filePath(QStringLiteral("data/applications/stubedit.desktop"));
        QFile desktop_file(entry);
        QVERIFY(desktop_file.open(QIODevice::WriteOnly));
        desktop_file.write("[Desktop Entry]\nType=Application\nName=Stub\nExec=/bin/true "
                           "%F\nMimeType=text/plain;\n");
        desktop_file.close();
        QFile mimeapps(xdg.filePath(QStringLiteral("config/mimeapps.list")));
        QVERIFY(mimeapps.open(QIODevice::WriteOnly));
        mimeapps.write("[Default Applications]\ntext/plain=stubedit.desktop\n");
        mimeapps.close();
        // Both variables are put back before the first check, because a failing check returns at
        // once and would leave the changed values to later tests.
        const QByteArray old_data = qgetenv("XDG_DATA_HOME");
        const QByteArray old_config = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(xdg.filePath(QStringLiteral("data"))));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(xdg.filePath(QStringLiteral("config"))));
        const QString found = system_desktop().default_text_entry();
        const std::optional<ViewerCommand> editor =
            text_editor_viewer(system_desktop(), QStringLiteral("/p/log"));
        // A null value means that the variable was not set; it is then removed again, which is not
        // the same as setting it to an empty text.
        old_data.isNull() ? qunsetenv("XDG_DATA_HOME") : qputenv("XDG_DATA_HOME", old_data);
        old_config.isNull() ? qunsetenv("XDG_CONFIG_HOME") : qputenv("XDG_CONFIG_HOME", old_config);
        QCOMPARE(found, entry);
        QVERIFY(editor);
        // The editor is chosen here but not started, so a small program that exists on the system
        // will do.
        QCOMPARE(editor->program, QStringLiteral("/bin/true"));
        QCOMPARE(editor->arguments, QStringList{QStringLiteral("/p/log")});
    }

    void storable_texts_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("capitals");
        QTest::newRow("plain") << QStringLiteral("ab c") << QStringLiteral("ab c")
                               << QStringLiteral("AB C");
        // The quote, the line break and the tab are taken out without a blank in their place,
        // which joins the letters around them.
        QTest::newRow("quote and controls")
            << QStringLiteral("a\"b\r\n\tc") << QStringLiteral("abc") << QStringLiteral("ABC");
        QTest::newRow("Latin-1 capitals")
            << QStringLiteral("éàñ") << QStringLiteral("éàñ") << QStringLiteral("ÉÀÑ");
        // The usual capital form of this letter is "SS", two characters, so it is left alone. The
        // capitals of the next two lie outside Latin-1, and they stay as well.
        QTest::newRow("sharp s stays")
            << QStringLiteral("ß") << QStringLiteral("ß") << QStringLiteral("ß");
        QTest::newRow("y with diaeresis stays")
            << QStringLiteral("ÿ") << QStringLiteral("ÿ") << QStringLiteral("ÿ");
        QTest::newRow("micro sign stays")
            << QStringLiteral("µ") << QStringLiteral("µ") << QStringLiteral("µ");
    }
    void storable_texts()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(QString, capitals);
        QCOMPARE(storable_text(typed), kept);
        // The capitals are made from text that has already been cleaned, so the expected value has
        // no quotes or control characters either.
        QCOMPARE(storable_capitals(storable_text(typed)), capitals);
    }
};

// Run by an_unwritable_folder_or_log as the user "nobody".
class TestDataLogAsUser : public QObject {
    Q_OBJECT
private slots:
    void unwritable()
    {
        const QString folder = qEnvironmentVariable(folder_variable);
        // Without the folder's path the checks below would run on a wrong place and could fail to
        // write for another reason.
        QVERIFY(!folder.isEmpty());
        // As root the writes would succeed whatever the permissions say.
        QVERIFY(geteuid() != 0);
        const QString log = folder + QStringLiteral("/") + QString::fromLatin1(data_log_file_name);
        // Three ways to be refused with the same number: the log itself is read-only, a refresh
        // cannot make its new file in the locked folder, and a log that does not exist yet cannot
        // be created there.
        QCOMPARE(append_data_log_line(log, QStringLiteral("entry")), 70);
        QCOMPARE(refresh_data_log(log, log_day, QTime(14, 5, 9)), 70);
        QCOMPARE(append_data_log_line(folder + QStringLiteral("/new.log"), QStringLiteral("entry")),
                 70);
    }
};

// The second class is for the child process that an_unwritable_folder_or_log starts, and is no
// part of the ordinary run.
SQ_TEST_MAIN_WITH_CHILD(QApplication, TestDataLog, TestDataLogAsUser)
#include "test_data_log.moc"
