// The user's voices on the real sound server: the wave list's play-all runs through its
// slots to the end, past a slot whose file is missing, and the recorder records a slot,
// plays it back, and keeps the earlier recording when a recording is abandoned or fails, or
// when the machine has no microphone.

#include "audio/main_players.h"
#include "sound/record_wave_form.h"
#include "audio/recording_file.h"
#include "audio/system_media_device.h"
#include "audio/voice_lists.h"
#include "audio/wave_file_reader.h"
#include "sound/wave_list_form.h"
#include "support/child_process_test.h"
#include "support/modal_answer.h"
#include "support/settings_change.h"
#include "support/sound_fixtures.h"
#include "support/temp_program_folder.h"
#include "support/required_service.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

using namespace sq;
using sq::test::change_settings;

namespace {

qint64 wave_length_ms(const QString& path)
{
    WaveFileReader reader;
    return reader.open(path) ? reader.length_ms() : -1;
}

} // namespace

class TestUserVoicesSound : public QObject {
    Q_OBJECT

    Settings saved_settings_;
    VoiceLists saved_voices_;

private slots:
    void initTestCase()
    {
        SQ_REQUIRE_SERVICE(test::sound_server_reachable(),
                           "no sound server: the user's voices are tested against a real one");
    }

    void init()
    {
        saved_settings_ = settings_store().values();
        saved_voices_ = voice_lists();
    }

    void cleanup()
    {
        set_main_players(nullptr, nullptr);
        settings_store().replace_values(saved_settings_);
        voice_lists() = saved_voices_;
    }

    // Slot 1 plays a recording of the Wave Files folder, slot 2 has no file, slot 3 a file
    // that its description names; every other slot is empty too. The play-all goes through
    // all of them and ends, even with the sound option off.
    void play_all_reaches_the_end_past_a_missing_file()
    {
        test::TempProgramFolder folder;
        folder.make_current();
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("Wave Files")));
        QVERIFY(test::write_tone_wave(folder.file(QStringLiteral("Wave Files/KERECT0.WAV")), 0.4));
        const QString own = folder.file(QStringLiteral("own tone.wav"));
        QVERIFY(test::write_tone_wave(own, 0.4));
        WaveDescriptions d = empty_wave_descriptions();
        d.correct[0] = QStringLiteral("Say: first");
        d.correct[1] = QStringLiteral("Say: nothing recorded");
        d.correct[2] = own;
        folder.write(QString::fromLatin1(wave_settings_file_name), format_wave_descriptions(d));
        change_settings([&](Settings& s) { s.sound_on = false; });

        SystemMediaDevice player(MediaDeviceKind::wave_player);
        set_main_players(&player, nullptr);
        WaveListForm form;
        form.show();
        QTRY_VERIFY_WITH_TIMEOUT(!form.layout_pending(), 5000);
        QCOMPARE(form.description_box(true, 2)->text(), own);

        test::OutputListener listener;
        const bool listening = listener.start();
        form.button(play_correct_button)->click();
        // 39 slots at most 200 ms apart, two of them sounding for 0.4 s.
        QTRY_VERIFY_WITH_TIMEOUT(!form.play_all_timer()->isActive(), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(wave_played_out(), 5000);
        const test::OutputListener::Heard heard = listener.stop();
        if (listening) {
            QVERIFY2(heard.peak > 1000, qPrintable(QStringLiteral("loudest %1").arg(heard.peak)));
            // Both tones sounded, one after the other.
            QVERIFY2(heard.loud_seconds > 0.75,
                     qPrintable(QStringLiteral("heard %1 s").arg(heard.loud_seconds)));
        }
        form.reject();
    }

    // Record about a second into slot 1, stop, play it back: a playable wave file at
    // Wave Files/KERECT0.WAV takes the place of the earlier one.
    void recorder_round_trip()
    {
        SQ_REQUIRE_SERVICE(!QMediaDevices::defaultAudioInput().isNull(), "no sound input");
        test::TempProgramFolder folder;
        folder.make_current();
        const QString target = folder.file(QStringLiteral("Wave Files/KERECT0.WAV"));
        WaveListForm list;
        list.description_box(true, 0)->setText(QStringLiteral("Say: well done"));
        RecordWaveForm recorder(&list, true);
        recorder.show();
        // The folder comes with the recorder; an earlier recording lies in it.
        QVERIFY(QFileInfo(folder.file(QStringLiteral("Wave Files"))).isDir());
        QVERIFY(test::write_tone_wave(target, 3.0));
        QCOMPARE(recorder.word_label()->text(), QStringLiteral("Say: well done"));

        recorder.button(record_button)->click();
        auto* device = qobject_cast<SystemMediaDevice*>(recorder.device());
        QVERIFY(device);
        QVERIFY(device->is_recording());
        QTest::qWait(1000); // not a condition: a second of sound is recorded
        // The earlier recording is whole until the new one is saved.
        QVERIFY(qAbs(wave_length_ms(target) - 3000) < 50);
        recorder.button(stop_button)->click();
        QVERIFY(!device->is_recording());

        const qint64 length = wave_length_ms(target);
        QVERIFY2(length > 250 && length < 2900, qPrintable(QString::number(length)));
        QVERIFY(!QFile::exists(recording_file_for(target)));

        recorder.button(play_button)->click();
        QCOMPARE(recorder.status_label()->text(), QStringLiteral(" Playing Recording "));
        QTRY_COMPARE_WITH_TIMEOUT(recorder.status_label()->text(),
                                  QStringLiteral(" Enter Command "), int(length) + 5000);
        QVERIFY(!recorder.is_playing_back());
        recorder.button(exit_button)->click();
    }

    // The recorder as the wave list opens it, from its button while the list's event loop
    // runs: Exit right after a playback has ended closes it cleanly, while the sound output
    // it let go of is still waiting to be cleared away.
    void exit_right_after_a_playback()
    {
        test::TempProgramFolder folder;
        folder.make_current();
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("Wave Files")));
        QVERIFY(test::write_tone_wave(folder.file(QStringLiteral("Wave Files/KERECT0.WAV")), 0.3));
        folder.copy_asset(QString::fromLatin1(wave_defaults_file_name));
        WaveListForm list;
        list.show();
        QTRY_VERIFY_WITH_TIMEOUT(!list.layout_pending(), 5000);
        bool played = false;
        bool closed = false;
        test::ModalAnswer::next(
            [&played](QWidget* window) {
                auto* recorder = qobject_cast<RecordWaveForm*>(window);
                if (!recorder) {
                    window->close();
                    return;
                }
                // Exit as soon as the play has ended, from the recorder's own event loop.
                QObject::connect(
                    recorder->device(), &MediaDevice::done, recorder, [recorder, &played] {
                        played = true;
                        QMetaObject::invokeMethod(recorder->button(exit_button),
                                                  &QToolButton::click, Qt::QueuedConnection);
                    });
                recorder->button(play_button)->click();
            },
            &list);
        QTimer::singleShot(0, &list, [&list, &closed] {
            list.button(correct_recorder_button)->click();
            closed = true;
        });
        QTRY_VERIFY_WITH_TIMEOUT(closed, 10000);
        QVERIFY(played);
        QCOMPARE(test::ModalAnswer::missed(), 0);
        list.reject();
    }

    // Leaving during a recording, or a recording that cannot be saved, keeps the earlier
    // recording of the slot.
    void an_abandoned_recording_keeps_the_old_file_data()
    {
        QTest::addColumn<bool>("saving_fails");
        QTest::newRow("Exit while recording") << false;
        QTest::newRow("the recording cannot be written") << true;
    }
    void an_abandoned_recording_keeps_the_old_file()
    {
        QFETCH(bool, saving_fails);
        SQ_REQUIRE_SERVICE(!QMediaDevices::defaultAudioInput().isNull(), "no sound input");
        test::TempProgramFolder folder;
        folder.make_current();
        const QString target = folder.file(QStringLiteral("Wave Files/WRNG4.WAV"));
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("Wave Files")));
        QVERIFY(test::write_tone_wave(target, 0.5));
        const QByteArray before = test::read_file(target);
        if (saving_fails) // a folder where the recording would be written
            QVERIFY(QDir().mkdir(recording_file_for(target)));

        WaveListForm list;
        RecordWaveForm recorder(&list, false);
        recorder.show();
        for (int i = 0; i < 4; ++i)
            recorder.button(next_button)->click();
        QCOMPARE(recorder.sentence_label()->text(), QStringLiteral("Incorrect Wave File #: 5"));
        recorder.button(record_button)->click();
        QTest::qWait(500); // not a condition: the recorder records for a moment
        if (saving_fails)
            recorder.button(stop_button)->click();
        recorder.button(exit_button)->click();
        QVERIFY(!recorder.isVisible());
        QCOMPARE(test::read_file(target), before);
        if (!saving_fails)
            QVERIFY(!QFile::exists(recording_file_for(target)));
    }

    // Runs the recorder again in a process whose sound server has no input.
    void without_a_microphone_the_recorder_says_so()
    {
        test::SoundServerWithoutMicrophone server;
        SQ_REQUIRE_SERVICE(server.start(), "no sound server without a microphone could start");
        const test::ChildOutcome child = test::run_child_checks(server.environment());
        QVERIFY2(child.finished, "the child hung without a microphone");
        QVERIFY2(child.exit_code == 0, qPrintable(child.output));
        QVERIFY2(child.output.contains(QStringLiteral(
                     "PASS   : TestRecorderWithoutMicrophone::record_keeps_the_earlier_file")),
                 qPrintable(child.output));
    }
};

// Run by without_a_microphone_the_recorder_says_so, on a sound server without an input.
class TestRecorderWithoutMicrophone : public QObject {
    Q_OBJECT
private slots:
    void record_keeps_the_earlier_file()
    {
        QVERIFY(QMediaDevices::defaultAudioInput().isNull());
        QVERIFY(!QMediaDevices::defaultAudioOutput().isNull()); // a machine that still plays
        test::TempProgramFolder folder;
        folder.make_current();
        const QString target = folder.file(QStringLiteral("Wave Files/KERECT0.WAV"));
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("Wave Files")));
        QVERIFY(test::write_tone_wave(target, 0.5));
        const QByteArray before = test::read_file(target);

        WaveListForm list;
        RecordWaveForm recorder(&list, true);
        recorder.show();
        test::SeenMessage seen;
        test::answer_message_box(seen, &recorder);
        recorder.button(record_button)->click();
        QCOMPARE(seen.count, 1);
        QCOMPARE(seen.icon, QMessageBox::Warning);
        QCOMPARE(seen.title, QStringLiteral("Skyquill "));
        QCOMPARE(seen.text, QStringLiteral("No microphone was found. Connect one and try again."));
        QVERIFY(!recorder.is_recording());
        QCOMPARE(recorder.status_label()->text(), QStringLiteral(" Enter Command "));
        QVERIFY(recorder.button(next_button)->isEnabled());

        // "&Stop" afterwards has nothing to put in the slot's place.
        recorder.button(stop_button)->click();
        recorder.button(exit_button)->click();
        QCOMPARE(test::read_file(target), before);
        QVERIFY(!QFile::exists(recording_file_for(target)));
    }
};

SQ_TEST_MAIN_WITH_CHILD(QApplication, TestUserVoicesSound, TestRecorderWithoutMicrophone)
#include "test_user_voices_sound.moc"
