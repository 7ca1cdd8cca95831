// The start of the program in the order that brings the title picture up first: a damaged
// settings file is reported before anything else shows, the title picture is on the screen
// while the main window is made and loaded behind it, it stays its 1.4 seconds counted from
// its own showing, and the sign-in with its greeting follows on the main window's players.
// Nothing asks the print system for its printers on the way, and the sound engine is not
// loaded before the greeting.

#include "core/program_folder.h"
#include "core/settings_file.h"
#include "core/settings_store.h"
#include "printer/program_printer.h"
#include "audio/main_players.h"
#include "audio/media_device.h"
#include "audio/sound_engine_loader.h"
#include "support/modal_answer.h"
#include "support/scripted_day_clock.h"
#include "support/temp_program_folder.h"
#include "ui/main_window.h"
#include "ui/program_start.h"
#include "ui/title_pic.h"
#include "widgets/clickable_label.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QtTest>

#include <sys/stat.h>

using namespace sq;

namespace {

// The title picture on the screen, if there is one.
TitlePic* shown_title_pic()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* title = qobject_cast<TitlePic*>(window); title && title->isVisible())
            return title;
    return nullptr;
}

Settings youth_with_voices()
{
    Settings s = default_settings();
    s.sound_on = true;
    s.voices_on = true;
    s.adult_mode = false;
    return s;
}

// What was on the screen when the sign-in came.
struct AtSignIn {
    int count = 0;
    bool title_pic_shown = true;
    std::size_t clock_readings = 0;
    MediaDevice* wave_player = nullptr;
    QString greeting;
};

// Answers the sign-in with a name and notes what the start had done by then.
void answer_sign_in(AtSignIn& seen, const test::ScriptedDayClock& clock,
                    QWidget* other_than = nullptr)
{
    test::ModalAnswer::next(
        [&seen, &clock](QWidget* modal) {
            QCOMPARE(modal->objectName(), QStringLiteral("sign_in"));
            ++seen.count;
            seen.title_pic_shown = shown_title_pic() != nullptr;
            seen.clock_readings = clock.readings_taken();
            seen.wave_player = main_wave_player();
            seen.greeting = seen.wave_player ? seen.wave_player->file_name() : QString();
            auto* name = modal->findChild<QLineEdit*>(QStringLiteral("name_box"));
            QVERIFY(name);
            QTest::keyClicks(name, QStringLiteral("Kim"));
            QTest::keyClick(name, Qt::Key_Return);
        },
        other_than, 15000);
}

} // namespace

class TestProgramStart : public QObject {
    Q_OBJECT
private slots:
    void init() { test::ModalAnswer::reset_missed(); }
    void cleanup()
    {
        test::ModalAnswer::cancel_pending();
        QCOMPARE(test::ModalAnswer::missed(), 0);
    }

    // First in this process, so that nothing else has made the printer.
    void title_picture_first_then_the_main_window_then_the_sign_in()
    {
        test::TempProgramFolder folder;
        folder.write(QString::fromLatin1(settings_file_name), format_settings(youth_with_voices()));
        // One reading when the picture is on the screen, then the wait's.
        test::ScriptedDayClock clock({100.0, 100.5, 101.0, 101.39, 101.4});
        AtSignIn seen;
        answer_sign_in(seen, clock);

        const std::unique_ptr<MainWindow> form = start_program(folder.path(), clock);

        // The picture is up, counted from its showing; the main window is loaded behind it
        // with its players, and waits for its first activation.
        QVERIFY(shown_title_pic());
        QCOMPARE(clock.readings_taken(), std::size_t(1));
        QVERIFY(form->isVisible());
        QVERIFY(form->startup_pending());
        QVERIFY(form->wave_player());
        QCOMPARE(main_wave_player(), form->wave_player());
        QCOMPARE(main_music_player(), form->music_player());
        QCOMPARE(program_folder(), folder.path());
        QVERIFY2(!system_printer_made(), "the start asked the print system for its printers");
        QVERIFY2(!sound_engine_looked_for(), "the start loaded the sound engine");

        QTRY_VERIFY_WITH_TIMEOUT(form->choice_label(0)->isVisible(), 15000);
        QCOMPARE(seen.count, 1);
        // The sign-in came once the picture had had its 1.4 seconds, and not before.
        QVERIFY(!seen.title_pic_shown);
        QCOMPARE(seen.clock_readings, std::size_t(5));
        QVERIFY(!shown_title_pic());
        // Its greeting went to the main window's own wave player.
        QCOMPARE(seen.wave_player, form->wave_player());
        QCOMPARE(seen.greeting, folder.file(QStringLiteral("signin.wav")));
        QCOMPARE(form->student_name(), QStringLiteral("Kim"));
        QVERIFY(!form->startup_pending());
        QVERIFY(!system_printer_made());
    }

    // A missing or damaged settings file is reported before the title picture comes up.
    void read_error_comes_before_the_title_picture()
    {
        test::TempProgramFolder folder; // without a settings file
        test::ScriptedDayClock clock({200.0});
        test::SeenMessage seen;
        bool title_pic_at_message = true;
        test::ModalAnswer::next([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box);
            ++seen.count;
            seen.text = box->text();
            seen.icon = box->icon();
            title_pic_at_message = shown_title_pic() != nullptr;
            box->button(QMessageBox::Ok)->click();
        });

        const std::unique_ptr<MainWindow> form = start_program(folder.path(), clock);

        QCOMPARE(seen.count, 1);
        QCOMPARE(seen.text, QStringLiteral("Settings File Read Error  53"));
        QCOMPARE(seen.icon, QMessageBox::Critical);
        QVERIFY(!title_pic_at_message);
        QVERIFY(shown_title_pic());
        QVERIFY(form->startup_pending());
    }

    // A pipe cannot take the settings back: the write is tried before the read error shows,
    // and told at the end, never in a box between the read error and the sign-in, where the
    // title picture would hide it.
    void a_pipe_for_a_settings_file_keeps_the_write_error_for_the_end()
    {
        test::TempProgramFolder folder;
        const QString path = folder.file(QString::fromLatin1(settings_file_name));
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
        test::ScriptedDayClock clock({300.0, 301.0, 302.0});
        test::SeenMessage read_error;
        AtSignIn seen;
        QSignalSpy write_failures(&settings_store(), &SettingsStore::save_failed);
        int failures_at_read_error = -1;
        test::ModalAnswer::next([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box);
            ++read_error.count;
            read_error.text = box->text();
            failures_at_read_error = int(write_failures.count());
            answer_sign_in(seen, clock, box);
            box->button(QMessageBox::Ok)->click();
        });

        const std::unique_ptr<MainWindow> form = start_program(folder.path(), clock);

        QTRY_VERIFY_WITH_TIMEOUT(form->choice_label(0)->isVisible(), 15000);
        QCOMPARE(read_error.count, 1);
        QCOMPARE(read_error.text, QStringLiteral("Settings File Read Error  68"));
        QCOMPARE(failures_at_read_error, 1);
        QCOMPARE(seen.count, 1);
        QCOMPARE(form->student_name(), QStringLiteral("Kim"));

        test::SeenMessage write_error;
        test::answer_message_box(write_error);
        form->close();
        QCOMPARE(write_error.count, 1);
        QCOMPARE(write_error.text, QStringLiteral("Settings File Write Error  68"));
        QCOMPARE(QFileInfo(path).isFile(), false);
    }
};

QTEST_MAIN(TestProgramStart)
#include "test_program_start.moc"
