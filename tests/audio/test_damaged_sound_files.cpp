// Voices, tunes and recordings that are damaged, or that are not files at all: each is
// refused at once and stays silent, and nothing waits on a pipe or a device.

#include "audio/fluid_tune_renderer.h"
#include "audio/wave_file_reader.h"
#include "audio/recording_file.h"
#include "audio/wave_file_writer.h"
#include "support/required_service.h"
#include "support/small_file_system.h"
#include "support/temp_program_folder.h"

#include <QAudioFormat>
#include <QFile>
#include <QtTest>

#include <sys/stat.h>

using namespace sq;
using sq::test::TempProgramFolder;

namespace {

// A real voice's first bytes: its header says more sound follows than there is.
QByteArray cut_voice()
{
    return test::read_file(test::asset_path(QStringLiteral("KERECT0.WAV"))).left(200);
}

QByteArray cut_tune()
{
    return test::read_file(test::asset_path(QStringLiteral("report.mid"))).left(30);
}

QByteArray random_bytes()
{
    QByteArray bytes;
    for (int i = 0; i < 4096; ++i)
        bytes.append(char((i * 131 + 7) % 256));
    return bytes;
}

// Makes what the case names at path: a file with bytes, a folder, a pipe or a device link.
void make(const QString& kind, const QString& path, const QByteArray& bytes)
{
    if (kind == QLatin1String("folder")) {
        QDir().mkpath(path);
    } else if (kind == QLatin1String("pipe")) {
        ::mkfifo(QFile::encodeName(path).constData(), 0644);
    } else if (kind == QLatin1String("device")) {
        QFile::link(QStringLiteral("/dev/zero"), path);
    } else if (kind == QLatin1String("file")) {
        QFile out(path);
        if (out.open(QIODevice::WriteOnly))
            out.write(bytes);
    }
}

void add_damage_rows(const QByteArray& cut)
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("missing") << "none" << QByteArray();
    QTest::newRow("empty") << "file" << QByteArray("");
    QTest::newRow("cut short") << "file" << cut;
    QTest::newRow("random bytes") << "file" << random_bytes();
    QTest::newRow("a folder in its place") << "folder" << QByteArray();
    QTest::newRow("a pipe in its place") << "pipe" << QByteArray();
    QTest::newRow("a device in its place") << "device" << QByteArray();
}

} // namespace

class TestDamagedSoundFiles : public QObject {
    Q_OBJECT
private slots:
    void a_damaged_voice_stays_silent_data() { add_damage_rows(cut_voice()); }
    void a_damaged_voice_stays_silent()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, bytes);
        TempProgramFolder folder;
        const QString path = folder.file(QStringLiteral("Wave Files/KERECT3.WAV"));
        QDir().mkpath(folder.file(QStringLiteral("Wave Files")));
        make(kind, path, bytes);
        WaveFileReader reader;
        if (QLatin1String(QTest::currentDataTag()) == QLatin1String("cut short")
            && reader.open(path)) {
            // Its header promises more than there is: what is there plays, then it ends.
            QByteArray buffer(1 << 16, 0);
            qint64 total = 0;
            for (qint64 got = 1; got > 0; total += got)
                got = reader.read(buffer.data(), buffer.size());
            QVERIFY(total <= bytes.size());
            return;
        }
        QVERIFY(!reader.open(path));
        QVERIFY(!reader.is_open());
    }

    void a_damaged_tune_stays_silent_data() { add_damage_rows(cut_tune()); }
    void a_damaged_tune_stays_silent()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, bytes);
        TempProgramFolder folder;
        const QString path = folder.file(QStringLiteral("report.mid"));
        make(kind, path, bytes);
        FluidTuneRenderer renderer;
        QVERIFY(!renderer.load(path));
    }

    // The shipped ones still play, read through the same checks.
    void whole_voices_and_tunes_still_open()
    {
        WaveFileReader reader;
        QVERIFY(reader.open(test::asset_path(QStringLiteral("KERECT0.WAV"))));
        QVERIFY(reader.length_ms() > 100);
        FluidTuneRenderer renderer;
        QVERIFY(renderer.load(test::asset_path(QStringLiteral("report.mid"))));
    }

    // A recording that a full disk cuts short is not written at all, so that it can never take
    // the place of an earlier recording that plays whole.
    void a_recording_cut_short_by_a_full_disk_is_not_kept()
    {
        test::SmallFileSystem disk(64 * 1024);
        SQ_REQUIRE_SERVICE(disk.problem().isEmpty(), qPrintable(disk.problem()));
        QAudioFormat format;
        format.setSampleRate(22050);
        format.setChannelCount(1);
        format.setSampleFormat(QAudioFormat::Int16);
        const QByteArray two_seconds(22050 * 2 * 2, '\x10');
        const QString target = disk.file(QStringLiteral("KERECT0.WAV"));
        QVERIFY(write_wave_file(target, format, QByteArray(2000, '\x10')));
        QVERIFY(disk.fill_up());
        const QString recording = recording_file_for(target);
        QVERIFY(!write_wave_file(recording, format, two_seconds));
        QVERIFY(!QFile::exists(recording));
        QVERIFY(!put_recording_in_place(recording, target));
        WaveFileReader reader;
        QVERIFY(reader.open(target)); // the earlier recording, whole
    }
};

QTEST_GUILESS_MAIN(TestDamagedSoundFiles)
#include "test_damaged_sound_files.moc"
