// The wave list without sound: descriptions in and out of "sq_wave.set", the questions of
// its buttons, what the deletes touch, keys in the boxes, the play-all order on a device
// that writes down its commands, and the layout for both screen types.

#include "sound/long_message.h"
#include "audio/main_players.h"
#include "sound/message_form.h"
#include "audio/voice_lists.h"
#include "audio/wave_descriptions.h"
#include "sound/wave_file_usage.h"
#include "sound/wave_list_form.h"
#include "sound/wave_list_layout.h"
#include "support/accessible_tree.h"
#include "support/modal_answer.h"
#include "support/recording_media_device.h"
#include "support/settings_change.h"
#include "support/temp_program_folder.h"
#include "support/test_times.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

using namespace sq;
using sq::test::change_settings;

namespace {

// One question as the window asked it. A test reads it after the click, so icon, title and text
// can be compared even though no message box was on the screen.
struct Question {
    QMessageBox::Icon icon;
    QString title;
    QString text;
};

// Answers the window's Yes/No questions from a list and writes them down.
struct ScriptedQuestions {
    // Taken from the front, one for each question. A question beyond the end of the list gets No,
    // but it is still written to asked, so a test that compares the size of asked notices it.
    QList<bool> answers;
    QList<Question> asked;

    // The returned function holds a pointer to this object and not a copy of its lists. The object
    // must therefore stay where it is and outlive the form that calls it; the tests declare it
    // before the form, so the form is destroyed first.
    YesNoQuestion function()
    {
        return [this](QWidget*, QMessageBox::Icon icon, const QString& title, const QString& text) {
            asked << Question{icon, title, text};
            // takeFirst() needs a list with something in it, hence the test for empty before it.
            return answers.isEmpty() ? false : answers.takeFirst();
        };
    }
};

QString set_file()
{
    return QString::fromLatin1(wave_settings_file_name);
}
QString def_file()
{
    return QString::fromLatin1(wave_defaults_file_name);
}

// The window as the user gets it: shown, laid out, its boxes filled.
void open_window(WaveListForm& form)
{
    form.show();
    // The form finishes its layout after show(), so the boxes are looked at only once nothing is
    // pending. On a timeout the macro returns from this helper alone: the calling test goes on,
    // but already counts as failed.
    QTRY_VERIFY_WITH_TIMEOUT(!form.layout_pending(), 5000);
    QCoreApplication::processEvents();
}

// The texts come in slot order, 0 to voice_count - 1, the same order as the lists in
// WaveDescriptions. A test can therefore compare the result with such a list directly.
QStringList box_texts(const WaveListForm& form, bool correct)
{
    QStringList texts;
    for (int n = 0; n < voice_count; ++n)
        texts << form.description_box(correct, n)->text();
    return texts;
}

// Tests call this before they build the form. The file is made by format_wave_descriptions, so a
// later comparison with the same call's result shows whether the form changed a single byte.
void write_descriptions(const test::TempProgramFolder& folder, const WaveDescriptions& d)
{
    folder.write(set_file(), format_wave_descriptions(d));
}

} // namespace

// Each test that opens the list makes a temporary folder the current one, puts in the files it
// needs, drives the real form and compares boxes, files and global state. Settings, voice lists
// and main players are shared by the whole program, so init() and cleanup() put them back around
// every test function and every data row.
class TestWaveListForm : public QObject {
    Q_OBJECT

    Settings saved_settings_;
    VoiceLists saved_voices_;

private slots:
    void init()
    {
        // Both copies must be taken before change_settings below, or cleanup() would restore the
        // test's values and not those found at the start.
        saved_settings_ = settings_store().values();
        saved_voices_ = voice_lists();
        // A known starting point for every test. Tests that need something else change it on top
        // of this, such as voices_on for the menu item or default_wave_files for the OK button.
        change_settings([&](Settings& s) {
            s.voices_on = true;
            s.sound_on = true;
            s.default_wave_files = true;
        });
        // Starts the count anew, so that the check in cleanup() speaks of this test and not of an
        // earlier one.
        test::ModalAnswer::reset_missed();
    }

    void cleanup()
    {
        // Both counts must be zero. An answer that was planned but still waits means that a window
        // the test expected did not come.
        QCOMPARE(test::ModalAnswer::cancel_pending(), 0);
        QCOMPARE(test::ModalAnswer::missed(), 0);
        // The recording devices are local variables of the tests and are gone by now, so the
        // global pointers to them must be dropped before anything plays again.
        set_main_players(nullptr, nullptr);
        settings_store().replace_values(saved_settings_);
        voice_lists() = saved_voices_;
    }

    // ---- descriptions in and out ----

    void first_opening_starts_from_the_defaults()
    {
        test::TempProgramFolder folder;
        // The form gets no folder from the test. It works with the description files of the
        // current folder, so this must come before the form is built.
        folder.make_current();
        folder.copy_asset(def_file());
        WaveDescriptions defaults;
        QVERIFY(read_wave_descriptions(folder.file(def_file()), defaults));
        // Without this check, defaults that were read as empty would match empty boxes, and the
        // comparisons below would pass without proving anything.
        QVERIFY(!defaults.correct[0].isEmpty());

        WaveListForm form(nullptr, ask_yes_no_default_no, arranged_screen_type);
        open_window(form);
        QCOMPARE(box_texts(form, true), defaults.correct);
        QCOMPARE(box_texts(form, false), defaults.incorrect);
        QVERIFY(form.default_option()->isChecked());
        QCOMPARE(form.focusWidget(), form.description_box(true, 0));
        QVERIFY(form.description_box(true, 0)->isVisible());
        form.reject();
        // Showing the defaults does not store them: after reject() there is still no
        // "sq_wave.set", and the next opening would start from the defaults again.
        QVERIFY(!QFile::exists(folder.file(set_file())));
    }

    // A screen reader meets every box by the voice it describes; the numbers and marks beside
    // the boxes, which only repeat that, are passed over.
    void every_control_is_named_for_a_screen_reader()
    {
        test::TempProgramFolder folder;
        folder.make_current();
        folder.copy_asset(def_file());
        WaveListForm form(nullptr, ask_yes_no_default_no, arranged_screen_type);
        open_window(form);
        // The helper returns the controls without a name. They are joined into the failure text,
        // so a failed run tells which ones to look at.
        const QStringList unnamed = test::unnamed_controls(&form);
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral("; "))));
        // Spoken numbers count from 1 while the slots count from 0: slot 0 is voice 1 and slot 38
        // is voice 39.
        QCOMPARE(test::accessible_name(form.description_box(true, 0)),
                 QStringLiteral("Correct answer voice 1"));
        QCOMPARE(test::accessible_name(form.description_box(false, 38)),
                 QStringLiteral("Incorrect answer voice 39"));
        form.reject();
    }

    void default_descriptions_replace_the_boxes_only_on_yes_data()
    {
        QTest::addColumn<bool>("answer");
        QTest::newRow("Yes") << true;
        QTest::newRow("No") << false;
    }
    void default_descriptions_replace_the_boxes_only_on_yes()
    {
        QFETCH(bool, answer);
        test::TempProgramFolder folder;
        folder.make_current();
        folder.copy_asset(def_file());
        WaveDescriptions mine = empty_wave_descriptions();
        // The first correct and the last incorrect slot are filled, so both lists and both ends of
        // the range have a text that could get lost.
        mine.correct[0] = QStringLiteral("Say: my own praise");
        mine.incorrect[38] = QStringLiteral("Say: my own try again");
        write_descriptions(folder, mine);
        WaveDescriptions defaults;
        QVERIFY(read_wave_descriptions(folder.file(def_file()), defaults));

        // The first braces are the answers to give, the second the still empty list of questions
        // asked.
        ScriptedQuestions questions{{answer}, {}};
        WaveListForm form(nullptr, questions.function(), arranged_screen_type);
        open_window(form);
        // The user's own file goes before the defaults, although both files are in the folder.
        QCOMPARE(box_texts(form, true), mine.correct);
        form.button(default_descriptions_button)->click();
        QCOMPARE(questions.asked.size(), 1);
        QCOMPARE(questions.asked[0].icon, QMessageBox::Question);
        QCOMPARE(questions.asked[0].title, QStringLiteral("Skyquill "));
        QCOMPARE(questions.asked[0].text,
                 QStringLiteral("Replace current wave file descriptions with default descriptions? "
                                "Current descriptions will be abandoned."));
        // On Yes the defaults fill both sets, and the user's two texts are gone from the boxes. On
        // No both sets stay as they were read.
        QCOMPARE(box_texts(form, true), answer ? defaults.correct : mine.correct);
        QCOMPARE(box_texts(form, false), answer ? defaults.incorrect : mine.incorrect);
        form.reject();
        // Only the boxes change: the user's file is as it was.
        QCOMPARE(folder.read(set_file()), format_wave_descriptions(mine));
    }

    void remove_empties_every_box_on_yes()
    {
        test::TempProgramFolder folder;
        folder.make_current();
        folder.copy_asset(def_file());
        // The first click is answered No and must change nothing; the second is answered Yes and
        // empties the boxes.
        ScriptedQuestions questions{{false, true}, {}};
        WaveListForm form(nullptr, questions.function(), arranged_screen_type);
        open_window(form);
        const QStringList before = box_texts(form, true);
        form.button(remove_button)->click();
        QCOMPARE(box_texts(form, true), before);
        form.button(remove_button)->click();
        QCOMPARE(questions.asked.size(), 2);
        QCOMPARE(questions.asked[1].text, QStringLiteral("Remove all wave file descriptions?"));
        // QStringList(voice_count) is a list of voice_count empty strings, so this compares every
        // box with an empty text.
        QCOMPARE(box_texts(form, true), QStringList(voice_count));
        QCOMPARE(box_texts(form, false), QStringList(voice_count));
    }

    void ok_writes_the_file_and_rebuilds_the_voice_lists()
    {
        test::TempProgramFolder folder;
        folder.make_current();
        folder.copy_asset(def_file());
        change_settings([&](Settings& s) { s.default_wave_files = true; });
        // Emptied on purpose: a list of full size after OK can then only come from the rebuild.
        voice_lists().correct.clear();

        WaveListForm form(nullptr, ask_yes_no_default_no, arranged_screen_type);
        open_window(form);
        QVERIFY(form.default_option()->isChecked());
        for (int n = 0; n < voice_count; ++n) {
            form.description_box(true, n)->clear();
            form.description_box(false, n)->clear();
        }
        // The blanks around this text must be gone in the file, where the line begins with "Say:
        // great" directly after its quote.
        form.description_box(true, 0)->setText(QStringLiteral("  Say: great  "));
        form.description_box(true, 1)->setText(QStringLiteral("Say: twelve!"));
        // A path in place of a spoken text. Such a slot plays the named file itself, as the check
        // of incorrect[1] at the end shows.
        form.description_box(false, 1)->setText(QStringLiteral("/srv/voices/oops.wav"));
        form.user_defined_option()->setChecked(true);
        form.button(ok_button)->click();
        QVERIFY(!form.isVisible());
        QCOMPARE(form.result(), int(QDialog::Accepted));

        // The second text starts at a column that is a multiple of 14. "Say: great" takes 12
        // characters with its quotes, so 2 blanks follow. "Say: twelve!" takes exactly 14, which
        // fills the first zone, so 14 more blanks lead to column 28.
        QByteArray expected = "\"Say: great\"  \"\"\r\n"
                              "\"Say: twelve!\"              \"/srv/voices/oops.wav\"\r\n";
        // The other 37 of the 39 slots are written too, as pairs of empty quotes: 2 characters and
        // 12 blanks, again up to column 14. The file thus has one line for each slot, used or not.
        expected += QByteArray("\"\"            \"\"\r\n").repeated(voice_count - 2);
        QCOMPARE(folder.read(set_file()), expected);

        QVERIFY(!settings_store().values().default_wave_files);
        const QString voices = QDir(folder.path()).filePath(QStringLiteral("Wave Files"));
        QCOMPARE(voice_lists().correct.size(), voice_count);
        // A slot whose box holds no path gets its numbered file in "Wave Files", whether the box
        // has a text such as "Say: great" or is empty, as slot 38 is. The number in the file name
        // is the slot and counts from 0.
        QCOMPARE(voice_lists().correct[0], voices + QStringLiteral("/KERECT0.WAV"));
        QCOMPARE(voice_lists().correct[38], voices + QStringLiteral("/KERECT38.WAV"));
        QCOMPARE(voice_lists().incorrect[0], voices + QStringLiteral("/WRNG0.WAV"));
        QCOMPARE(voice_lists().incorrect[1], QStringLiteral("/srv/voices/oops.wav"));
    }

    void ok_with_default_files_uses_the_built_in_voices()
    {
        test::TempProgramFolder folder;
        folder.make_current();
        folder.copy_asset(def_file());
        // The opposite of what the test will choose, so that the value after OK shows that the
        // form stored it.
        change_settings([&](Settings& s) { s.default_wave_files = false; });
        WaveListForm form(nullptr, ask_yes_no_default_no, arranged_screen_type);
        open_window(form);
        QVERIFY(form.user_defined_option()->isChecked());
        form.default_option()->setChecked(true);
        form.button(ok_button)->click();
        QVERIFY(settings_store().values().default_wave_files);
        // The built-in voices lie in the program folder itself; the user's recordings have the
        // same file names but lie in "Wave Files" below it.
        QCOMPARE(voice_lists().correct[5],
                 QDir(folder.path()).filePath(QStringLiteral("KERECT5.WAV")));
        // The descriptions are saved all the same.
        QVERIFY(QFile::exists(folder.file(set_file())));
    }

    void cancel_writes_nothing_data()
    {
        QTest::addColumn<bool>("had_file");
        QTest::newRow("no description file yet") << false;
        QTest::newRow("a description file") << true;
    }
    void cancel_writes_nothing()
    {
        QFETCH(bool, had_file);
        test::TempProgramFolder folder;
        folder.make_current();
        folder.copy_asset(def_file());
        WaveDescriptions mine = empty_wave_descriptions();
        mine.correct[2] = QStringLiteral("Say: mine");
        if (had_file)
            write_descriptions(folder, mine);
        change_settings([&](Settings& s) { s.default_wave_files = true; });
        // A value no rebuild would produce. If it is still there after Cancel, the lists were not
        // touched.
        voice_lists().correct = QStringList{QStringLiteral("untouched")};

        WaveListForm form(nullptr, ask_yes_no_default_no, arranged_screen_type);
        open_window(form);
        // A box and the option are both changed, so Cancel has something to throw away in the file
        // as well as in the settings.
        form.description_box(true, 2)->setText(QStringLiteral("Say: typed but cancelled"));
        form.user_defined_option()->setChecked(true);
        form.button(cancel_button)->click();
        QCOMPARE(form.result(), int(QDialog::Rejected));
        QVERIFY(settings_store().values().default_wave_files);
        QCOMPARE(voice_lists().correct, QStringList{QStringLiteral("untouched")});
        if (had_file)
            QCOMPARE(folder.read(set_file()), format_wave_descriptions(mine));
        else
            QVERIFY(!QFile::exists(folder.file(set_file())));
    }

    void a_short_file_is_reported_and_keeps_what_it_had()
    {
        test::TempProgramFolder folder;
        folder.make_current();
        // The third line has one text where two belong, so reading runs out of data in the middle
        // of slot 2.
        const QByteArray short_file =
            "\"one\"         \"two\"\r\n\"three\"       \"four\"\r\n\"five\"\r\n";
        folder.write(set_file(), short_file);
        test::SeenMessage seen;
        // Planned before the form is built, because the message about the damaged file comes up
        // while the window opens. It is modal and would wait for a click that nobody makes.
        test::answer_message_box(seen);
        WaveListForm form(nullptr, ask_yes_no_default_no, arranged_screen_type);
        open_window(form);
        // Waits for the count, since the message may come only after open_window() has returned.
        QTRY_COMPARE_WITH_TIMEOUT(seen.count, 1, 5000);
        // The file as it was is kept beside it before "&OK" could write it anew.
        const QString kept = folder.file(set_file() + QStringLiteral(".damaged"));
        QCOMPARE(seen.text,
                 QStringLiteral("Wave Settings File Write Error  62\n"
                                "The unreadable file was kept as ")
                     + kept);
        // The copy must match byte for byte. It is the user's only way back to the old texts once
        // OK has written a new file.
        QCOMPARE(test::read_file(kept), short_file);
        QCOMPARE(seen.title, QStringLiteral("Skyquill "));
        QCOMPARE(seen.icon, QMessageBox::Critical);
        // Whole pairs read before the end are kept: "three" and "four" are slot 1. The half pair
        // is dropped, so "five" does not appear in slot 2.
        QCOMPARE(form.description_box(true, 1)->text(), QStringLiteral("three"));
        QCOMPARE(form.description_box(false, 1)->text(), QStringLiteral("four"));
        QCOMPARE(form.description_box(true, 2)->text(), QString());
    }

    void a_failed_write_is_reported_and_the_window_closes()
    {
        test::TempProgramFolder folder;
        folder.make_current();
        folder.copy_asset(def_file());
        WaveListForm form(nullptr, ask_yes_no_default_no, arranged_screen_type);
        open_window(form);
        // A folder where the file belongs: no file can take its place.
        QVERIFY(QDir(folder.path()).mkdir(set_file()));
        // Planned only after the window is open, so the one message counted is the one that the OK
        // button causes.
        test::SeenMessage seen;
        test::answer_message_box(seen);
        form.button(ok_button)->click();
        QCOMPARE(seen.count, 1);
        QVERIFY(seen.text.startsWith(QStringLiteral("Wave Settings File Write Error  ")));
        QCOMPARE(seen.icon, QMessageBox::Critical);
        // The failure does not hold the window open. After the message it closes as it does after
        // a successful OK.
        QVERIFY(!form.isVisible());
    }

    // ---- deletes ----

    void deletes_touch_only_the_sets_files_data()
    {
        // The length of answers also states how many questions must be asked: a No to the first
        // question means that no second one follows.
        QTest::addColumn<bool>("correct");
        QTest::addColumn<QList<bool>>("answers");
        QTest::addColumn<QStringList>("deleted");
        // Names match whatever their case, as "kerect5.wav" and "Wrng12.Wav" show. The numbers run
        // from 0 to 38, without leading zeros.
        const QStringList correct_set{QStringLiteral("KERECT0.WAV"), QStringLiteral("kerect5.wav"),
                                      QStringLiteral("KERECT38.WAV")};
        const QStringList incorrect_set{QStringLiteral("WRNG0.WAV"), QStringLiteral("Wrng12.Wav")};
        QTest::newRow("correct, Yes Yes") << true << QList<bool>{true, true} << correct_set;
        QTest::newRow("correct, Yes No") << true << QList<bool>{true, false} << QStringList();
        QTest::newRow("correct, No") << true << QList<bool>{false} << QStringList();
        QTest::newRow("incorrect, Yes Yes") << false << QList<bool>{true, true} << incorrect_set;
    }
    void deletes_touch_only_the_sets_files()
    {
        QFETCH(bool, correct);
        QFETCH(QList<bool>, answers);
        QFETCH(QStringList, deleted);
        test::TempProgramFolder folder;
        folder.make_current();
        // Near misses stand beside the real names: 39 and 40 lie past the last slot, "01" has a
        // leading zero, ".bak" follows the ending and "X" comes before the name. The files of the
        // other set must survive as well.
        const QStringList fixtures{
            QStringLiteral("KERECT0.WAV"),     QStringLiteral("kerect5.wav"),
            QStringLiteral("KERECT38.WAV"),    QStringLiteral("KERECT7.WAV"), // 7: named by a path
            QStringLiteral("KERECT39.WAV"),    QStringLiteral("KERECT01.WAV"),
            QStringLiteral("KERECT0.WAV.bak"), QStringLiteral("XKERECT1.WAV"),
            QStringLiteral("notes.txt"),       QStringLiteral("WRNG0.WAV"),
            QStringLiteral("Wrng12.Wav"),      QStringLiteral("WRNG40.WAV")};
        for (const QString& name : fixtures)
            folder.write(QStringLiteral("Wave Files/") + name, name.toLatin1());
        // A built-in voice has the same kind of name but lies in the program folder. Only "Wave
        // Files" may be cleared, so this file must remain.
        folder.write(QStringLiteral("KERECT1.WAV"), "built-in voice");
        folder.write(QStringLiteral("elsewhere/KERECT2.WAV"), "outside file");
        WaveDescriptions d = empty_wave_descriptions();
        d.correct[2] = folder.file(QStringLiteral("elsewhere/KERECT2.WAV"));
        // The file's name fits the pattern, but slot 7 names it by its path, which makes it the
        // user's own file. The delete leaves it alone.
        d.correct[7] = folder.file(QStringLiteral("Wave Files/KERECT7.WAV"));
        write_descriptions(folder, d);

        ScriptedQuestions questions{answers, {}};
        WaveListForm form(nullptr, questions.function(), arranged_screen_type);
        open_window(form);
        form.button(correct ? delete_correct_button : delete_incorrect_button)->click();

        const QString kind = correct ? QStringLiteral("Correct") : QStringLiteral("Incorrect");
        // With the single answer No this expects one question. Were the second asked regardless,
        // it would be recorded and the sizes would differ.
        QCOMPARE(questions.asked.size(), answers.size());
        QCOMPARE(questions.asked[0].text,
                 QStringLiteral("Delete all %1 wave audio files?").arg(kind));
        QCOMPARE(questions.asked[0].icon, QMessageBox::Question);
        QCOMPARE(questions.asked[0].title, QStringLiteral("Skyquill "));
        if (answers.size() > 1) {
            QCOMPARE(
                questions.asked[1].text,
                QStringLiteral("Do you really want to Delete all %1 wave audio files?").arg(kind));
            // The second question is the last chance to keep the files and carries the warning
            // icon, unlike the first.
            QCOMPARE(questions.asked[1].icon, QMessageBox::Warning);
        }
        for (const QString& name : fixtures) {
            const bool gone = deleted.contains(name);
            // The file must exist exactly when it is not in the list of deleted ones. One
            // comparison thus finds both a file left over and a file wrongly removed.
            QVERIFY2(QFile::exists(folder.file(QStringLiteral("Wave Files/") + name)) != gone,
                     qPrintable(name));
        }
        QVERIFY(QFile::exists(folder.file(QStringLiteral("KERECT1.WAV"))));
        QVERIFY(QFile::exists(folder.file(QStringLiteral("elsewhere/KERECT2.WAV"))));
        // The descriptions stay as they were.
        QCOMPARE(form.description_box(true, 7)->text(), d.correct[7]);
    }

    // ---- keys in the boxes ----

    void arrows_and_enter_move_between_boxes_data()
    {
        QTest::addColumn<bool>("from_correct");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("to_correct");
        QTest::addColumn<int>("to");
        QTest::newRow("down") << true << 4 << int(Qt::Key_Down) << true << 5;
        // Slot 19 is the last box of the first column and slot 20 the first of the second. The
        // keys follow the slot numbers and not the position on the screen.
        QTest::newRow("down across the columns") << true << 19 << int(Qt::Key_Down) << true << 20;
        QTest::newRow("down from the last correct")
            << true << 38 << int(Qt::Key_Down) << false << 0;
        // The boxes form one chain, correct 0 to 38 and then incorrect 0 to 38. It does not close
        // into a ring: at either end the focus stays where it is.
        QTest::newRow("down at the very end") << false << 38 << int(Qt::Key_Down) << false << 38;
        QTest::newRow("up") << false << 10 << int(Qt::Key_Up) << false << 9;
        QTest::newRow("up from the first incorrect") << false << 0 << int(Qt::Key_Up) << true << 38;
        QTest::newRow("up at the very start") << true << 0 << int(Qt::Key_Up) << true << 0;
        QTest::newRow("enter") << true << 0 << int(Qt::Key_Return) << true << 1;
        QTest::newRow("keypad enter") << true << 38 << int(Qt::Key_Enter) << false << 0;
        QTest::newRow("enter at the very end") << false << 38 << int(Qt::Key_Return) << false << 38;
    }
    void arrows_and_enter_move_between_boxes()
    {
        QFETCH(bool, from_correct);
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(bool, to_correct);
        QFETCH(int, to);
        test::TempProgramFolder folder;
        folder.make_current();
        folder.copy_asset(def_file());
        WaveListForm form(nullptr, ask_yes_no_default_no, arranged_screen_type);
        open_window(form);
        // A box gets the real keyboard focus only in the active window, so the form is made active
        // before setFocus().
        QApplication::setActiveWindow(&form);
        QLineEdit* start = form.description_box(from_correct, from);
        start->setFocus();
        // Makes sure the start is right, since a focus that was never set would make the rows at
        // the two ends of the chain meaningless.
        QCOMPARE(form.focusWidget(), start);
        QTest::keyClick(start, Qt::Key(key));
        QCOMPARE(form.focusWidget(), form.description_box(to_correct, to));
        // Enter never presses a button: the window is still open.
        QVERIFY(form.isVisible());
    }

    void a_typed_double_quote_is_refused()
    {
        test::TempProgramFolder folder;
        folder.make_current();
        folder.copy_asset(def_file());
        WaveListForm form(nullptr, ask_yes_no_default_no, arranged_screen_type);
        open_window(form);
        QLineEdit* box = form.description_box(false, 3);
        box->setText(QStringLiteral("Say"));
        test::SeenMessage seen;
        // Must come before the key. The message is modal, so keyClicks() returns only after
        // something has answered it.
        test::answer_message_box(seen);
        QTest::keyClicks(box, QStringLiteral("\""));
        QCOMPARE(seen.count, 1);
        QCOMPARE(seen.text, QStringLiteral("\" Double quote character not allowed."));
        QCOMPARE(seen.icon, QMessageBox::NoIcon);
        QCOMPARE(box->text(), QStringLiteral("Say"));
        // Typing goes on after the refusal: the box has kept its text and takes the next keys as
        // usual.
        QTest::keyClicks(box, QStringLiteral(": hi"));
        QCOMPARE(box->text(), QStringLiteral("Say: hi"));
        // Pasted text with a quote is refused as well, silently.
        box->selectAll();
        // insert() stands for a paste here: it replaces the selection and puts the whole text in
        // at once, without a key press.
        box->insert(QStringLiteral("say \"hi\""));
        QVERIFY(!box->text().contains(QLatin1Char('"')));
        // So is a line break, or a letter the file cannot hold.
        for (const QString& pasted :
             {QStringLiteral("two\nlines"), QStringLiteral("\u0141ukasz")}) {
            // The text is set again for each case and fully selected. An accepted paste would
            // replace all of it, so an unchanged "Say" proves the refusal.
            box->setText(QStringLiteral("Say"));
            box->selectAll();
            box->insert(pasted);
            QCOMPARE(box->text(), QStringLiteral("Say"));
        }
        // At most 100 characters.
        box->setText(QString(150, QLatin1Char('a')));
        QCOMPARE(box->text().size(), 100);
    }

    // ---- play-all on a device that writes down its commands ----

    void play_all_plays_every_slot_in_turn()
    {
        test::TempProgramFolder folder;
        folder.make_current();
        WaveDescriptions d = empty_wave_descriptions();
        // Slot 0 has a text that is no path and so plays its numbered file. Slot 1 names a file of
        // its own, and the other set has a different path in the same slot, which must not be
        // played.
        d.incorrect[0] = QStringLiteral("Say: anything");
        d.incorrect[1] = QStringLiteral("/srv/voices/own.wav");
        d.correct[1] = QStringLiteral("/srv/voices/not this set.wav");
        write_descriptions(folder, d);
        test::RecordingMediaDevice player;
        set_main_players(&player, nullptr);
        change_settings([&](Settings& s) {
            s.sound_on = false; // the play-all plays all the same
        });

        WaveListForm form(nullptr, ask_yes_no_default_no, arranged_screen_type);
        open_window(form);
        form.button(play_incorrect_button)->click();
        // The timer already runs when the click returns; the first file is then awaited in the
        // loop.
        QVERIFY(form.play_all_timer()->isActive());
        QVERIFY(!form.play_all_correct_set());
        // Each round waits for the next file, then tells the device that it has ended. Round n
        // must find n + 1 files: one too few runs into the timeout, one too many into the checks.
        for (int n = 0; n < voice_count; ++n) {
            QTRY_COMPARE_WITH_TIMEOUT(player.played_files.size(), n + 1, 2000);
            // Two intervals give the timer time to start a voice too early. Three slots are enough
            // for this; doing it for all 39 would only make the test slower.
            if (n < 3) { // nothing new starts while the voice plays
                QTest::qWait(test::scaled_ms(2 * play_all_interval_ms));
                QCOMPARE(player.played_files.size(), n + 1);
            }
            QVERIFY(player.finish_play());
        }
        // Checked without a wait: the timer must be stopped by the time the last finish_play()
        // returns, so the list is not started over.
        QVERIFY(!form.play_all_timer()->isActive());
        const QString voices = QDir(folder.path()).filePath(QStringLiteral("Wave Files"));
        QCOMPARE(player.played_files[0], voices + QStringLiteral("/WRNG0.WAV"));
        QCOMPARE(player.played_files[1], QStringLiteral("/srv/voices/own.wav"));
        QCOMPARE(player.played_files[38], voices + QStringLiteral("/WRNG38.WAV"));
    }

    void stop_playback_and_other_buttons_end_the_play_all_data()
    {
        QTest::addColumn<int>("button");
        QTest::newRow("Stop Playback") << int(stop_playback_button);
        // The click asks its question, which gets No. Nothing is deleted, but the playing stops
        // all the same.
        QTest::newRow("Delete Correct") << int(delete_correct_button);
        QTest::newRow("Cancel") << int(cancel_button);
    }
    void stop_playback_and_other_buttons_end_the_play_all()
    {
        QFETCH(int, button);
        test::TempProgramFolder folder;
        folder.make_current();
        folder.copy_asset(def_file());
        test::RecordingMediaDevice player;
        set_main_players(&player, nullptr);
        ScriptedQuestions questions{{false}, {}};
        WaveListForm form(nullptr, questions.function(), arranged_screen_type);
        open_window(form);
        form.button(play_correct_button)->click();
        // The first voice must be under way before the button is clicked, or there would be
        // nothing to stop.
        QTRY_COMPARE_WITH_TIMEOUT(player.played_files.size(), 1, 2000);
        form.button(button)->click();
        QVERIFY(!form.play_all_timer()->isActive());
        QVERIFY(!player.is_open());
        // finish_play() answers false here because the voice was cut off and no play is left to
        // end.
        QVERIFY(!player.finish_play());
        // Not a condition: time for a next voice, which must not come.
        QTest::qWait(test::scaled_ms(2 * play_all_interval_ms));
        QCOMPARE(player.played_files.size(), 1);
    }

    // ---- the menu item and the help ----

    void sound_board_off_only_tells_so()
    {
        change_settings([&](Settings& s) { s.voices_on = false; });
        test::SeenMessage seen;
        // Planned first, because the call below shows a modal message and returns only when it is
        // closed.
        test::answer_message_box(seen);
        open_wave_file_usage(nullptr, arranged_screen_type);
        QCOMPARE(seen.count, 1);
        QCOMPARE(seen.text, QStringLiteral("Option/Sound Board not checked!"));
        QCOMPARE(seen.icon, QMessageBox::Warning);
    }

    void menu_item_opens_the_wave_list()
    {
        test::TempProgramFolder folder;
        folder.make_current();
        folder.copy_asset(def_file());
        bool seen = false;
        // The menu item blocks until its window closes, so the check of that window and its
        // closing are handed over beforehand. Title and type are both tested, since another window
        // could also come up.
        test::ModalAnswer::next([&seen](QWidget* window) {
            seen = window->windowTitle() == QStringLiteral("Wave Files")
                && qobject_cast<WaveListForm*>(window);
            window->close();
        });
        open_wave_file_usage(nullptr, arranged_screen_type);
        QVERIFY(seen);
        // Closing the window counts as Cancel and leaves no description file behind.
        QVERIFY(!QFile::exists(folder.file(set_file())));
    }

    void help_explains_where_the_recordings_are()
    {
        // Built directly, to have the text and the geometry at hand. The second half of the test
        // then compares what the help button shows with this text.
        MessageForm message(wave_file_usage_message);
        const QString text = message.message_label()->text();
        QVERIFY(
            text.startsWith(QStringLiteral("WAVE FILE USAGE - Correct / Incorrect Voices\n\n")));
        QVERIFY(text.endsWith(QStringLiteral("sub directory called Wave Files.")));
        // Four blank lines part the text into five blocks, the heading being the first.
        QCOMPARE(text.count(QStringLiteral("\n\n")), 4);
        QCOMPARE(message.windowTitle(), QStringLiteral("Skyquill "));
        QCOMPARE(message.ok_button()->text(), QStringLiteral("&OK"));
        // The text ends above the button, which stays clickable.
        QVERIFY(message.message_label()->geometry().bottom()
                < message.ok_button()->geometry().top());
        QVERIFY(message.rect().contains(message.ok_button()->geometry()));

        test::TempProgramFolder folder;
        folder.make_current();
        folder.copy_asset(def_file());
        WaveListForm form(nullptr, ask_yes_no_default_no, arranged_screen_type);
        open_window(form);
        QString shown;
        test::ModalAnswer::next(
            [&shown](QWidget* window) {
                if (auto* m = qobject_cast<MessageForm*>(window)) {
                    shown = m->message_label()->text();
                    m->ok_button()->click();
                } else {
                    // A window of another kind is closed too, so that the click below can return.
                    // The text then stays empty and the comparison fails with a clear difference.
                    window->close();
                }
            },
            &form);
        form.button(help_button)->click();
        QCOMPARE(shown, text);
        QVERIFY(form.isVisible());
    }

    // ---- layout ----

    void layout_for_the_screen_data()
    {
        QTest::addColumn<int>("screen_type");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        // The sizes are in units of 15 to a pixel: 640 x 15 is 9600 and 480 x 15 is 7200. Type 25
        // expects the fixed places, type 31 places worked out from the window's size.
        QTest::newRow("640 x 480 as designed") << 25 << 9600.0 << 7200.0;
        QTest::newRow("1024 x 768 arranged") << 31 << 15360.0 << 11520.0;
        QTest::newRow("1920 x 1080 arranged") << 31 << 28800.0 << 16200.0;
    }
    void layout_for_the_screen()
    {
        QFETCH(int, screen_type);
        QFETCH(double, width);
        QFETCH(double, height);
        WaveListMetrics m;
        m.outer_width = width;
        m.outer_height = height;
        m.screen_type = screen_type;
        // The sizes of the texts are made up and passed in, so the expected places do not depend
        // on the fonts of the machine.
        m.label1_size = QSizeF(4000, 400);
        m.label2_size = QSizeF(4200, 400);
        m.mark_label_size = QSizeF(3300, 400);
        m.frame_size = QSizeF(4500, 700);
        const WaveListLayout l = lay_out_wave_list(m);
        // A quarter of the width and the designed width of a box, rounded as the layout is
        // expected to round. For 9600 they are 2400 and 1440, which puts the first box at (2400 -
        // 1440) / 2 = 480 and the columns after it at 2880, 5280 and 7680.
        const double q = std::nearbyint(width / 4);
        const double b = std::nearbyint(width * 0.15);

        // Four columns: correct 1-20, correct 21-39, incorrect 1-20, incorrect 21-39.
        QCOMPARE(l.correct_boxes[0].left(), std::nearbyint((width / 4 - b) / 2));
        QCOMPARE(l.correct_boxes[20].left(), q + l.correct_boxes[0].left());
        QCOMPARE(l.incorrect_boxes[0].left(), 2 * q + l.correct_boxes[0].left());
        QCOMPARE(l.incorrect_boxes[38].left(), 3 * q + l.correct_boxes[0].left());
        QCOMPARE(l.correct_boxes[0].top(), 480.0);
        QCOMPARE(l.correct_boxes[20].top(), 480.0);
        // Slot 38 is in row 38 - 20 = 18 of its column, beside slot 18 of the first column.
        QCOMPARE(l.incorrect_boxes[38].top(), l.correct_boxes[18].top());
        if (screen_type == 25) {
            QCOMPARE(l.correct_boxes[19].top(), 480.0 + 240 * 19);
            QCOMPARE(l.correct_boxes[19].height(), 240.0);
        } else {
            // The rows spread out over the room above the buttons.
            const double pitch = l.correct_boxes[1].top() - l.correct_boxes[0].top();
            QVERIFY(pitch > 240);
            // The rows must end 240 above the buttons, yet leave less than one row unused. At a
            // height of 11520 the limit is 7142.4 - 240 = 6902.4, which leaves about 321 for each
            // of the 20 rows below 480.
            QVERIFY(l.correct_boxes[19].bottom() <= height * 0.62 - 240);
            QVERIFY(l.correct_boxes[19].bottom() > height * 0.62 - 240 - pitch);
        }
        QCOMPARE(l.correct_boxes[5].width(), b);
        // The number stands 3 percent of the width to the left of its box: at 9600 that is 480 -
        // 288 = 192.
        QCOMPARE(l.correct_numbers[7].x(),
                 l.correct_boxes[7].left() - std::nearbyint(width * 0.03));
        // A mark touches the right edge of its box, at 9600 this is 2400 + 480 + 1440 = 4320. Its
        // index is not that of the box: correct mark 0 belongs to slot 31, incorrect mark 2 to
        // slot 30.
        QCOMPARE(l.correct_marks[0],
                 QPointF(q + l.correct_boxes[0].left() + b, l.correct_boxes[31].top()));
        QCOMPARE(l.incorrect_marks[2].y(), l.incorrect_boxes[30].top());
        // Each heading is centred in its half of the window: at 9600 they begin at (4800 - 4000) /
        // 2 = 400 and 4800 + 300 = 5100.
        QCOMPARE(l.correct_heading.left(), (width / 2 - 4000) / 2);
        QCOMPARE(l.incorrect_heading.left(), width / 2 + (width / 2 - 4200) / 2);

        if (screen_type == 25) {
            QCOMPARE(l.buttons[correct_recorder_button], QRectF(240, 5400, 2055, 255));
            QCOMPARE(l.buttons[stop_playback_button], QRectF(7320, 5760, 2055, 255));
            // The narrow button ends where the wide one above it ends: 8400 + 975 and 7320 + 2055
            // are both 9375.
            QCOMPARE(l.buttons[ok_button], QRectF(8400, 6120, 975, 255));
            QCOMPARE(l.frame.topLeft(), QPointF(0, 6000));
            QCOMPARE(l.mark_label.topLeft(), QPointF(5760, 6480));
        } else {
            // Each button is centred in its quarter. At a width of 15360 it is 2918.4 wide, so x
            // is (3840 - 2918.4) / 2, rounded to 461.
            const double x = std::nearbyint((q - width * 0.19) / 2);
            QCOMPARE(l.buttons[play_correct_button].topLeft(), QPointF(q + x, height * 0.62));
            QCOMPARE(l.buttons[delete_incorrect_button].topLeft(),
                     QPointF(2 * q + x, height * 0.70));
            // The rows of buttons lie 8 percent of the height apart and a button takes 5, so 3
            // percent stay free. The last row ends at 83 percent, just above the frame at 84.
            QCOMPARE(l.buttons[ok_button].topLeft(), QPointF(3 * q + x, height * 0.78));
            QCOMPARE(l.buttons[remove_button].size(), QSizeF(width * 0.19, height * 0.05));
            QCOMPARE(l.frame.topLeft(), QPointF((width / 2 - 4500) / 2, height * 0.84));
            QCOMPARE(l.mark_label.topLeft(),
                     QPointF((width / 2 - 3300) / 2 + width / 2, height * 0.88));
        }
        // Nothing covers anything else: the buttons lie below the boxes and apart from
        // one another.
        for (int i = 0; i < wave_list_button_count; ++i) {
            // Slot 19 is the lowest box of all, since the second column of each set has only 19
            // rows.
            QVERIFY(l.buttons[i].top() > l.correct_boxes[19].bottom());
            // Starting at i + 1 compares each pair once and no button with itself.
            for (int j = i + 1; j < wave_list_button_count; ++j)
                QVERIFY2(!l.buttons[i].intersects(l.buttons[j]),
                         qPrintable(QStringLiteral("%1 %2").arg(i).arg(j)));
        }
        for (int n = 0; n + 1 < voice_count; ++n) {
            // Slots 19 and 20 are not neighbours: one ends the first column, the other begins the
            // second.
            if (n != 19)
                QVERIFY(!l.correct_boxes[n].intersects(l.correct_boxes[n + 1]));
        }
    }

    // A box narrower than a usual description grows within its quarter (at 1024 x 768 the
    // descriptions showed cut off), as far as its number and the next column allow; one wide
    // enough keeps the designed width.
    void boxes_hold_a_usual_description_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("description");
        QTest::addColumn<double>("box");
        // 1024: q 3840, e 461, designed 2304.
        QTest::newRow("1024 grows to the description") << 15360.0 << 2700.0 << 2700.0;
        // The number takes 3 percent of 15360, rounded to 461. With the same room kept on both
        // sides, 3840 - 922 = 2918 is the widest box, although the description asks for 3600.
        QTest::newRow("1024 grows as far as the numbers allow")
            << 15360.0 << 3600.0 << 3840.0 - 2 * 461;
        // The designed width is 15 percent of 28800, which is 4320. This is more than the 3000
        // needed, so the box does not shrink to the text.
        QTest::newRow("1920 keeps the designed width") << 28800.0 << 3000.0 << 4320.0;
        // A width of 0 means that no description was measured, and the box falls back to 15
        // percent of 15360.
        QTest::newRow("not measured keeps the designed width") << 15360.0 << 0.0 << 2304.0;
    }
    void boxes_hold_a_usual_description()
    {
        QFETCH(double, width);
        QFETCH(double, description);
        QFETCH(double, box);
        WaveListMetrics m;
        m.outer_width = width;
        // The height only has to be plausible here, as the test looks at nothing but widths and
        // left edges.
        m.outer_height = width * 0.75;
        m.screen_type = 31;
        m.description_width = description;
        const WaveListLayout l = lay_out_wave_list(m);
        const double q = std::nearbyint(width / 4);
        QCOMPARE(l.correct_boxes[0].width(), box);
        QCOMPARE(l.incorrect_boxes[38].width(), box);
        // Centred in its quarter; its number inside the window, the adult marks short of the
        // next column's numbers.
        QCOMPARE(l.correct_boxes[0].left(), std::nearbyint((width / 4 - box) / 2));
        // The widest box makes this exact: at 2918 it begins at (3840 - 2918) / 2 = 461, and its
        // number at 461 - 461 = 0, right at the window's edge.
        QVERIFY(l.correct_numbers[0].x() >= 0);
        // In the same case the mark stands at 3840 + 461 + 2918 = 7219, short of the next number
        // at 7680.
        QVERIFY(l.correct_marks[0].x() < l.incorrect_numbers[0].x());
        QVERIFY(l.incorrect_marks[0].x() < width);
        QCOMPARE(l.incorrect_boxes[0].left(), 2 * q + l.correct_boxes[0].left());
    }
};

// Supplies main() with an application object, which the widgets need. The class is declared in a
// source file, so its generated code must be included below it, or the program would not link.
QTEST_MAIN(TestWaveListForm)
#include "test_wave_list_form.moc"
