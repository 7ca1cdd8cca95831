// The settings store: every change stays in its range and reaches the file soon after, a
// burst of changes is written once, nothing is written while a run holds the saves, and a
// write that fails is told once.

#include "core/settings_file.h"
#include "core/settings_store.h"
#include "support/temp_program_folder.h"
#include "support/test_times.h"

#include <QSignalSpy>
#include <QtTest>

#include <sys/stat.h>

using namespace sq;
using sq::test::TempProgramFolder;

namespace {

const QString file_name = QString::fromLatin1(settings_file_name);

Settings file_settings(const TempProgramFolder& folder)
{
    Settings read = default_settings();
    const int error = read_settings_file(folder.file(file_name), read);
    return error == 0 ? read : Settings{};
}

qint64 change_time_ns(const QString& path)
{
    struct stat status { };
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return -1;
    return qint64(status.st_ctim.tv_sec) * 1000000000 + status.st_ctim.tv_nsec;
}

} // namespace

class TestSettingsStore : public QObject {
    Q_OBJECT
private slots:
    void setters_keep_values_in_their_ranges_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("kept");
        // field: 0 flight speed, 1 question count, 2 user level, 3 sign option,
        // 4 game operation, 5 Duru Vevodudi speed, 6 extra numbers, 7 flash seconds
        QTest::newRow("flight speed below") << 0 << 0 << 5;
        QTest::newRow("flight speed above") << 0 << 999 << 150;
        QTest::newRow("question count 1") << 1 << 1 << 5;
        QTest::newRow("question count inside") << 1 << 30 << 30;
        QTest::newRow("level 0") << 2 << 0 << 1;
        QTest::newRow("level 9") << 2 << 9 << 7;
        QTest::newRow("sign option unknown") << 3 << 7 << 0;
        QTest::newRow("game operation unknown") << 4 << -1 << 2;
        QTest::newRow("Duru Vevodudi speed 0") << 5 << 0 << 10;
        QTest::newRow("extra numbers too many") << 6 << 40 << 8;
        QTest::newRow("flash seconds down from 1") << 7 << 0 << 1;
    }
    void setters_keep_values_in_their_ranges()
    {
        QFETCH(int, field);
        QFETCH(int, value);
        QFETCH(int, kept);
        Settings s = default_settings();
        SettingsStore store(s);
        using Setter = void (SettingsStore::*)(int);
        const Setter setters[] = {
            &SettingsStore::set_flight_speed,   &SettingsStore::set_question_count,
            &SettingsStore::set_user_level,     &SettingsStore::set_sign_option,
            &SettingsStore::set_game_operation, &SettingsStore::set_duru_vevodudi_speed,
            &SettingsStore::set_extra_numbers,  &SettingsStore::set_game_flash_seconds};
        const Integer Settings::*fields[] = {
            &Settings::flight_speed,  &Settings::question_count,    &Settings::user_level,
            &Settings::sign_option,   &Settings::game_operation,    &Settings::duru_vevodudi_speed,
            &Settings::extra_numbers, &Settings::game_flash_seconds};
        (store.*setters[field])(value);
        QCOMPARE(int(store.values().*fields[field]), kept);
    }

    // Flags keep the file's -1 for true, check values 1.
    void flags_and_checks_take_the_files_values()
    {
        Settings s = default_settings();
        SettingsStore store(s);
        store.set_sound_on(false);
        store.set_adult_mode(true);
        store.set_protect_data_log(true);
        QVERIFY(!store.values().sound_on);
        QVERIFY(store.values().adult_mode);
        QVERIFY(store.values().protect_data_log);
    }

    // A burst of changes is written once, shortly after; nothing is written for a value set
    // to what it was.
    void a_burst_of_changes_is_written_once()
    {
        TempProgramFolder folder;
        Settings s = default_settings();
        SettingsStore store(s);
        store.set_file_path(folder.file(file_name));
        QSignalSpy changes(&store, &SettingsStore::changed);

        store.set_question_count(s.question_count);
        QCOMPARE(changes.count(), 0);
        QVERIFY(!store.save_pending());

        for (int speed = 10; speed <= 60; speed += 10)
            store.set_flight_speed(speed);
        QCOMPARE(changes.count(), 6);
        QVERIFY(store.save_pending());
        QVERIFY(!QFile::exists(folder.file(file_name)));
        QTRY_VERIFY(!store.save_pending());
        const qint64 written = change_time_ns(folder.file(file_name));
        QCOMPARE(file_settings(folder).flight_speed, Integer(60));
        // Nothing more is written without a change (not a condition: the time a write would take).
        QTest::qWait(test::scaled_ms(SettingsStore::coalesce_ms * 2));
        QCOMPARE(change_time_ns(folder.file(file_name)), written);
    }

    void save_now_writes_at_once_and_the_file_reads_back()
    {
        TempProgramFolder folder;
        Settings s = default_settings();
        SettingsStore store(s);
        store.set_file_path(folder.file(file_name));
        FameTable hall{};
        hall[0] = {QStringLiteral("ANNA"), 912, QStringLiteral("L3 Q20")};
        store.set_fame_table(1, hall);
        store.set_log_viewer_command(QStringLiteral("mousepad"));
        QCOMPARE(store.save_now(), 0);
        QVERIFY(!store.save_pending());
        QCOMPARE(file_settings(folder), store.values());
        QCOMPARE(file_settings(folder).riri_dove_fame[0].name, QStringLiteral("ANNA"));
    }

    // While a run holds the saves nothing touches the disk; the change is written as the
    // last hold goes.
    void holds_keep_the_disk_out_of_a_run()
    {
        TempProgramFolder folder;
        Settings s = default_settings();
        SettingsStore store(s);
        store.set_file_path(folder.file(file_name));
        {
            SettingsStore::Hold run(store);
            {
                SettingsStore::Hold inner(store);
                store.set_extra_numbers(5);
                // Not a condition: the holds outlast the time after which a save would be written.
                QTest::qWait(test::scaled_ms(SettingsStore::coalesce_ms * 2));
            }
            QVERIFY(store.save_pending());
            QVERIFY(!QFile::exists(folder.file(file_name)));
        }
        QVERIFY(!store.save_pending());
        QCOMPARE(file_settings(folder).extra_numbers, Integer(5));
    }

    // A write that fails is told once, stays pending and is tried again; the next success
    // ends the failure, so a new one is told again.
    void a_failed_write_is_told_once_and_tried_again()
    {
        TempProgramFolder folder;
        Settings s = default_settings();
        SettingsStore store(s);
        const QString path = folder.file(file_name);
        store.set_file_path(path);
        QSignalSpy failures(&store, &SettingsStore::save_failed);
        QVERIFY(QDir(folder.path()).mkdir(file_name)); // a folder where the file belongs

        store.set_user_level(4);
        QCOMPARE(store.save_now(), 75);
        store.set_user_level(5);
        QCOMPARE(store.save_now(), 75);
        QCOMPARE(failures.count(), 1);
        QCOMPARE(failures.at(0).at(0).toInt(), 75);
        QVERIFY(store.save_pending());

        QVERIFY(QDir(folder.path()).rmdir(file_name));
        QCOMPARE(store.save_now(), 0);
        QCOMPARE(file_settings(folder).user_level, Integer(5));
        QVERIFY(QFile::remove(path));
        QVERIFY(QDir(folder.path()).mkdir(file_name));
        store.set_user_level(6);
        QCOMPARE(store.save_now(), 75);
        QCOMPARE(failures.count(), 2);
    }

    // Without a file (before the program folder is known) changes stay in memory.
    void without_a_file_changes_stay_in_memory()
    {
        Settings s = default_settings();
        SettingsStore store(s);
        store.set_voices_on(false);
        QCOMPARE(store.save_now(), 0);
        QVERIFY(!store.values().voices_on);
    }
};

QTEST_GUILESS_MAIN(TestSettingsStore)
#include "test_settings_store.moc"
