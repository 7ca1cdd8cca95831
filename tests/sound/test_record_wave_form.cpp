// The wave recorder on a device that writes down its commands: slots, captions, the
// question about a description that is a path, which buttons work while recording, and
// where recordings and plays go.

#include "core/settings_store.h"
#include "audio/main_players.h"
#include "sound/record_wave_form.h"
#include "audio/recording_file.h"
#include "audio/voice_lists.h"
#include "sound/wave_list_form.h"
#include "support/accessible_tree.h"
#include "support/modal_answer.h"
#include "support/recording_media_device.h"
#include "support/temp_program_folder.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QtTest>

using namespace sq;

namespace {

// One call of the question callback, copied so that a test can still compare icon, title and text
// after the click that raised it has returned.
struct Asked {
    QMessageBox::Icon icon;
    QString title;
    QString text;
};

// The form is handed ownership of the device, and the raw pointer beside it only watches. Use
// device only while form is alive.
struct Recorder {
    test::RecordingMediaDevice* device = nullptr;
    std::unique_ptr<RecordWaveForm> form;
};

} // namespace

// The settings and the voice lists are program-wide, so every test function runs between a
// snapshot in init() and its return in cleanup(). Forms, folders and devices are locals of the
// test functions and go away with them.
class TestRecordWaveForm : public QObject {
    Q_OBJECT

    Settings saved_settings_;
    VoiceLists saved_voices_;
    // Replies for the coming questions, taken from the front. An empty list answers No, so a test
    // that expects no question needs to set nothing.
    QList<bool> answers_;
    QList<Asked> asked_;

    // The returned callback keeps this and writes to asked_ and answers_. It replaces a real
    // message box, so the click that raises the question runs straight through and its results can
    // be checked on the next line.
    YesNoQuestion question()
    {
        return [this](QWidget*, QMessageBox::Icon icon, const QString& title, const QString& text) {
            asked_ << Asked{icon, title, text};
            return answers_.isEmpty() ? false : answers_.takeFirst();
        };
    }

    // Builds the recorder for one set: true for the correct voices, false for the incorrect ones.
    // The form receives the address of list, so declare the list before the Recorder; locals die
    // in reverse order and the form then goes first.
    Recorder open_recorder(WaveListForm& list, bool correct_set)
    {
        Recorder recorder;
        auto device = std::make_unique<test::RecordingMediaDevice>();
        // Taken before the move below, which leaves the local unique_ptr empty.
        recorder.device = device.get();
        recorder.form =
            std::make_unique<RecordWaveForm>(&list, correct_set, question(), std::move(device));
        return recorder;
    }

    static QString slot_file(const test::TempProgramFolder& folder, const QString& name)
    {
        return QDir(folder.path()).filePath(QStringLiteral("Wave Files/") + name);
    }

private slots:
    // Qt Test runs this before every test function and before every data row. Clearing asked_ here
    // is what lets a row expect exactly one question.
    void init()
    {
        saved_settings_ = settings_store().values();
        saved_voices_ = voice_lists();
        answers_.clear();
        asked_.clear();
    }

    // This runs after a failed test as well, because a failing QCOMPARE or QVERIFY merely returns
    // from the test function. One test registers a player that lives on its own stack, so the
    // registration is dropped here too.
    void cleanup()
    {
        set_main_players(nullptr, nullptr);
        settings_store().replace_values(saved_settings_);
        voice_lists() = saved_voices_;
    }

    void every_control_is_named_for_a_screen_reader()
    {
        test::TempProgramFolder folder;
        folder.make_current();
        WaveListForm list;
        Recorder recorder = open_recorder(list, true);
        recorder.form->show();
        QVERIFY(QTest::qWaitForWindowExposed(recorder.form.get()));
        // The names of the offending controls are joined into the failure text, so a failure tells
        // which control to fix.
        const QStringList unnamed = test::unnamed_controls(recorder.form.get());
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral("; "))));
    }

    void opens_on_the_first_slot_of_its_set_data()
    {
        QTest::addColumn<bool>("correct_set");
        QTest::addColumn<QString>("caption");
        QTest::newRow("Correct Recorder") << true << "Correct Wave File #:";
        QTest::newRow("Incorrect Recorder") << false << "Incorrect Wave File #:";
    }
    void opens_on_the_first_slot_of_its_set()
    {
        QFETCH(bool, correct_set);
        QFETCH(QString, caption);
        test::TempProgramFolder folder;
        folder.make_current();
        WaveListForm list;
        for (int n = 0; n < voice_count; ++n) {
            list.description_box(true, n)->setText(QStringLiteral("praise %1").arg(n));
            // The two leading spaces are deliberate input: the word label is expected to show the
            // description untrimmed.
            list.description_box(false, n)->setText(QStringLiteral("  try %1").arg(n));
        }
        // The main window's player falls silent when the recorder opens.
        test::RecordingMediaDevice main_player;
        set_main_players(&main_player, nullptr);
        // Opened first, so that the later check for a closed player proves that opening the
        // recorder closed it.
        main_player.open();

        Recorder recorder = open_recorder(list, correct_set);
        RecordWaveForm& form = *recorder.form;
        QVERIFY(!main_player.is_open());
        QVERIFY(QFileInfo(folder.file(QStringLiteral("Wave Files"))).isDir());
        QCOMPARE(form.windowTitle(), QStringLiteral("Wave Recorder"));
        QCOMPARE(form.status_label()->text(), QStringLiteral(" Enter Command "));
        // Captions count from 1 while slots count from 0, so slot 0 is shown as 1.
        QCOMPARE(form.sentence_label()->text(), caption + QStringLiteral(" 1"));
        const QString first = correct_set ? QStringLiteral("praise 0") : QStringLiteral("  try 0");
        QCOMPARE(form.word_label()->text(), first);

        // "&Next" to the last slot and no further; "Pre&vious" back to the first.
        for (int i = 0; i < voice_count; ++i)
            form.button(next_button)->click();
        // The loop clicks once more than the moves needed from the first slot to the last, so the
        // extra click has to change nothing. The last slot has index 38 and is captioned 39.
        QCOMPARE(form.sentence_label()->text(), caption + QStringLiteral(" 39"));
        QCOMPARE(form.word_label()->text(),
                 correct_set ? QStringLiteral("praise 38") : QStringLiteral("  try 38"));
        // Again one click too many: the form has to stay on the first slot and not wrap round to
        // the last.
        for (int i = 0; i < voice_count; ++i)
            form.button(previous_button)->click();
        QCOMPARE(form.sentence_label()->text(), caption + QStringLiteral(" 1"));
    }

    void records_into_the_slot_and_locks_moving_until_stop()
    {
        test::TempProgramFolder folder;
        folder.make_current();
        WaveListForm list;
        Recorder recorder = open_recorder(list, false);
        RecordWaveForm& form = *recorder.form;
        form.button(next_button)->click();
        form.button(next_button)->click();
        form.button(record_button)->click();

        // Two clicks on Next lead from slot 0 to slot 2. The file name carries that zero-based
        // index, while the caption for the same slot would say 3.
        const QString target = slot_file(folder, QStringLiteral("WRNG2.WAV"));
        QVERIFY(recorder.device->is_recording());
        // Recording and saving use the name that recording_file_for() derives from the slot's
        // file, whereas playing below is expected to use the slot's file itself.
        QCOMPARE(recorder.device->file_name(), recording_file_for(target));
        QCOMPARE(form.status_label()->text(), QStringLiteral(" Recording "));
        // With these three disabled, the slot cannot change under a running recording. Record,
        // Stop and Exit stay available.
        for (int index : {play_button, next_button, previous_button})
            QVERIFY(!form.button(index)->isEnabled());
        for (int index : {record_button, stop_button, exit_button})
            QVERIFY(form.button(index)->isEnabled());

        // Empties the log so that the first two entries below come from the Stop click. The order
        // matters: stop, then save. Commands after those two are not checked.
        recorder.device->clear_log();
        form.button(stop_button)->click();
        QCOMPARE(recorder.device->commands.mid(0, 2),
                 (QStringList{QStringLiteral("stop"),
                              QStringLiteral("save ") + recording_file_for(target)}));
        QCOMPARE(form.status_label()->text(), QStringLiteral(" Enter Command "));
        for (int index : {play_button, next_button, previous_button})
            QVERIFY(form.button(index)->isEnabled());

        // "&Play" plays the slot's file; its end brings the status back.
        form.button(play_button)->click();
        // value(0) gives an empty string when nothing was played, so the comparison fails cleanly
        // where an index would run past the end.
        QCOMPARE(recorder.device->played_files.value(0), target);
        QCOMPARE(form.status_label()->text(), QStringLiteral(" Playing Recording "));
        // Stands for the sound reaching its end by itself; no button is clicked between the two
        // status texts.
        QVERIFY(recorder.device->finish_play());
        QCOMPARE(form.status_label()->text(), QStringLiteral(" Enter Command "));

        // "&Stop" with nothing under way saves nothing.
        recorder.device->clear_log();
        // The log was cleared because the save from the first Stop would otherwise still be found
        // in it.
        form.button(stop_button)->click();
        QVERIFY(!recorder.device->commands.join(QLatin1Char(' ')).contains(QStringLiteral("save")));
    }

    void a_description_that_is_a_path_data()
    {
        QTest::addColumn<bool>("answer");
        QTest::newRow("No keeps the path and records nothing") << false;
        QTest::newRow("Yes removes the path and records") << true;
    }
    // The answer doubles as the expected outcome: Yes means recording runs and both texts are
    // empty, No means no recording and both texts still hold the path.
    void a_description_that_is_a_path()
    {
        QFETCH(bool, answer);
        test::TempProgramFolder folder;
        folder.make_current();
        const QString own = folder.file(QStringLiteral("own/file.wav"));
        // The known content is compared at the end, which would reveal a recording written over
        // this file.
        folder.write(QStringLiteral("own/file.wav"), "the user's own file");
        WaveListForm list;
        list.description_box(true, 0)->setText(own);
        Recorder recorder = open_recorder(list, true);
        RecordWaveForm& form = *recorder.form;

        // "&Play" plays the file the path names.
        form.button(play_button)->click();
        QCOMPARE(recorder.device->played_files.value(0), own);
        QVERIFY(recorder.device->finish_play());

        // Queued before the click, since the question is asked and answered inside it.
        answers_ = {answer};
        form.button(record_button)->click();
        // Checked before asked_[0] is used: a failure here returns from the test before the index
        // could run past the end.
        QCOMPARE(asked_.size(), 1);
        QCOMPARE(asked_[0].icon, QMessageBox::Question);
        QCOMPARE(asked_[0].title, QStringLiteral("Skyquill "));
        QCOMPARE(asked_[0].text,
                 QStringLiteral("This description has a explicit path to a wave file: ") + own
                     + QStringLiteral("\r\n\r\nDo you want to remove this path?"));
        QCOMPARE(recorder.device->is_recording(), answer);
        // The description box in the list and the label in the recorder have to agree, so Yes must
        // clear both.
        QCOMPARE(list.description_box(true, 0)->text(), answer ? QString() : own);
        QCOMPARE(form.word_label()->text(), answer ? QString() : own);
        QCOMPARE(form.sentence_label()->text(), QStringLiteral("Correct Wave File #: 1"));
        if (answer) {
            // With the path gone, the recording goes to the slot's own file, here index 0 of the
            // correct set.
            QCOMPARE(recorder.device->file_name(),
                     recording_file_for(slot_file(folder, QStringLiteral("KERECT0.WAV"))));
            form.button(exit_button)->click();
        }
        // The user's own file is never recorded over.
        QCOMPARE(folder.read(QStringLiteral("own/file.wav")), QByteArray("the user's own file"));
    }

    void exit_during_a_recording_saves_nothing()
    {
        test::TempProgramFolder folder;
        folder.make_current();
        folder.write(QStringLiteral("Wave Files/KERECT0.WAV"), "earlier recording");
        WaveListForm list;
        Recorder recorder = open_recorder(list, true);
        recorder.form->show();
        recorder.form->button(record_button)->click();
        // Without this check the test would also pass if no recording had ever started.
        QVERIFY(recorder.device->is_recording());
        recorder.form->button(exit_button)->click();
        QVERIFY(!recorder.form->isVisible());
        // Exit hides the form without destroying it, so the device it owns can still be asked.
        QVERIFY(!recorder.device->is_open());
        QVERIFY(!recorder.device->commands.join(QLatin1Char(' ')).contains(QStringLiteral("save")));
        QCOMPARE(folder.read(QStringLiteral("Wave Files/KERECT0.WAV")),
                 QByteArray("earlier recording"));
    }

    void without_a_microphone_nothing_starts()
    {
        test::TempProgramFolder folder;
        folder.make_current();
        folder.write(QStringLiteral("Wave Files/KERECT0.WAV"), "earlier recording");
        WaveListForm list;
        Recorder recorder = open_recorder(list, true);
        // Switched off after the form is built, so the recorder has to look for a microphone when
        // Record is clicked.
        recorder.device->sound_input = false;
        recorder.form->show();
        test::SeenMessage seen;
        // Arranged before the click, because a modal box would hold click() until something
        // answers it.
        test::answer_message_box(seen, recorder.form.get());
        recorder.device->clear_log();
        recorder.form->button(record_button)->click();
        QCOMPARE(seen.count, 1);
        QCOMPARE(seen.text, QStringLiteral("No microphone was found. Connect one and try again."));
        QVERIFY(recorder.device->commands.isEmpty()); // not even opened
        QVERIFY(!recorder.form->is_recording());
        QCOMPARE(recorder.form->status_label()->text(), QStringLiteral(" Enter Command "));
        for (int index : {play_button, next_button, previous_button})
            QVERIFY(recorder.form->button(index)->isEnabled());
        // Stop after the refused start must behave as it does when idle: no save, and the earlier
        // file stays as it was.
        recorder.form->button(stop_button)->click();
        QVERIFY(!recorder.device->commands.join(QLatin1Char(' ')).contains(QStringLiteral("save")));
        QCOMPARE(folder.read(QStringLiteral("Wave Files/KERECT0.WAV")),
                 QByteArray("earlier recording"));
    }

    void every_button_has_its_picture()
    {
        test::TempProgramFolder folder;
        // An empty program folder: the pictures are part of the program.
        folder.make_current();
        WaveListForm list;
        Recorder recorder = open_recorder(list, true);
        // Listed in the order of the button indexes, because the loop pairs captions[i] with
        // button(i). A new button needs its entry at the matching place.
        const QStringList captions{QStringLiteral("&Record"), QStringLiteral("&Stop"),
                                   QStringLiteral("&Exit"),   QStringLiteral("&Play"),
                                   QStringLiteral("&Next"),   QStringLiteral("Pre&vious")};
        for (int i = 0; i < recorder_button_count; ++i) {
            QCOMPARE(recorder.form->button(i)->text(), captions[i]);
            QVERIFY2(!recorder.form->button(i)->icon().isNull(), qPrintable(captions[i]));
        }
    }

    void a_long_prompt_shrinks_to_fit()
    {
        test::TempProgramFolder folder;
        folder.make_current();
        WaveListForm list;
        list.description_box(true, 0)->setText(QStringLiteral("Ok"));
        // Nine letters, a space, then ninety letters. The second word has no break inside it, so
        // wrapping at spaces cannot make it fit and the font has to give way.
        list.description_box(true, 1)->setText(
            QString(100, QLatin1Char('W')).replace(9, 1, QLatin1Char(' ')));
        Recorder recorder = open_recorder(list, true);
        QLabel* word = recorder.form->word_label();
        // Read while the short text of slot 0 is showing, so this is the unshrunk size.
        const double full = word->font().pointSizeF();
        recorder.form->button(next_button)->click();
        QVERIFY(word->font().pointSizeF() < full);
        recorder.form->button(previous_button)->click();
        // Going back must restore the full size, so each fit has to start from the original font
        // and not from the size last used.
        QCOMPARE(word->font().pointSizeF(), full);
    }
};

// Supplies main() with an application object, which the widgets need. The moc file is included
// below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestRecordWaveForm)
#include "test_record_wave_form.moc"
