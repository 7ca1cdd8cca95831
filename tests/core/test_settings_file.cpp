/*
 * Checks that settings turn into the expected file bytes and come back unchanged, and what is kept
 * when a file is short, wrong or cannot be written. One known set of values is compared with a
 * hand-made file in both directions. Some tests pass a path and read into a local Settings; others
 * make a temporary folder current and call load_settings, which leaves its result in the shared
 * settings_store. Reads and writes report 0 for success or an error number. As root, the
 * unwritable folder test runs a second test class in a child process.
 */
#include "core/password_codec.h"
#include "core/settings_file.h"
#include "core/settings_store.h"
#include "support/child_process_test.h"
#include "support/temp_program_folder.h"

#include <QtTest>
#include <sys/resource.h>
#include <csignal>
#include <unistd.h>

using namespace sq;
using sq::test::TempProgramFolder;

namespace {

constexpr char folder_variable[] = "SKYQUILL_TEST_FOLDER";

// The settings that the hand-made fixture full.set holds.
Settings fixture_settings()
{
    // These values and full.set have to change together, since the two are compared byte for byte.
    // Fame rows not assigned here are empty rows in the fixture.
    Settings s;
    s.flight_speed = 40;
    s.question_count = 20;
    s.user_level = 3;
    s.sign_option = 2;
    s.game_flash_seconds = 3;
    s.sound_on = true;
    s.voices_on = false;
    s.duru_vevodudi_speed = 250;
    s.adult_mode = true;
    s.reserved_code_text = QStringLiteral("ABC");
    s.game_operation = 5;
    s.game_view_mode = 2;
    s.extra_numbers = 4;
    s.graphics_set = 1;
    s.allow_full_name_entries = true;
    s.reserved_code_flag = 7;
    s.default_wave_files = true;
    s.protect_wave_file_usage = true;
    s.log_viewer_option = 1;
    s.log_viewer_command = QStringLiteral("/usr/bin/mousepad");
    s.data_log_option = 1;
    s.protect_worksheet = false;
    s.protect_options_setup = true;
    s.protect_data_log = true;
    s.password_codes = encode_password(QStringLiteral("ABCDEFGHIJKL"));
    s.activity_fame[0] = {QStringLiteral("ANNA"), 812, QStringLiteral("L3 Q20")};
    // The 12 letters and their two quotes fill a 14-column zone exactly. The negative score puts a
    // sign where other numbers have a blank.
    s.riri_dove_fame[0] = {QStringLiteral("ABCDEFGHIJKL"), -5, QStringLiteral("L7 Q50")};
    s.activity_fame[1] = {QStringLiteral("Maximilian Alexander Bold"), 999,
                          QStringLiteral("L1 Q5")};
    return s;
}

// The same items with single commas between them instead of zone steps.
QByteArray comma_separated(const Settings& s)
{
    auto num = [](int v) { return QByteArray::number(v); };
    // A yes is -1 here. Some yes-or-no items below go through num instead, which gives 1 for true,
    // so the choice of helper matters for each item.
    auto flag = [](bool on) { return QByteArray(on ? "-1" : "0"); };
    auto txt = [](const QString& t) { return '"' + t.toLatin1() + '"'; };
    // The order is the file's item order. The two literal zeros, the 9th and 11th items, belong to
    // no field of Settings, but without them the items that follow would be read into the wrong
    // fields.
    QByteArrayList line2{num(s.flight_speed),
                         num(s.question_count),
                         num(s.user_level),
                         num(s.sign_option),
                         num(s.game_flash_seconds),
                         flag(s.sound_on),
                         flag(s.voices_on),
                         num(s.duru_vevodudi_speed),
                         "0",
                         flag(s.adult_mode),
                         "0",
                         txt(s.reserved_code_text),
                         num(s.game_operation),
                         num(s.game_view_mode),
                         num(s.extra_numbers),
                         num(s.graphics_set),
                         num(s.allow_full_name_entries),
                         num(s.reserved_code_flag),
                         flag(s.default_wave_files),
                         num(s.protect_wave_file_usage),
                         num(s.log_viewer_option),
                         txt(s.log_viewer_command),
                         num(s.data_log_option),
                         num(s.protect_worksheet),
                         num(s.protect_options_setup),
                         num(s.protect_data_log)};
    QByteArray out = "\"\"\r\n" + line2.join(',') + "\r\n";
    QByteArrayList codes;
    for (Integer c : s.password_codes)
        codes << num(c);
    // A comma and no line break, because the first fame row continues on the line of the password
    // codes.
    out += codes.join(',') + ',';
    // The tables are interleaved: row 0 of tables 0, 1 and 2, then row 1 of each. The fixture
    // gives ANNA, ABCDEFGHIJKL, an empty row, then Maximilian Alexander Bold.
    for (int row = 0; row < fame_row_count; ++row)
        for (int type = 0; type < 3; ++type) {
            const FameRow& f = s.fame_table(type)[static_cast<size_t>(row)];
            out += txt(f.name) + ',' + num(f.score) + ',' + txt(f.level_tag) + "\r\n";
        }
    return out;
}

} // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data fills the table for
// the slot of the same name without it, which then runs once per row.
class TestSettingsFile : public QObject {
    Q_OBJECT
private slots:
    void writes_the_exact_layout()
    {
        // full.set was laid out by hand: zone columns, a line 2 text that spans a zone,
        // a 12-character password running on into the first row at column 169, a name
        // that ends exactly on a zone boundary (a whole zone of blanks follows), a 25-character name and empty rows.
        const QByteArray expected =
            test::read_file(test::fixture_path(QStringLiteral("core"), QStringLiteral("full.set")));
        QVERIFY(!expected.isEmpty());
        QCOMPARE(format_settings(fixture_settings()), expected);
        const QList<QByteArray> lines = expected.split('\n');
        QCOMPARE(lines.size(), 33); // 32 lines and the empty rest after the last CR LF
        // Each of the 12 password codes takes a 14-column zone, and 12 * 14 = 168, so the first
        // name starts at index 168, counted from 0.
        QCOMPARE(lines[2].indexOf("\"ANNA\""), 168);
        // An empty row of the third table. The empty text fills the first zone, the number starts
        // at index 14 with a blank for its sign, so the 0 is at index 15, and the last text starts
        // at 2 * 14 = 28.
        QCOMPARE(lines[4], QByteArray("\"\"             0            \"\"\r"));
    }

    void reads_the_layout_back()
    {
        Settings read = default_settings();
        QCOMPARE(read_settings_file(
                     test::fixture_path(QStringLiteral("core"), QStringLiteral("full.set")), read),
                 0);
        QCOMPARE(read, fixture_settings());
        QCOMPARE(decode_password(read.password_codes), QStringLiteral("ABCDEFGHIJKL"));
    }

    void round_trip_keeps_every_field()
    {
        TempProgramFolder folder;
        Settings written = fixture_settings();
        // Blanks and commas separate unquoted items, so this text comes back whole only if its
        // quotes are respected.
        written.reserved_code_text = QStringLiteral("x y,z");
        written.reserved_code_flag = -32768;
        written.password_codes = encode_password(QStringLiteral("ZOO"));
        // Each row gets its own content, so a swapped row or table shows. Table 1, row 8 gets
        // "N1-8 é", 8 * 100 - 1 = 799 and "L2 Q13".
        for (int type = 0; type < 3; ++type)
            for (int row = 0; row < fame_row_count; ++row)
                written.fame_table(type)[static_cast<size_t>(row)] = {
                    QStringLiteral("N%1-%2 é").arg(type).arg(row), Integer(row * 100 - type),
                    QStringLiteral("L%1 Q%2").arg(row % 7 + 1).arg(5 + row)};
        QCOMPARE(write_settings_file(folder.file(QStringLiteral("skyqil.set")), written), 0);
        Settings read;
        QCOMPARE(read_settings_file(folder.file(QStringLiteral("skyqil.set")), read), 0);
        QCOMPARE(read, written);
        // Two lines at the top plus one for each of the 30 fame rows; the password codes add none,
        // as they share the first row's line.
        QCOMPARE(folder.read(QStringLiteral("skyqil.set")).count("\r\n"), 32);
    }

    void commas_read_like_zone_steps()
    {
        TempProgramFolder folder;
        // Same items in the same order but without the columns, so the reader has to go by
        // separators and not by positions.
        folder.write(QStringLiteral("commas.set"), comma_separated(fixture_settings()));
        Settings read;
        QCOMPARE(read_settings_file(folder.file(QStringLiteral("commas.set")), read), 0);
        QCOMPARE(read, fixture_settings());
    }

    void read_errors_keep_what_was_read_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<int>("error");
        QTest::addColumn<int>("flight_speed");
        QTest::addColumn<int>("question_count");
        QTest::addColumn<int>("user_level");
        QTest::addColumn<QString>("password");

        const QByteArray full =
            test::read_file(test::fixture_path(QStringLiteral("core"), QStringLiteral("full.set")));
        const QByteArray two_lines = full.left(full.indexOf("\r\n", full.indexOf("\r\n") + 2) + 2);
        const Settings d = default_settings();
        QTest::newRow("ends after line 2: options kept, no password")
            << two_lines << 62 << 40 << 20 << 3 << QString();
        // The closing quote is missing, so the data runs out inside the 12th item; the numbers
        // before it stay.
        QTest::newRow("ends inside a quoted item")
            << QByteArray("\"\"\r\n 40 , 20 , 3 , 2 , 3 , -1 , 0 , 250 , 0 , -1 , 0 , \"AB") << 62
            << 40 << 20 << 3 << QString();
        QTest::newRow("empty file") << QByteArray() << 62 << int(d.flight_speed)
                                    << int(d.question_count) << int(d.user_level) << QString();
        QTest::newRow("third item not a number")
            << QByteArray("\"\"\r\n 40  20  three  2\r\n") << 13 << 40 << 20 << int(d.user_level)
            << QString();
        QTest::newRow("quoted text where a number belongs")
            << QByteArray("\"\"\r\n 40 \"20\"\r\n") << 13 << 40 << int(d.question_count)
            << int(d.user_level) << QString();
        // 40000 is above 32767, so the item keeps its default, but the 3 after it is still taken.
        // The file then ends early, yet the error stays 6 and does not become 62.
        QTest::newRow("second item too big for 16 bits, the third still read")
            << QByteArray("\"\"\r\n 40  40000  3\r\n") << 6 << 40 << int(d.question_count) << 3
            << QString();
        QTest::newRow("first item far too big")
            << QByteArray("\"\"\r\n 99999999999999999999999 \r\n") << 6 << int(d.flight_speed)
            << int(d.question_count) << int(d.user_level) << QString();
    }
    void read_errors_keep_what_was_read()
    {
        QFETCH(QByteArray, contents);
        QFETCH(int, error);
        QFETCH(int, flight_speed);
        QFETCH(int, question_count);
        QFETCH(int, user_level);
        QFETCH(QString, password);
        TempProgramFolder folder;
        // load_settings takes no path, so the folder has to be current and the file in place
        // before the call.
        folder.make_current();
        folder.write(QStringLiteral("skyqil.set"), contents);
        // The shared store outlives each row of the table, so the load also has to replace what an
        // earlier row left there.
        QCOMPARE(load_settings().error, error);
        QCOMPARE(int(settings_store().values().flight_speed), flight_speed);
        QCOMPARE(int(settings_store().values().question_count), question_count);
        QCOMPARE(int(settings_store().values().user_level), user_level);
        QCOMPARE(decode_password(settings_store().values().password_codes), password);
        for (int type = 0; type < 3; ++type)
            for (const FameRow& row : settings_store().values().fame_table(type))
                QCOMPARE(row, FameRow{});
    }

    void missing_file_gives_53_and_the_defaults()
    {
        TempProgramFolder folder;
        folder.make_current();
        QCOMPARE(load_settings().error, 53);
        QCOMPARE(settings_store().values(), default_settings());
        // At the end of that run a complete file is written.
        QCOMPARE(save_settings(QString()), 0);
        Settings read;
        QCOMPARE(read_settings_file(folder.file(QStringLiteral("skyqil.set")), read), 0);
        QCOMPARE(read, default_settings());
    }

    void a_folder_in_place_of_the_file_is_an_error()
    {
        TempProgramFolder folder;
        // Something of this name exists but cannot be opened as a file, which gives 75 and not the
        // 53 of a missing file.
        QDir(folder.path()).mkdir(QStringLiteral("skyqil.set"));
        Settings s;
        QCOMPARE(read_settings_file(folder.file(QStringLiteral("skyqil.set")), s), 75);
        QCOMPARE(write_settings_file(folder.file(QStringLiteral("skyqil.set")), s), 75);
    }

    void values_that_would_upset_the_program_are_brought_into_range_data()
    {
        // The rows test these limits: flight speed 5 to 150, question count 5 to 50, user level 1
        // to 7, Duru Vevodudi speed 10 to 5000. A value beyond a limit moves to that limit, so
        // 9000 becomes 5000 and -3 becomes 10.
        QTest::addColumn<QByteArray>("line2");
        QTest::addColumn<int>("flight_speed");
        QTest::addColumn<int>("question_count");
        QTest::addColumn<int>("user_level");
        QTest::addColumn<int>("duru_vevodudi_speed");
        QTest::addColumn<bool>("sound_on");
        // flight, count, level, sign, flash, sound, voices, Duru Vevodudi speed; a flag written
        // as 1 instead of -1 is still yes.
        QTest::newRow("zeros") << QByteArray("0,0,0,0,0,0,0,0") << 5 << 5 << 1 << 10 << false;
        QTest::newRow("one question")
            << QByteArray("10,1,2,0,3,-1,-1,100") << 10 << 5 << 2 << 100 << true;
        QTest::newRow("negative speed")
            << QByteArray("-40,10,9,0,3,1,-1,-3") << 5 << 10 << 7 << 10 << true;
        QTest::newRow("too large")
            << QByteArray("500,90,7,0,3,-1,-1,9000") << 150 << 50 << 7 << 5000 << true;
    }
    void values_that_would_upset_the_program_are_brought_into_range()
    {
        QFETCH(QByteArray, line2);
        QFETCH(int, flight_speed);
        QFETCH(int, question_count);
        QFETCH(int, user_level);
        QFETCH(int, duru_vevodudi_speed);
        QFETCH(bool, sound_on);
        TempProgramFolder folder;
        folder.make_current();
        folder.write(QStringLiteral("skyqil.set"), "\"\"\r\n" + line2 + "\r\n");
        // The line stops after 8 items, so each row gives the error for data that ends early; the
        // values read up to there are still brought into range.
        QCOMPARE(load_settings().error, 62);
        QCOMPARE(int(settings_store().values().flight_speed), flight_speed);
        QCOMPARE(int(settings_store().values().question_count), question_count);
        QCOMPARE(int(settings_store().values().user_level), user_level);
        QCOMPARE(int(settings_store().values().duru_vevodudi_speed), duru_vevodudi_speed);
        QCOMPARE(settings_store().values().sound_on, sound_on);
        // Written back as the file's flag.
        QVERIFY(format_settings(settings_store().values())
                    .split('\n')
                    .at(1)
                    .simplified()
                    .split(' ')
                    .at(5)
                == (sound_on ? "-1" : "0"));
    }

    void shipped_file_is_the_defaults()
    {
        Settings read;
        // A change to default_settings needs the same change in the shipped file, since both its
        // values and its exact bytes are compared.
        QCOMPARE(read_settings_file(test::asset_path(QStringLiteral("skyqil.set")), read), 0);
        QCOMPARE(read, default_settings());
        QCOMPARE(test::read_file(test::asset_path(QStringLiteral("skyqil.set"))),
                 format_settings(default_settings()));
    }

    void password_codes_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("non_zero_codes");
        QTest::newRow("empty") << QString() << 0;
        QTest::newRow("three") << QStringLiteral("CAT") << 3;
        QTest::newRow("twelve") << QStringLiteral("ABCDEFGHIJKL") << 12;
        QTest::newRow("Latin-1 and blanks") << QStringLiteral("ÄÖ Ü ÿ") << 6;
    }
    void password_codes()
    {
        QFETCH(QString, password);
        QFETCH(int, non_zero_codes);
        const PasswordCodes codes = encode_password(password);
        for (int i = 0; i < password_length; ++i) {
            // The characters' codes come first and zeros fill the rest: for CAT, places 0 to 2 are
            // non-zero and places 3 to 11 are 0.
            QCOMPARE(codes[size_t(i)] != 0, i < non_zero_codes);
            QVERIFY(codes[size_t(i)] >= 0);
        }
        QCOMPARE(decode_password(codes), password);
    }

    void every_character_code_fits_and_is_never_zero()
    {
        for (int c = 0; c <= 255; ++c) {
            // Worked out in long, so a multiplier or addend that is too large shows as a value
            // above 32767 instead of being cut to 16 bits. A 0 must not occur because it ends a
            // password; for character 0 the code is the addend alone.
            const long code = long(c) * password_multiplier + password_addend;
            QVERIFY(code >= 1 && code <= 32767);
        }
    }

    void hand_edited_codes_end_the_password()
    {
        PasswordCodes codes = encode_password(QStringLiteral("DOG"));
        codes[1] = 5; // stands for no character: ends it with a character no one can type
        // Returns a damage flag along with the text. The D is kept, the bad code becomes one
        // marker character, and the G behind it is dropped.
        const DecodedPassword decoded = decode_password_codes(codes);
        QVERIFY(decoded.damaged);
        QCOMPARE(decoded.password, QStringLiteral("D") + QChar(unreadable_password_character));
        codes = {};
        codes[1] = encode_password(QStringLiteral("X"))[0];
        QCOMPARE(decode_password(codes), QString()); // the first 0 ends it
    }

    void failed_write_keeps_the_old_file_whole()
    {
        // A file size limit makes the write fail part-way, for root too.
        TempProgramFolder folder;
        const QByteArray old_bytes = format_settings(default_settings());
        folder.write(QStringLiteral("skyqil.set"), old_bytes);
        // By default this signal ends the process when a write goes past the limit. With the
        // signal ignored, the write call fails with an error that the program can report.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit old_limit{};
        getrlimit(RLIMIT_FSIZE, &old_limit);
        rlimit small = old_limit;
        // Only the soft limit is lowered, since an ordinary user could not raise the hard limit
        // again. The fixture's 27 empty fame rows alone take 27 * 32 = 864 bytes, so the write
        // cannot fit into 512.
        small.rlim_cur = 512;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        const int error =
            write_settings_file(folder.file(QStringLiteral("skyqil.set")), fixture_settings());
        // Restored before the checks, because a failed QCOMPARE leaves the function at once and
        // the limit holds for the whole process, later tests included.
        setrlimit(RLIMIT_FSIZE, &old_limit);
        QCOMPARE(error, 61); // the size limit is a full disk to the program
        QCOMPARE(folder.read(QStringLiteral("skyqil.set")), old_bytes);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files),
                 QStringList{QStringLiteral("skyqil.set")});
    }

    // A folder the user may not write into; root may write anywhere, so as root the write is
    // tried by the unprivileged user "nobody" in a process of its own.
    void unwritable_folder_keeps_the_old_file_whole()
    {
        TempProgramFolder folder;
        const QByteArray old_bytes = format_settings(default_settings());
        folder.write(QStringLiteral("skyqil.set"), old_bytes);
        if (geteuid() == 0) {
            QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
            // The last text is the line Qt Test prints in the child for a passed test, so it has
            // to follow when the child class or its slot is renamed.
            const test::NobodyOutcome outcome = test::run_child_checks_as_nobody(
                folder.path(), {QStringLiteral("skyqil.set")}, folder_variable,
                "PASS   : TestSettingsWriteAsUser::unwritable_folder");
            QVERIFY2(outcome.passed, qPrintable(outcome.child.output));
        } else {
            QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
            QCOMPARE(
                write_settings_file(folder.file(QStringLiteral("skyqil.set")), fixture_settings()),
                70);
        }
        // Write permission comes back before the last checks, which leave the function if they
        // fail.
        QFile::setPermissions(folder.path(),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                  | QFileDevice::ExeOwner);
        QCOMPARE(folder.read(QStringLiteral("skyqil.set")), old_bytes);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files),
                 QStringList{QStringLiteral("skyqil.set")});
    }

    void error_texts()
    {
        QCOMPARE(settings_read_error_text(53), QStringLiteral("Settings File Read Error  53"));
        QCOMPARE(settings_write_error_text(70), QStringLiteral("Settings File Write Error  70"));
    }
};

// Run by unwritable_folder_keeps_the_old_file_whole as the user "nobody".
class TestSettingsWriteAsUser : public QObject {
    Q_OBJECT
private slots:
    void unwritable_folder()
    {
        // Set by the parent test. Without it the next check stops the test, which would otherwise
        // write to /skyqil.set.
        const QString folder = qEnvironmentVariable(folder_variable);
        QVERIFY(!folder.isEmpty());
        // Root may write anywhere, so as root the expected error would not come.
        QVERIFY(geteuid() != 0);
        QCOMPARE(write_settings_file(folder + QStringLiteral("/skyqil.set"), fixture_settings()),
                 70);
    }
};

SQ_TEST_MAIN_WITH_CHILD(QCoreApplication, TestSettingsFile, TestSettingsWriteAsUser)
#include "test_settings_file.moc"
