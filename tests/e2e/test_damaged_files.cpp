// The real program with damaged and impossible files in its program folder: it tells the
// user, keeps running, and loses nothing the user had.

#include "core/password_codec.h"
#include "core/settings_file.h"
#include "support/program_under_test.h"
#include "support/required_service.h"
#include "support/small_file_system.h"

#include <QDeadlineTimer>
#include <QThread>
#include <QtTest>

#include <sys/stat.h>

using namespace sq;

namespace {

const QString sign_in_title = QStringLiteral("^Skyquill  -  Sign-In$");
const QString main_title = QStringLiteral("^Skyquill $");
const QString file_name = QString::fromLatin1(settings_file_name);

Settings lived_in_settings()
{
    Settings s = default_settings();
    s.user_level = 5;
    s.adult_mode = true; // no large pictures, which an empty folder lacks
    s.password_codes = encode_password(QStringLiteral("OWL"));
    for (int type = 0; type < 3; ++type)
        for (int row = 0; row < fame_row_count; ++row)
            s.fame_table(type)[size_t(row)] = {QStringLiteral("KID %1-%2").arg(type).arg(row),
                                               Integer(900 - 10 * row), QStringLiteral("L5 Q10")};
    return s;
}

// One hall of fame score too big for 16 bits, as a failing disk or an editor leaves it.
QByteArray damaged_file()
{
    QByteArray bytes = format_settings(lived_in_settings());
    return bytes.replace(bytes.indexOf(" 880 "), 5, " 40000 ");
}

// A window titled like the main window that is not window other_than: a message box.
QString wait_for_message_box(const test::ProgramUnderTest& program, const QString& other_than,
                             int timeout_ms = 20000)
{
    QDeadlineTimer deadline(timeout_ms);
    while (!deadline.hasExpired() && program.is_running()) {
        for (const QString& id : program.windows(main_title))
            if (id != other_than)
                return id;
        QThread::msleep(100);
    }
    return {};
}

bool answer_ok(const test::ProgramUnderTest& program, const QString& box)
{
    return program.activate(box) && program.key(QStringLiteral("Return"));
}

// Signs in and leaves by Exit; returns the main window's id.
QString sign_in_and_exit(test::ProgramUnderTest& program)
{
    const QString sign_in = program.wait_for_window(sign_in_title, 30000);
    if (sign_in.isEmpty() || !program.activate(sign_in) || !program.type(QStringLiteral("Kim"))
        || !program.key(QStringLiteral("Return")) || !program.wait_for_window_gone(sign_in_title))
        return {};
    const QString main = program.wait_for_window(main_title);
    if (main.isEmpty() || !program.activate(main))
        return {};
    return program.key(QStringLiteral("alt+e")) ? main : QString();
}

// Signs in, leaves by Exit, answers the write error that the end of the run shows, and
// waits for the program to end.
bool exit_through_write_error(test::ProgramUnderTest& program)
{
    const QString main = sign_in_and_exit(program);
    if (main.isEmpty())
        return false;
    const QString write_error = wait_for_message_box(program, main);
    return !write_error.isEmpty() && answer_ok(program, write_error) && program.wait_for_exit()
        && program.exit_code() == 0;
}

bool is_fifo(const QString& path)
{
    struct stat status { };
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISFIFO(status.st_mode);
}

} // namespace

class TestDamagedFiles : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        const QString missing = test::ProgramUnderTest::missing_tools();
        SQ_REQUIRE_SERVICE(missing.isEmpty(), qPrintable(missing));
    }

    // The message comes before the sign-in; the file is kept as it was and a whole one
    // takes its place at the end.
    void a_damaged_settings_file_is_kept()
    {
        test::ProgramUnderTest program(test::ProgramUnderTest::Folder::empty);
        program.write_file(file_name, damaged_file());
        QVERIFY(program.start());
        const QString box = wait_for_message_box(program, {}, 30000);
        QVERIFY2(!box.isEmpty(), program.output().constData());
        QVERIFY(program.windows(sign_in_title).isEmpty());
        if (const QString path = test::screenshot_path(QStringLiteral("damaged-settings.png"));
            !path.isEmpty())
            QVERIFY(program.screenshot_window(box, path));
        QVERIFY(answer_ok(program, box));
        QVERIFY(!sign_in_and_exit(program).isEmpty());
        QVERIFY2(program.wait_for_exit(), "the program did not end after Exit");
        QCOMPARE(program.exit_code(), 0);

        QCOMPARE(program.read_file(file_name + QStringLiteral(".damaged")), damaged_file());
        Settings read;
        QCOMPARE(read_settings_file(program.file(file_name), read), 0);
        QCOMPARE(read.user_level, Integer(5));
        QCOMPARE(decode_password(read.password_codes), QStringLiteral("OWL"));
    }

    // A named pipe where the settings file belongs: reported at once, never waited on, and
    // still a pipe after the end, which reports that the settings could not be written.
    void a_pipe_in_place_of_the_settings_file()
    {
        test::ProgramUnderTest program(test::ProgramUnderTest::Folder::empty);
        QCOMPARE(::mkfifo(QFile::encodeName(program.file(file_name)).constData(), 0644), 0);
        QVERIFY(program.start());
        const QString box = wait_for_message_box(program, {}, 30000);
        QVERIFY2(!box.isEmpty(), "no message: the start waits on the pipe");
        QVERIFY(answer_ok(program, box));
        QVERIFY2(exit_through_write_error(program),
                 qPrintable(
                     QStringLiteral("no write error at the end, or no end; windows: %1; output: %2")
                         .arg(program.windows(QStringLiteral(".")).join(QLatin1Char(' ')),
                              QString::fromLocal8Bit(program.output()))));
        QVERIFY(is_fifo(program.file(file_name)));
    }

    // A disk with no room left at the end of the run: the old file stays whole.
    void a_full_disk_keeps_the_settings_file()
    {
        test::ProgramUnderTest program(test::ProgramUnderTest::Folder::empty);
        test::SmallFileSystem disk(256 * 1024, program.folder());
        SQ_REQUIRE_SERVICE(disk.problem().isEmpty(), qPrintable(disk.problem()));
        const QByteArray before = format_settings(lived_in_settings());
        program.write_file(file_name, before);
        QVERIFY(disk.fill_up());
        QVERIFY(program.start());
        QVERIFY2(exit_through_write_error(program), "no write error at the end, or no end");
        QCOMPARE(program.read_file(file_name), before);
    }

    // A read-only program folder with a damaged file: nothing can be kept or written, so
    // the file is left exactly as it was.
    void a_read_only_folder_leaves_a_damaged_file_alone()
    {
        test::ProgramUnderTest program(test::ProgramUnderTest::Folder::empty);
        test::SmallFileSystem disk(256 * 1024, program.folder());
        SQ_REQUIRE_SERVICE(disk.problem().isEmpty(), qPrintable(disk.problem()));
        program.write_file(file_name, damaged_file());
        QVERIFY(disk.make_read_only());
        QVERIFY(program.start());
        const QString box = wait_for_message_box(program, {}, 30000);
        QVERIFY2(!box.isEmpty(), program.output().constData());
        QVERIFY(answer_ok(program, box));
        QVERIFY2(exit_through_write_error(program), "no write error at the end, or no end");
        QCOMPARE(program.read_file(file_name), damaged_file());
    }
};

QTEST_GUILESS_MAIN(TestDamagedFiles)
#include "test_damaged_files.moc"
