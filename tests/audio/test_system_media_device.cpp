#include "audio/recording_file.h"
#include "audio/system_media_device.h"
#include "audio/wave_file_writer.h"
#include "support/child_process_test.h"
#include "support/required_service.h"
#include "support/sound_fixtures.h"
#include "support/test_times.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <sndfile.h>

using namespace sq;

namespace {

// Long enough for any fixture to play out, with the device's own grace time and slack.
constexpr int end_wait_ms = 10000;

bool sound_output_available()
{
    return !QMediaDevices::defaultAudioOutput().isNull();
}

struct WaveHeader {
    bool readable = false;
    int format = 0;
    int sample_rate = 0;
    int channels = 0;
    qint64 frames = 0;
};

WaveHeader read_wave_header(const QString& path)
{
    WaveHeader header;
    SF_INFO info{};
    SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
    if (!file)
        return header;
    header.readable = true;
    header.format = info.format;
    header.sample_rate = info.samplerate;
    header.channels = info.channels;
    header.frames = info.frames;
    sf_close(file);
    return header;
}

} // namespace

Q_DECLARE_METATYPE(sq::MediaDeviceKind)

// The sound files every check plays, in a folder of the test's own.
class SoundFiles : public QObject {
    Q_OBJECT

protected:
    QTemporaryDir folder_;

    QString path(const QString& name) const { return folder_.filePath(name); }

    static QByteArray read_bytes(const QString& file_path)
    {
        QFile file(file_path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    void write_file(const QString& name, const QByteArray& bytes) const
    {
        QFile file(path(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // Plays a file and waits for its single done(); false when none came.
    static bool play_to_the_end(SystemMediaDevice& device, const QString& file)
    {
        device.set_file_name(file);
        device.open();
        device.play();
        QSignalSpy done(&device, &MediaDevice::done); // connected after play() on purpose
        if (!done.wait(end_wait_ms))
            return false;
        QTest::qWait(test::scaled_ms(200)); // not a condition: no second ending may follow
        return done.count() == 1;
    }

    void make_files()
    {
        QVERIFY(folder_.isValid());
        QVERIFY(test::write_tone_wave(path(QStringLiteral("tone.wav")), 0.6));
        QVERIFY(test::write_tone_wave(path(QStringLiteral("stereo.wav")), 0.4, 44100, 2));
        QVERIFY(test::write_tone_wave(path(QStringLiteral("long.wav")), 6.0));
        QVERIFY(test::write_tone_wave(path(QStringLiteral("very_long.wav")), 30.0));
        write_file(QStringLiteral("tune.mid"), test::midi_tune_bytes(2, 240));
        write_file(QStringLiteral("empty.wav"), {});
        write_file(QStringLiteral("empty.mid"), {});
        write_file(QStringLiteral("garbage.wav"),
                   QByteArray("this is not a sound file at all\n").repeated(20));
        write_file(QStringLiteral("garbage.mid"), QByteArray("MThd but not really").repeated(5));
        QVERIFY(test::write_tone_wave(path(QStringLiteral("silent.wav")), 0.0));
    }
};

class TestSystemMediaDevice : public SoundFiles {
    Q_OBJECT

    bool output_ = false;

private slots:
    void initTestCase()
    {
        make_files();
        output_ = sound_output_available();
        if (!output_) {
            if (test::running_in_ci())
                QFAIL("no sound server: the test services did not start one");
            qWarning("no sound server: only the never-blocks checks run");
        }
    }

    void plays_to_the_end_data()
    {
        QTest::addColumn<MediaDeviceKind>("kind");
        QTest::addColumn<QString>("file");
        QTest::addColumn<double>("tone_seconds"); // 0: a tune, which fades
        QTest::newRow("wave, mono") << MediaDeviceKind::wave_player << "tone.wav" << 0.6;
        QTest::newRow("wave, stereo 44.1 kHz")
            << MediaDeviceKind::wave_player << "stereo.wav" << 0.4;
        QTest::newRow("MIDI tune") << MediaDeviceKind::midi_player << "tune.mid" << 0.0;
        QTest::newRow("recorder plays back") << MediaDeviceKind::wave_recorder << "tone.wav" << 0.6;
    }
    void plays_to_the_end()
    {
        QFETCH(MediaDeviceKind, kind);
        QFETCH(QString, file);
        QFETCH(double, tone_seconds);
        SystemMediaDevice device(kind);
        // The end must come from the sound running out, never from the time limit.
        device.set_play_grace_ms(10 * end_wait_ms);
        test::OutputListener listener;
        const bool listening = output_ && listener.start();

        device.set_file_name(path(file));
        device.open();
        device.play();
        QCOMPARE(device.is_playing(), output_);
        QSignalSpy done(&device, &MediaDevice::done);
        QVERIFY(done.wait(end_wait_ms));
        QTest::qWait(test::scaled_ms(200)); // not a condition: no second ending may follow
        QCOMPARE(done.count(), 1);
        QVERIFY(!device.is_playing());
        QVERIFY(device.is_open()); // a player stays open after its file has ended

        const test::OutputListener::Heard heard = listener.stop();
        SQ_REQUIRE_SERVICE(listening, "no sound server to listen to");
        QVERIFY2(heard.peak > 1000,
                 qPrintable(QStringLiteral("loudest sample %1").arg(heard.peak)));
        // The whole tone came out, its end included: less than 0.05 s may be missing.
        if (tone_seconds > 0)
            QVERIFY2(heard.loud_seconds > tone_seconds - 0.05,
                     qPrintable(QStringLiteral("heard %1 s").arg(heard.loud_seconds)));
    }

    void unplayable_files_end_at_once_data()
    {
        QTest::addColumn<MediaDeviceKind>("kind");
        QTest::addColumn<QString>("file");
        const QList<std::pair<const char*, MediaDeviceKind>> kinds{
            {"wave", MediaDeviceKind::wave_player},
            {"MIDI", MediaDeviceKind::midi_player},
            {"recorder", MediaDeviceKind::wave_recorder}};
        for (const auto& [name, kind] : kinds) {
            const QString extension = kind == MediaDeviceKind::midi_player ? QStringLiteral("mid")
                                                                           : QStringLiteral("wav");
            QTest::addRow("%s, missing", name) << kind << QStringLiteral("missing.") + extension;
            QTest::addRow("%s, 0 bytes", name) << kind << QStringLiteral("empty.") + extension;
            QTest::addRow("%s, garbage", name) << kind << QStringLiteral("garbage.") + extension;
            QTest::addRow("%s, no name", name) << kind << QString();
        }
        QTest::newRow("wave, no samples") << MediaDeviceKind::wave_player << "silent.wav";
        QTest::newRow("MIDI player given a wave") << MediaDeviceKind::midi_player << "tone.wav";
        QTest::newRow("wave player given a tune") << MediaDeviceKind::wave_player << "tune.mid";
    }
    void unplayable_files_end_at_once()
    {
        QFETCH(MediaDeviceKind, kind);
        QFETCH(QString, file);
        SystemMediaDevice device(kind);
        device.set_file_name(file.isEmpty() ? QString() : path(file));
        device.open();
        QVERIFY(device.is_open());
        device.play();
        QVERIFY(!device.is_playing());
        QSignalSpy done(&device, &MediaDevice::done);
        QCOMPARE(done.count(), 0); // never from inside play()
        QVERIFY(done.wait(2000));
        QCOMPARE(done.count(), 1);
    }

    void play_without_open_still_ends()
    {
        SystemMediaDevice device(MediaDeviceKind::wave_player);
        device.set_file_name(path(QStringLiteral("tone.wav")));
        device.play();
        QSignalSpy done(&device, &MediaDevice::done);
        QVERIFY(done.wait(2000));
        QVERIFY(!device.is_open());
    }

    void stop_ends_the_play()
    {
        SystemMediaDevice device(MediaDeviceKind::wave_player);
        device.set_file_name(path(QStringLiteral("long.wav")));
        device.open();
        device.play();
        QSignalSpy done(&device, &MediaDevice::done);
        device.stop();
        QVERIFY(!device.is_playing());
        QVERIFY(done.wait(2000));
        QTest::qWait(test::scaled_ms(200)); // not a condition: no second ending may follow
        QCOMPARE(done.count(), 1);
        QVERIFY(device.is_open());
    }

    void time_limit_ends_a_play_that_runs_on()
    {
        SQ_REQUIRE_SERVICE(output_, "without a sound server every play ends at once");
        SystemMediaDevice device(MediaDeviceKind::wave_player);
        // A limit half a second into a thirty-second file stands for a play that hangs.
        device.set_play_grace_ms(-29500);
        device.set_file_name(path(QStringLiteral("very_long.wav")));
        device.open();
        device.play();
        QVERIFY(device.is_playing());
        QSignalSpy done(&device, &MediaDevice::done);
        QVERIFY(done.wait(end_wait_ms));
        QVERIFY(!device.is_playing());
        QTest::qWait(test::scaled_ms(200)); // not a condition: no second ending may follow
        QCOMPARE(done.count(), 1);
    }

    void close_cuts_off_without_an_ending()
    {
        SystemMediaDevice device(MediaDeviceKind::wave_player);
        QSignalSpy done(&device, &MediaDevice::done);
        device.set_file_name(path(QStringLiteral("missing.wav")));
        device.open();
        device.play();  // its ending is on the way
        device.close(); // and is dropped with the play
        QVERIFY(!device.is_open());
        // The next file on the same player: only its own ending comes.
        device.set_file_name(path(QStringLiteral("tone.wav")));
        device.open();
        device.play();
        QVERIFY(done.wait(end_wait_ms));
        QTest::qWait(test::scaled_ms(300)); // not a condition: the dropped ending must not come
        QCOMPARE(done.count(), 1);
    }

    void new_file_cuts_off_the_old_one()
    {
        SystemMediaDevice device(MediaDeviceKind::wave_player);
        QSignalSpy done(&device, &MediaDevice::done);
        device.set_file_name(path(QStringLiteral("long.wav")));
        device.open();
        device.play();
        device.close();
        device.set_file_name(path(QStringLiteral("tone.wav")));
        device.open();
        device.play();
        // The short file ends long before the six seconds of the first one would have.
        QVERIFY(done.wait(end_wait_ms));
        QCOMPARE(done.count(), 1);
        QVERIFY(!device.is_playing());
    }

    void repeated_play_of_an_open_file()
    {
        SystemMediaDevice device(MediaDeviceKind::midi_player);
        QVERIFY(play_to_the_end(device, path(QStringLiteral("tune.mid"))));
        device.play(); // still open: the same tune again
        QSignalSpy done(&device, &MediaDevice::done);
        QVERIFY(done.wait(end_wait_ms));
    }

    void records_a_wave_file_that_plays_back()
    {
        SQ_REQUIRE_SERVICE(!QMediaDevices::defaultAudioInput().isNull(), "no sound input");
        const QString file = path(QStringLiteral("KERECT0.WAV"));
        QFile::remove(file);
        SystemMediaDevice recorder(MediaDeviceKind::wave_recorder);
        recorder.set_file_name(file);
        recorder.open();
        recorder.record();
        QVERIFY(recorder.is_recording());
        QTest::qWait(1000); // not a condition: a second of sound is recorded
        recorder.stop();
        QVERIFY(!recorder.is_recording());
        QVERIFY(!QFile::exists(file)); // nothing is written before save
        recorder.save();

        const WaveHeader header = read_wave_header(file);
        QVERIFY(header.readable);
        QCOMPARE(header.format, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
        QCOMPARE(header.sample_rate, 44100);
        QCOMPARE(header.channels, 1);
        // About a second: at least a quarter of it, whatever the input's start-up delay.
        QVERIFY2(header.frames > header.sample_rate / 4,
                 qPrintable(QString::number(header.frames)));
        QVERIFY(header.frames < header.sample_rate * 5);

        // The recording plays on the recorder itself and on a wave player.
        recorder.close();
        QVERIFY(play_to_the_end(recorder, file));
        SystemMediaDevice player(MediaDeviceKind::wave_player);
        QVERIFY(play_to_the_end(player, file));
    }

    void the_test_server_has_a_microphone()
    {
        SQ_REQUIRE_SERVICE(!QMediaDevices::defaultAudioInput().isNull(), "no sound input");
        QVERIFY(SystemMediaDevice(MediaDeviceKind::wave_recorder).has_sound_input());
    }

    // A recording that took nothing in, or none at all, never takes the slot's place.
    void an_empty_recording_keeps_the_earlier_file()
    {
        const QString target = path(QStringLiteral("KERECT7.WAV"));
        QVERIFY(test::write_tone_wave(target, 0.25));
        const QByteArray before = read_bytes(target);
        QAudioFormat format;
        format.setSampleRate(44100);
        format.setChannelCount(1);
        format.setSampleFormat(QAudioFormat::Int16);
        const QString recording = recording_file_for(target);
        QVERIFY(write_wave_file(recording, format, QByteArray()));
        QVERIFY(!put_recording_in_place(recording, target));
        QVERIFY(!put_recording_in_place(recording, target)); // no recording file at all
        QCOMPARE(read_bytes(target), before);
        QVERIFY(!QFile::exists(recording));
    }

    void recording_that_is_not_saved_leaves_no_file()
    {
        const QString file = path(QStringLiteral("WRNG3.WAV"));
        SystemMediaDevice recorder(MediaDeviceKind::wave_recorder);
        recorder.set_file_name(file);
        recorder.open();
        recorder.record();
        QTest::qWait(200); // not a condition: the recorder records for a moment
        recorder.close();  // leaving the recorder while it records
        recorder.save();   // a save after the close has nothing to write
        QVERIFY(!QFile::exists(file));

        // Stop and save without a recording write nothing either.
        recorder.open();
        recorder.stop();
        recorder.save();
        QVERIFY(!QFile::exists(file));
    }

    void players_do_not_record()
    {
        const QString file = path(QStringLiteral("player_record.wav"));
        SystemMediaDevice player(MediaDeviceKind::wave_player);
        player.set_file_name(file);
        player.open();
        player.record();
        QVERIFY(!player.is_recording());
        player.stop();
        player.save();
        QVERIFY(!QFile::exists(file));
    }

    // Runs the never-blocks checks again in a process that cannot reach any sound server.
    void without_a_sound_server_nothing_blocks()
    {
        QTemporaryDir runtime;
        QVERIFY(runtime.isValid());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        environment.insert(QStringLiteral("PULSE_SERVER"),
                           QStringLiteral("unix:") + runtime.filePath(QStringLiteral("no-server")));
        const test::ChildOutcome child = test::run_child_checks(environment);
        QVERIFY2(child.finished, "the child hung without a sound server");
        QVERIFY2(child.exit_code == 0, qPrintable(child.output));
        QVERIFY2(child.output.contains(
                     QStringLiteral("PASS   : TestWithoutSoundServer::plays_without_a_server")),
                 qPrintable(child.output));
    }
};

// Run by without_a_sound_server_nothing_blocks in a process of its own.
class TestWithoutSoundServer : public SoundFiles {
    Q_OBJECT
private slots:
    void initTestCase() { make_files(); }

    void plays_without_a_server()
    {
        QVERIFY(!sound_output_available());
        for (auto kind : {MediaDeviceKind::wave_player, MediaDeviceKind::midi_player,
                          MediaDeviceKind::wave_recorder}) {
            SystemMediaDevice device(kind);
            const QString file =
                path(kind == MediaDeviceKind::midi_player ? QStringLiteral("tune.mid")
                                                          : QStringLiteral("tone.wav"));
            QVERIFY(play_to_the_end(device, file));
        }
        // No sound input: the recorder says so before and when asked to record, and a slot's
        // earlier recording stays.
        const QString target = path(QStringLiteral("WRNG0.WAV"));
        QVERIFY(test::write_tone_wave(target, 0.25));
        const QByteArray before = read_bytes(target);
        const QString recording = recording_file_for(target);
        SystemMediaDevice recorder(MediaDeviceKind::wave_recorder);
        QVERIFY(!recorder.has_sound_input());
        recorder.set_file_name(recording);
        recorder.open();
        QVERIFY(!recorder.record());
        QVERIFY(!recorder.is_recording());
        recorder.stop();
        recorder.save();
        QVERIFY(!QFile::exists(recording));
        QVERIFY(!put_recording_in_place(recording, target));
        QCOMPARE(read_bytes(target), before);
    }
};

SQ_TEST_MAIN_WITH_CHILD(QCoreApplication, TestSystemMediaDevice, TestWithoutSoundServer)
#include "test_system_media_device.moc"
