// Nothing the user had is lost: a settings file that cannot be read whole is kept beside it
// before it is written anew, every file written reads back, things that are not files are
// refused at once, and a replaced file keeps its owner and permissions.

#include "core/atomic_file.h"
#include "core/damaged_file_keeper.h"
#include "core/line_breaks.h"
#include "core/password_codec.h"
#include "core/program_folder.h"
#include "core/regular_file.h"
#include "core/settings_file.h"
#include "core/settings_item_reader.h"
#include "core/settings_store.h"
#include "core/stored_text.h"
#include "support/child_process_test.h"
#include "support/required_service.h"
#include "support/small_file_system.h"
#include "support/temp_program_folder.h"

#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace sq;
using sq::test::TempProgramFolder;

namespace {

constexpr char folder_variable[] = "SKYQUILL_TEST_FOLDER";
const QString file_name = QString::fromLatin1(settings_file_name);

// Options, a password and all thirty hall of fame rows: what a family would lose.
Settings lived_in_settings()
{
    Settings s = default_settings();
    s.user_level = 5;
    s.question_count = 25;
    s.log_viewer_command = QStringLiteral("mousepad");
    s.protect_options_setup = true;
    s.password_codes = encode_password(QStringLiteral("OWL"));
    for (int type = 0; type < 3; ++type)
        for (int row = 0; row < fame_row_count; ++row)
            s.fame_table(type)[size_t(row)] = {QStringLiteral("KID %1-%2").arg(type).arg(row),
                                               Integer(900 - 10 * row),
                                               QStringLiteral("L%1 Q20").arg(type + 1)};
    return s;
}

QByteArray lived_in_file()
{
    return format_settings(lived_in_settings());
}

// The file with the n-th occurrence (from 0) of from replaced by to.
QByteArray replaced(QByteArray bytes, const QByteArray& from, const QByteArray& to, int n = 0)
{
    qsizetype at = -1;
    for (int i = 0; i <= n; ++i)
        at = bytes.indexOf(from, at + 1);
    Q_ASSERT(at >= 0);
    return bytes.replace(at, from.size(), to);
}

QByteArray as_utf16(const QByteArray& latin)
{
    QByteArray out("\xFF\xFE");
    const QString text = QString::fromLatin1(latin);
    out.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    return out;
}

QString kept_message(int error, const QString& kept, const QString& lost = {})
{
    return QStringLiteral("Settings File Read Error  %1%2\r\nThe unreadable file was kept as %3")
        .arg(QString::number(error), lost, kept);
}

bool is_fifo(const QString& path)
{
    struct stat status { };
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISFIFO(status.st_mode);
}

struct FileIdentity {
    unsigned mode = 0;
    unsigned owner = 0;
    unsigned group = 0;
};

FileIdentity identity(const QString& path)
{
    struct stat status { };
    ::stat(QFile::encodeName(path).constData(), &status);
    return {status.st_mode & 07777u, status.st_uid, status.st_gid};
}

// The write is made to fail by a file size limit, for root too.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &old_);
        rlimit small = old_;
        small.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &old_); }

private:
    rlimit old_{};
};

} // namespace

// Run by an_unreadable_file_is_reported_and_left_alone as the user "nobody".
class TestDamagedSettingsAsUser : public QObject {
    Q_OBJECT
public:
    static void check_unreadable_file(const QString& folder)
    {
        const QString previous = program_folder();
        set_program_folder(folder);
        const SettingsLoad load = load_settings();
        QCOMPARE(load.error, 70);
        QCOMPARE(load.kept.error, 70);
        QCOMPARE(save_settings(QString()), 70);
        set_program_folder(previous);
    }

private slots:
    void unreadable_file()
    {
        QVERIFY(::geteuid() != 0);
        check_unreadable_file(qEnvironmentVariable(folder_variable));
    }
};

class TestDamagedSettings : public QObject {
    Q_OBJECT
    // The password as the program holds it once it has read the file.
    Text password_;

private slots:
    void init() { password_.clear(); }

    // ---- keeping what could not be read ----

    void a_damaged_file_is_kept_before_it_is_written_anew_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("lost"); // the message's lines on what could not be read
        const QByteArray whole = lived_in_file();
        const QString one_row = QStringLiteral("\r\n1 hall of fame row could not be read.");
        const QString everything =
            QStringLiteral("\r\n24 options could not be read and keep their usual values."
                           "\r\n30 hall of fame rows could not be read.");
        QTest::newRow("a score too big for 16 bits")
            << replaced(whole, " 880 ", " 40000 ") << 6 << one_row;
        QTest::newRow("a text where a number belongs")
            << replaced(whole, " 25 ", " twenty-five ") << 13
            << QStringLiteral("\r\n1 option could not be read and keeps its usual value.");
        QTest::newRow("ends inside the halls of fame")
            << whole.left(whole.size() / 2) << 62
            << QStringLiteral("\r\n22 hall of fame rows could not be read.");
        QTest::newRow("empty") << QByteArray() << 62 << everything;
        QTest::newRow("a password code that stands for no character")
            << replaced(whole, QByteArray::number(encode_password(QStringLiteral("O"))[0]), "5")
            << 13 << QString();
        QTest::newRow("random bytes")
            << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\x01\0", 20) << 13 << everything;
        QTest::newRow("the same file in UTF-16") << as_utf16(whole) << 13 << QStringLiteral("?");
        QTest::newRow("a text far longer than any name")
            << replaced(whole, "\"KID 0-0\"", '"' + QByteArray(5000, 'A') + '"') << 6 << one_row;
        QTest::newRow("larger than any settings file")
            << whole + QByteArray(max_data_file_bytes, ' ') << 7 << QString();
    }
    void a_damaged_file_is_kept_before_it_is_written_anew()
    {
        QFETCH(QByteArray, contents);
        QFETCH(int, error);
        QFETCH(QString, lost);
        TempProgramFolder folder;
        folder.make_current();
        folder.write(file_name, contents);

        const SettingsLoad load = load_settings();
        QCOMPARE(load.error, error);
        const QString kept = folder.file(file_name + QStringLiteral(".damaged"));
        QCOMPARE(load.kept.path, kept);
        QCOMPARE(folder.read(file_name + QStringLiteral(".damaged")), contents);
        const QString message = settings_read_message(load, line_break);
        if (lost != QLatin1String("?"))
            QCOMPARE(message, kept_message(error, kept, lost));
        QVERIFY(settings_need_writing(load));

        // What could be read is written whole; the kept copy stays as it was, and the next
        // start finds nothing to tell.
        password_ = stored_password(load.password_codes_read);
        QCOMPARE(save_settings(password_), 0);
        Settings read;
        QCOMPARE(read_settings_file(folder.file(file_name), read), 0);
        QCOMPARE(folder.read(file_name + QStringLiteral(".damaged")), contents);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
        // A password that could not be read stays one no one can type, so the protected
        // options stay closed at every start until the file is replaced.
        const bool password_locked = load.read.password_damaged || (error == 13 && lost.isEmpty());
        QCOMPARE(load_settings().error, password_locked ? 13 : 0);
    }

    // ---- a damaged item loses only itself ----

    // Which rows of the lived-in settings a damage costs (hall type * 10 + row), and what
    // else: the reading goes on after a bad item, and the program's own lines are read one
    // by one when an item is missing or added on one of them.
    void a_damaged_item_loses_only_itself_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<int>("error");
        QTest::addColumn<QList<int>>("lost_rows");
        QTest::addColumn<int>("options_lost");
        QTest::addColumn<bool>("password_kept");
        const QByteArray whole = lived_in_file();
        QTest::newRow("a score out of range loses its row only")
            << replaced(whole, " 880 ", " 40000 ") << 6 << QList<int>{2} << 0 << true;
        QTest::newRow("two bad scores")
            << replaced(replaced(whole, " 880 ", " 99999 "), " 850 ", " x ", 2) << 6
            << QList<int>{2, 25} << 0 << true;
        QTest::newRow("a bad option keeps its usual value")
            << replaced(whole, " 25 ", " many ") << 13 << QList<int>{} << 1 << true;
        QTest::newRow("an item missing on line 2")
            << replaced(whole, " 25 ", " ") << 13 << QList<int>{} << 2 << true;
        QTest::newRow("line 2 cut in half") << [&] {
            const qsizetype line2 = whole.indexOf("\r\n") + 2;
            const qsizetype end = whole.indexOf("\r\n", line2);
            return whole.left(line2 + (end - line2) / 2) + whole.mid(end);
        }() << 62 << QList<int>{} << 13 << true;
        QTest::newRow("a stray double quote in a name")
            << replaced(whole, "\"KID 1-4\"", "\"KID \"1-4\"") << 13 << QList<int>{14} << 0 << true;
        QTest::newRow("a row's line cut short")
            << replaced(whole, "\"KID 2-7\"", "") << 13 << QList<int>{27} << 0 << true;
        QTest::newRow("a password code that is no number")
            << replaced(whole, QByteArray::number(encode_password(QStringLiteral("W"))[0]), "x")
            << 13 << QList<int>{} << 0 << false;
    }
    void a_damaged_item_loses_only_itself()
    {
        QFETCH(QByteArray, contents);
        QFETCH(int, error);
        QFETCH(QList<int>, lost_rows);
        QFETCH(int, options_lost);
        QFETCH(bool, password_kept);
        TempProgramFolder folder;
        folder.make_current();
        folder.write(file_name, contents);

        const SettingsLoad load = load_settings();
        QCOMPARE(load.error, error);
        QCOMPARE(load.read.fame_rows_lost, int(lost_rows.size()));
        QCOMPARE(load.read.options_lost, options_lost);
        password_ = stored_password(load.password_codes_read);
        const Settings lived = lived_in_settings();
        for (int type = 0; type < 3; ++type)
            for (int row = 0; row < fame_row_count; ++row) {
                const FameRow& read = settings_store().values().fame_table(type)[size_t(row)];
                const bool lost = lost_rows.contains(type * 10 + row);
                QCOMPARE(read, lost ? FameRow{} : lived.fame_table(type)[size_t(row)]);
            }
        if (options_lost == 0) {
            QCOMPARE(settings_store().values().question_count, lived.question_count);
            QCOMPARE(settings_store().values().log_viewer_command, lived.log_viewer_command);
            QCOMPARE(settings_store().values().protect_options_setup, lived.protect_options_setup);
        }
        if (password_kept) {
            QCOMPARE(password_, QStringLiteral("OWL"));
        } else {
            // Damaged, so no one can type it: the protected options stay closed.
            QVERIFY(password_.contains(QChar(unreadable_password_character)));
            QVERIFY(load.read.password_damaged);
            QVERIFY(settings_read_message(load, line_break)
                        .contains(QStringLiteral("The password could not be read")));
        }
    }

    // A file far too large to copy is moved aside instead, so it never blocks the writes.
    void a_file_too_large_to_copy_is_moved_aside()
    {
        TempProgramFolder folder;
        folder.make_current();
        const QString path = folder.file(file_name);
        {
            QFile big(path);
            QVERIFY(big.open(QIODevice::WriteOnly));
            QVERIFY(big.resize(qint64(100) << 20)); // sparse: 100 MiB of nothing
        }
        const SettingsLoad load = load_settings();
        QCOMPARE(load.error, 7);
        QVERIFY(load.kept.moved);
        QCOMPARE(load.kept.path, path + QStringLiteral(".damaged"));
        QCOMPARE(QFileInfo(load.kept.path).size(), qint64(100) << 20);
        QCOMPARE(settings_read_message(load, line_break),
                 QStringLiteral("Settings File Read Error  7\r\nThe unreadable file was moved to ")
                     + load.kept.path);
        QVERIFY(!QFile::exists(path));
        QCOMPARE(save_settings(password_), 0);
        QCOMPARE(load_settings().error, 0);
    }

    // A viewer command typed by hand without its quotes and with a double quote in it: the
    // file is read whole, the quote that no file can hold is left out, and nothing else
    // changes, however often the program starts and ends.
    void an_unquoted_text_with_a_double_quote_loses_nothing()
    {
        TempProgramFolder folder;
        folder.make_current();
        folder.write(file_name, replaced(lived_in_file(), "\"mousepad\"", "mouse\"pad"));
        for (int run = 0; run < 3; ++run) {
            const SettingsLoad load = load_settings();
            QCOMPARE(load.error, 0);
            password_ = stored_password(load.password_codes_read);
            QCOMPARE(password_, QStringLiteral("OWL"));
            Settings expected = lived_in_settings();
            bring_into_range(expected);
            QCOMPARE(settings_store().values(), expected);
            QCOMPARE(save_settings(password_), 0);
        }
        QVERIFY(!QFile::exists(folder.file(file_name + QStringLiteral(".damaged"))));
    }

    // A damaged code never opens the protected options: the password holds a character no
    // one can type, and its codes are written back as they were, so the next start reports
    // it again and keeps using the one kept copy.
    void a_damaged_password_keeps_the_options_closed()
    {
        TempProgramFolder folder;
        folder.make_current();
        // 1000 decodes to character 0, which no password holds; as wide as the code it
        // replaces, so the file written back is byte for byte the one read.
        const QByteArray damaged = replaced(
            lived_in_file(), QByteArray::number(encode_password(QStringLiteral("W"))[0]), "1000");
        folder.write(file_name, damaged);
        for (int run = 0; run < 2; ++run) {
            const SettingsLoad load = load_settings();
            QCOMPARE(load.error, 13);
            password_ = stored_password(load.password_codes_read);
            QCOMPARE(password_, QStringLiteral("O") + QChar(unreadable_password_character));
            QCOMPARE(settings_store().values().activity_fame[9].name, QStringLiteral("KID 0-9"));
            QCOMPARE(save_settings(password_), 0);
            QCOMPARE(folder.read(file_name), damaged);
        }
        QCOMPARE(QDir(folder.path()).entryList({file_name + QStringLiteral(".damaged*")}),
                 QStringList{file_name + QStringLiteral(".damaged")});
    }

    // A file that stops among the password codes after a character: the password may go on,
    // so it stays closed, and the end of the run writes a code that reads back as damaged.
    void a_password_cut_short_stays_closed()
    {
        TempProgramFolder folder;
        folder.make_current();
        const QByteArray whole = lived_in_file();
        const qsizetype second_code =
            whole.indexOf(QByteArray::number(encode_password(QStringLiteral("W"))[0]));
        folder.write(file_name, whole.left(second_code));
        const SettingsLoad load = load_settings();
        QCOMPARE(load.error, 62);
        QCOMPARE(load.password_codes_read, 1);
        password_ = stored_password(load.password_codes_read);
        QCOMPARE(password_, QStringLiteral("O") + QChar(unreadable_password_character));
        QCOMPARE(save_settings(password_), 0);
        QCOMPARE(load_settings().error, 13);
    }

    void kept_copies_never_replace_older_ones()
    {
        TempProgramFolder folder;
        const QString path = folder.file(file_name);
        folder.write(file_name, "first damage");
        QCOMPARE(keep_damaged_file(path).path, path + QStringLiteral(".damaged"));
        // The same damage again: the copy there is used.
        QCOMPARE(keep_damaged_file(path).path, path + QStringLiteral(".damaged"));
        folder.write(file_name, "second damage");
        QCOMPARE(keep_damaged_file(path).path, path + QStringLiteral(".damaged.1"));
        // A folder with the next name is passed over, never written into.
        QVERIFY(QDir(folder.path()).mkdir(file_name + QStringLiteral(".damaged.2")));
        folder.write(file_name, "third damage");
        QCOMPARE(keep_damaged_file(path).path, path + QStringLiteral(".damaged.3"));
        QCOMPARE(folder.read(file_name + QStringLiteral(".damaged")), QByteArray("first damage"));
        QCOMPARE(folder.read(file_name + QStringLiteral(".damaged.1")),
                 QByteArray("second damage"));
        QCOMPARE(folder.read(file_name + QStringLiteral(".damaged.3")), QByteArray("third damage"));
        // Nothing to keep when there is no file.
        const KeptFile none = keep_damaged_file(folder.file(QStringLiteral("missing.set")));
        QCOMPARE(none.error, 0);
        QVERIFY(none.path.isEmpty());
    }

    // When no copy can be made, the damaged file is left as it is: the message says so, and
    // the end of the run does not write over it.
    void a_file_that_cannot_be_kept_is_not_replaced()
    {
        TempProgramFolder folder;
        folder.make_current();
        const QByteArray damaged = replaced(lived_in_file(), " 880 ", " 40000 ");
        folder.write(file_name, damaged);
        FileSizeLimit limit(512);
        const SettingsLoad load = load_settings();
        QCOMPARE(load.error, 6);
        QCOMPARE(load.kept.error, 61);
        QCOMPARE(settings_read_message(load, line_break),
                 QStringLiteral("Settings File Read Error  6\r\n1 hall of fame row could not be "
                                "read.\r\nThe unreadable file could not be kept (error 61), so "
                                "it is left as it is."));
        QCOMPARE(save_settings(password_), 61);
        QCOMPARE(folder.read(file_name), damaged);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{file_name});
    }

    // ---- every written file reads back ----

    void texts_are_written_as_the_file_can_hold_them_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("stored");
        QTest::newRow("a double quote") << "mouse\"pad"
                                        << "mousepad";
        QTest::newRow("line breaks") << "gedit\r\n--new-window\n"
                                     << "gedit--new-window";
        QTest::newRow("Latin-1 letters stay") << "J\u00F6rg \u00C9mile"
                                              << "J\u00F6rg \u00C9mile";
        QTest::newRow("letters beyond Latin-1") << "\u0150d\u00F6n \u0141ukasz"
                                                << "Od\u00F6n Lukasz";
        QTest::newRow("a character beyond the BMP") << "Ann\U0001F600"
                                                    << "Ann?";
        QTest::newRow("a letter and a combining mark") << "ZOE\u0301"
                                                       << "ZO\u00C9";
        // In Latin-1 the same bytes as "é" in UTF-8: the file is written in UTF-8 then.
        QTest::newRow("Latin-1 letters that look like UTF-8") << "\u00C3\u00A9T\u00C3\u00A9"
                                                              << "\u00C3\u00A9T\u00C3\u00A9";
        QTest::newRow("commas and blanks") << " a, b ,c "
                                           << " a, b ,c ";
        QTest::newRow("very long") << QString(3000, QLatin1Char('x'))
                                   << QString(max_settings_text_length, QLatin1Char('x'));
    }
    void texts_are_written_as_the_file_can_hold_them()
    {
        QFETCH(QString, text);
        QFETCH(QString, stored);
        Settings s = lived_in_settings();
        s.log_viewer_command = text;
        s.reserved_code_text = text;
        s.duru_vevodudi_fame[9].name = text;
        s.riri_dove_fame[0].level_tag = text;
        Settings read;
        QCOMPARE(parse_settings(format_settings(s), read).error, 0);
        QCOMPARE(read.log_viewer_command, stored);
        QCOMPARE(read.reserved_code_text, stored);
        QCOMPARE(read.duru_vevodudi_fame[9].name, stored);
        QCOMPARE(read.riri_dove_fame[0].level_tag, stored);
        QCOMPARE(read.activity_fame, s.activity_fame);
        // Once read, the values go through any number of writes unchanged.
        Settings again;
        QCOMPARE(parse_settings(format_settings(read), again).error, 0);
        QCOMPARE(again, read);
    }

    // Hand-made files the reader takes whole: writing and reading them gives their values.
    void files_read_whole_write_back_the_same_values_data()
    {
        QTest::addColumn<QByteArray>("contents");
        const QByteArray whole = lived_in_file();
        QTest::newRow("as written") << whole;
        QTest::newRow("LF line ends") << QByteArray(whole).replace("\r\n", "\n");
        QTest::newRow("signs and leading zeros")
            << replaced(replaced(whole, " 25 ", " +025 "), " 5 ", " -0 ");
        QTest::newRow("an unquoted text") << replaced(whole, "\"mousepad\"", "mousepad");
        QTest::newRow("tabs among the blanks") << QByteArray(whole).replace("  ", " \t");
        QTest::newRow("text after the last item") << whole + "notes of a parent\r\n";
        QTest::newRow("UTF-8 letters") << replaced(whole, "KID 0-0", "J\xC3\xB6rg");
        QTest::newRow("a byte order mark") << "\xEF\xBB\xBF" + whole;
    }
    void files_read_whole_write_back_the_same_values()
    {
        QFETCH(QByteArray, contents);
        Settings read;
        const SettingsRead result = parse_settings(contents, read);
        QCOMPARE(result.error, 0);
        QCOMPARE(result.items_read, settings_item_count);
        Settings again;
        QCOMPARE(parse_settings(format_settings(read), again).error, 0);
        QCOMPARE(again, read);
    }

    // A file an editor saved in UTF-8 is read as UTF-8, any other as Latin-1. It is written
    // back in Latin-1 with the same letters, and nothing is kept as damaged.
    void a_file_in_another_encoding_keeps_its_letters_data()
    {
        QTest::addColumn<QByteArray>("first"); // the first two names as the file holds them
        QTest::addColumn<QByteArray>("second");
        QTest::addColumn<QString>("first_read");
        QTest::addColumn<QString>("second_read");
        QTest::newRow("UTF-8 from an editor")
            << QByteArray("J\xC3\x9CRGEN") << QByteArray("\xC3\x89MILE") << "J\u00DCRGEN"
            << "\u00C9MILE";
        QTest::newRow("UTF-8 beyond Latin-1")
            << QByteArray("\xC5\x90RS \xC5\x81UK") << QByteArray("ZOE\xCC\x81 \xF0\x9F\x98\x80")
            << "ORS LUK"
            << "ZO\u00C9 ?";
        QTest::newRow("Latin-1") << QByteArray("J\xDCRGEN") << QByteArray("\xC9MILE")
                                 << "J\u00DCRGEN"
                                 << "\u00C9MILE";
        QTest::newRow("Latin-1 that looks like UTF-8, beside a Latin-1 letter")
            << QByteArray("\xC3\xA9T\xC3\xA9") << QByteArray("J\xDCRGEN")
            << "\u00C3\u00A9T\u00C3\u00A9"
            << "J\u00DCRGEN";
        // Nothing tells these bytes from UTF-8; taken as UTF-8, they are a name more likely.
        QTest::newRow("Latin-1 that looks like UTF-8, alone")
            << QByteArray("\xC3\xA9T\xC3\xA9") << QByteArray("ANN") << "\u00E9T\u00E9"
            << "ANN";
    }
    void a_file_in_another_encoding_keeps_its_letters()
    {
        QFETCH(QByteArray, first);
        QFETCH(QByteArray, second);
        QFETCH(QString, first_read);
        QFETCH(QString, second_read);
        TempProgramFolder folder;
        folder.make_current();
        const QByteArray contents =
            replaced(replaced(lived_in_file(), "\"KID 0-0\"", '"' + first + '"'), "\"KID 0-1\"",
                     '"' + second + '"');
        folder.write(file_name, contents);

        const SettingsLoad load = load_settings();
        QCOMPARE(load.error, 0);
        QVERIFY(!settings_need_writing(load));
        QCOMPARE(settings_store().values().activity_fame[0].name, first_read);
        QCOMPARE(settings_store().values().activity_fame[1].name, second_read);
        QCOMPARE(settings_store().values().activity_fame[2].name, QStringLiteral("KID 0-2"));

        QCOMPARE(save_settings(password_), 0);
        const QByteArray written = folder.read(file_name);
        QVERIFY(written.contains('"' + first_read.toLatin1() + '"'));
        QVERIFY(written.contains('"' + second_read.toLatin1() + '"'));
        QVERIFY(!is_utf8_text(written));
        QVERIFY(!QFile::exists(folder.file(file_name + QStringLiteral(".damaged"))));
        Settings again = default_settings();
        QCOMPARE(read_settings_file(folder.file(file_name), again), 0);
        QCOMPARE(again.activity_fame, settings_store().values().activity_fame);
    }

    // ---- things that are not files ----

    void things_that_are_not_files_are_refused_at_once_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("error");
        QTest::newRow("a named pipe") << "fifo" << 68;
        QTest::newRow("a socket") << "socket" << 68;
        QTest::newRow("a link to a device") << "device" << 68;
        QTest::newRow("a folder") << "folder" << 75;
        QTest::newRow("a link to nothing") << "dangling" << 53;
    }
    void things_that_are_not_files_are_refused_at_once()
    {
        QFETCH(QString, kind);
        QFETCH(int, error);
        TempProgramFolder folder;
        folder.make_current();
        const QString path = folder.file(file_name);
        const QByteArray native = QFile::encodeName(path);
        int socket_fd = -1;
        if (kind == QLatin1String("fifo")) {
            QCOMPARE(::mkfifo(native.constData(), 0644), 0);
        } else if (kind == QLatin1String("socket")) {
            socket_fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            qstrncpy(address.sun_path, native.constData(), sizeof address.sun_path);
            QCOMPARE(::bind(socket_fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        } else if (kind == QLatin1String("device")) {
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(QDir(folder.path()).mkdir(file_name));
        } else {
            QVERIFY(QFile::link(folder.file(QStringLiteral("gone")), path));
        }
        // A pipe without a writer, or a device without end, would hold the read for ever.
        const SettingsLoad load = load_settings();
        QCOMPARE(load.error, error);
        QVERIFY(load.kept.path.isEmpty());
        QCOMPARE(load.kept.error, 0);
        QCOMPARE(settings_store().values(), [] {
            Settings d = default_settings();
            bring_into_range(d);
            return d;
        }());
        if (kind != QLatin1String("dangling")) {
            // Never replaced by the end of the run either.
            QCOMPARE(save_settings(password_), error);
            QCOMPARE(QFileInfo(path).isFile(), false);
        }
        if (kind == QLatin1String("fifo"))
            QVERIFY(is_fifo(path));
        if (socket_fd >= 0)
            ::close(socket_fd);
    }

    // ---- a replaced file keeps its owner and permissions ----

    void a_replaced_file_keeps_its_permissions_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("0644") << 0644;
        QTest::newRow("0600") << 0600;
        QTest::newRow("0640") << 0640;
        QTest::newRow("0444, as root") << 0444;
        QTest::newRow("0000, as root") << 0000;
    }
    void a_replaced_file_keeps_its_permissions()
    {
        QFETCH(int, mode);
        TempProgramFolder folder;
        const QString path = folder.file(file_name);
        folder.write(file_name, lived_in_file());
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode_t(mode)), 0);
        const bool may_write = (mode & 0200) || ::geteuid() == 0;
        QCOMPARE(write_file_atomically(path, "new"), may_write ? 0 : 70);
        QCOMPARE(identity(path).mode, unsigned(mode));
        QCOMPARE(test::read_file(path), may_write ? QByteArray("new") : lived_in_file());
    }

    void a_replaced_file_keeps_its_owner()
    {
        SQ_REQUIRE_SERVICE(::geteuid() == 0, "only root can give a file to another user");
        TempProgramFolder folder;
        const QString path = folder.file(file_name);
        folder.write(file_name, lived_in_file());
        QCOMPARE(::chown(QFile::encodeName(path).constData(), 65534, 65534), 0);
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0640), 0);
        QCOMPARE(write_file_atomically(path, "new"), 0);
        const FileIdentity after = identity(path);
        QCOMPARE(after.owner, 65534u);
        QCOMPARE(after.group, 65534u);
        QCOMPARE(after.mode, 0640u);
    }

    void a_new_file_gets_the_usual_permissions()
    {
        TempProgramFolder folder;
        const mode_t mask = ::umask(022);
        QCOMPARE(write_file_atomically(folder.file(file_name), "new"), 0);
        ::umask(mask);
        QCOMPARE(identity(folder.file(file_name)).mode, 0644u);
    }

    // A settings file that is a link to a file elsewhere stays a link.
    void a_link_is_followed_and_kept()
    {
        TempProgramFolder folder;
        folder.write(QStringLiteral("elsewhere.set"), "old");
        QVERIFY(QFile::link(folder.file(QStringLiteral("elsewhere.set")), folder.file(file_name)));
        QCOMPARE(write_file_atomically(folder.file(file_name), "new"), 0);
        QVERIFY(QFileInfo(folder.file(file_name)).isSymLink());
        QCOMPARE(folder.read(QStringLiteral("elsewhere.set")), QByteArray("new"));
    }

    // ---- a file the user may not read ----

    // Root reads any file, so as root the checks run as the user "nobody" in a process of
    // their own.
    void an_unreadable_file_is_reported_and_left_alone()
    {
        TempProgramFolder folder;
        folder.write(file_name, lived_in_file());
        const QByteArray path = QFile::encodeName(folder.file(file_name));
        if (::geteuid() == 0) {
            QCOMPARE(::chmod(path.constData(), 0), 0);
            const test::NobodyOutcome outcome = test::run_child_checks_as_nobody(
                folder.path(), {file_name}, folder_variable,
                "PASS   : TestDamagedSettingsAsUser::unreadable_file");
            QVERIFY2(outcome.passed, qPrintable(outcome.child.output));
        } else {
            QCOMPARE(::chmod(path.constData(), 0), 0);
            TestDamagedSettingsAsUser::check_unreadable_file(folder.path());
        }
        QCOMPARE(::chmod(path.constData(), 0644), 0);
        QCOMPARE(folder.read(file_name), lived_in_file());
    }

    // ---- disks that are full or read-only ----

    void a_full_disk_keeps_the_old_file_whole()
    {
        test::SmallFileSystem disk;
        SQ_REQUIRE_SERVICE(disk.problem().isEmpty(), qPrintable(disk.problem()));
        const QString path = disk.file(file_name);
        QCOMPARE(write_file_atomically(path, lived_in_file()), 0);
        QVERIFY(disk.fill_up());
        Settings changed = lived_in_settings();
        changed.user_level = 7;
        QCOMPARE(write_settings_file(path, changed), 61);
        QCOMPARE(test::read_file(path), lived_in_file());
        QCOMPARE(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList({QStringLiteral(".filler"), file_name}));
    }

    void a_read_only_disk_is_reported_and_left_alone()
    {
        test::SmallFileSystem disk;
        SQ_REQUIRE_SERVICE(disk.problem().isEmpty(), qPrintable(disk.problem()));
        const QString path = disk.file(file_name);
        const QByteArray damaged = replaced(lived_in_file(), " 880 ", " 40000 ");
        QCOMPARE(write_file_atomically(path, damaged), 0);
        QVERIFY(disk.make_read_only());
        const QString previous = program_folder();
        set_program_folder(disk.path());
        const SettingsLoad load = load_settings();
        set_program_folder(previous);
        QCOMPARE(load.error, 6);
        QCOMPARE(load.kept.error, 70);
        QCOMPARE(write_settings_file(path, lived_in_settings()), 70);
        QCOMPARE(test::read_file(path), damaged);
    }
};

SQ_TEST_MAIN_WITH_CHILD(QCoreApplication, TestDamagedSettings, TestDamagedSettingsAsUser)
#include "test_damaged_settings.moc"
