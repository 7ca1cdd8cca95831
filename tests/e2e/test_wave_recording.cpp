// A parent records the first praise voice as a user does: Options, Wave File Usage, the
// Correct Recorder, Record, Stop, Play, Exit, then OK in the wave list. The recording is a
// playable wave file in the Wave Files folder and the descriptions are saved.

#include "core/settings_file.h"
#include "audio/wave_descriptions.h"
#include "audio/wave_file_reader.h"
#include "support/program_under_test.h"
#include "support/sound_fixtures.h"
#include "support/required_service.h"

#include <QDir>
#include <QtTest>

using namespace sq;

namespace {

const QString wave_list_title = QStringLiteral("^Wave Files$");
const QString recorder_title = QStringLiteral("^Wave Recorder$");

} // namespace

class TestWaveRecording : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        const QString missing = test::ProgramUnderTest::missing_tools();
        SQ_REQUIRE_SERVICE(missing.isEmpty(), qPrintable(missing));
        SQ_REQUIRE_SERVICE(test::sound_server_reachable(), "no sound server to record from");
    }

    void record_the_first_praise_voice()
    {
        test::ProgramUnderTest program;
        Settings start = default_settings();
        start.voices_on = true;
        start.sound_on = true;
        start.default_wave_files = true;
        program.write_file(QString::fromLatin1(settings_file_name), format_settings(start));
        const QString recording = program.file(QStringLiteral("Wave Files/KERECT0.WAV"));
        QVERIFY(!QFile::exists(recording));
        QVERIFY(program.start());

        const QString main = program.sign_in(QStringLiteral("Robin"));
        QVERIFY2(!main.isEmpty(), program.output().constData());

        // Options, Wave File Usage.
        QVERIFY(program.key(QStringLiteral("alt+o")));
        QVERIFY(program.key(QStringLiteral("v")));
        const QString wave_list = program.wait_for_window(wave_list_title);
        QVERIFY2(!wave_list.isEmpty(), "Options, Wave File Usage did not open the wave list");
        QVERIFY(program.activate(wave_list));
        if (const QString path = test::screenshot_path(QStringLiteral("wave_list.png"));
            !path.isEmpty()) {
            QVERIFY(program.wait_for_still_screen()); // laid out and filled
            QVERIFY(program.screenshot_window(wave_list, path));
        }

        // The Correct Recorder opens on slot 1.
        QVERIFY(program.key(QStringLiteral("alt+c")));
        const QString recorder = program.wait_for_window(recorder_title);
        QVERIFY2(!recorder.isEmpty(), "the recorder did not open");
        QVERIFY(program.activate(recorder));
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(program.file(QStringLiteral("Wave Files"))).isDir(),
                                 test::scaled_ms(5000));

        QVERIFY(program.key(QStringLiteral("alt+r")));
        QTest::qWait(1200); // not a condition: about a second of sound is recorded
        if (const QString path = test::screenshot_path(QStringLiteral("recorder.png"));
            !path.isEmpty())
            QVERIFY(program.screenshot_window(recorder, path));
        QVERIFY(program.key(QStringLiteral("alt+s")));

        // The recording is in place as soon as Stop has saved it.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(recording), 5000);
        qint64 length = 0;
        {
            WaveFileReader reader;
            QVERIFY2(reader.open(recording), "the recording is not a playable wave file");
            length = reader.length_ms();
        }
        QVERIFY2(length > 250 && length < 5000, qPrintable(QString::number(length)));

        // Play it back, then leave the recorder and confirm the wave list.
        QVERIFY(program.key(QStringLiteral("alt+p")));
        QTest::qWait(int(length) + test::scaled_ms(500)); // not a condition: it plays to its end
        QVERIFY(program.key(QStringLiteral("alt+e")));
        QVERIFY(program.wait_for_window_gone(recorder_title));
        QVERIFY(program.activate(wave_list));
        QVERIFY(program.key(QStringLiteral("alt+o")));
        QVERIFY(program.wait_for_window_gone(wave_list_title));
        QVERIFY(program.is_running());

        // OK saved the descriptions: the defaults the list started from.
        WaveDescriptions saved;
        QVERIFY(read_wave_descriptions(program.file(QString::fromLatin1(wave_settings_file_name)),
                                       saved));
        WaveDescriptions defaults;
        QVERIFY(read_wave_descriptions(program.file(QString::fromLatin1(wave_defaults_file_name)),
                                       defaults));
        QCOMPARE(saved.correct, defaults.correct);
        QCOMPARE(saved.incorrect, defaults.incorrect);

        QVERIFY(program.activate(main));
        QVERIFY(program.key(QStringLiteral("alt+e")));
        QVERIFY2(program.wait_for_exit(), "the program did not end after Exit");
        QCOMPARE(program.exit_code(), 0);
        // The recording outlives the program.
        WaveFileReader reader;
        QVERIFY(reader.open(recording));
    }
};

QTEST_GUILESS_MAIN(TestWaveRecording)
#include "test_wave_recording.moc"
