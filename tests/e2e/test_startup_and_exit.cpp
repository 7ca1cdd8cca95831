#include "core/settings_file.h"
#include "support/program_under_test.h"
#include "support/required_service.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

using namespace sq;

namespace {

const QString sign_in_title = QStringLiteral("^Skyquill  -  Sign-In$");
const QString main_title = QStringLiteral("^Skyquill $");
const QString reset_title = QStringLiteral("^Reset Hall of Fame$");

// Options a new user would not have, so that a file written from defaults would show.
Settings starting_settings()
{
    Settings s = default_settings();
    s.user_level = 4;
    s.question_count = 20;
    s.flight_speed = 90;
    s.graphics_set = 1;
    s.sound_on = true;
    s.voices_on = true;
    s.adult_mode = false;
    s.log_viewer_command = QStringLiteral("mousepad");
    s.activity_fame[0] = FameRow{QStringLiteral("ROBIN"), 903, QStringLiteral("L4 Q20")};
    s.duru_vevodudi_fame[1] = FameRow{QStringLiteral("SAM"), 411, QStringLiteral("L2 Q10")};
    return s;
}

// How many pixels of a screenshot have a colour that only the program's pictures bring:
// the sign-in's yellow stars and green tick, the red minus of the activity icons. The
// windows' own grounds and texts are white, grey, blue and purple.
struct PictureColours {
    int yellow = 0;
    int green = 0;
    int red = 0;
};

PictureColours picture_colours(const QString& png)
{
    PictureColours count;
    const QImage image = QImage(png).convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 200 && c.green() > 170 && c.blue() < 90)
                ++count.yellow;
            else if (c.green() > 140 && c.red() < 120 && c.blue() < 120)
                ++count.green;
            else if (c.red() > 170 && c.green() < 90 && c.blue() < 90)
                ++count.red;
        }
    }
    return count;
}

} // namespace

class TestStartupAndExit : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        const QString missing = test::ProgramUnderTest::missing_tools();
        SQ_REQUIRE_SERVICE(missing.isEmpty(), qPrintable(missing));
    }

    // Sign in, answer the hall-of-fame question with No, turn the sound off, leave by Exit:
    // the settings file holds the options as before, with only the sound changed.
    void sign_in_use_the_menu_and_exit()
    {
        test::ProgramUnderTest program;
        const Settings before = starting_settings();
        program.write_file(QString::fromLatin1(settings_file_name), format_settings(before));
        QVERIFY(program.start());

        const QString sign_in = program.wait_for_window(sign_in_title, 30000);
        QVERIFY2(!sign_in.isEmpty(), program.output().constData());
        QVERIFY(program.activate(sign_in));
        if (const QString path = test::screenshot_path(QStringLiteral("signin.png"));
            !path.isEmpty())
            QVERIFY(program.screenshot_window(sign_in, path));

        // A blank name is refused: the window stays.
        QVERIFY(program.type(QStringLiteral("   ")));
        QVERIFY(program.key(QStringLiteral("Return")));
        QTest::qWait(test::scaled_ms(300)); // not a condition: time to close, which it must not
        QVERIFY(!program.wait_for_window(sign_in_title, 2000).isEmpty());
        QVERIFY(program.type(QStringLiteral("Robin")));
        QVERIFY(program.key(QStringLiteral("Return")));
        QVERIFY(program.wait_for_window_gone(sign_in_title));

        const QString main = program.wait_for_window(main_title);
        QVERIFY(!main.isEmpty());
        QVERIFY(program.activate(main));
        // The pointer rests on the background at the left edge, so that no choice is lit.
        const QSize screen = program.screen_size();
        QVERIFY(program.move_mouse(3, screen.height() * 385 / 1000));
        if (const QString path = test::screenshot_path(QStringLiteral("main.png"));
            !path.isEmpty()) {
            QVERIFY(program.wait_for_still_screen()); // the layout and the pictures are drawn
            QVERIFY(program.screenshot(path));
        }

        // Options, Hall of Fame, Reset Hall of Fame; answered No.
        QVERIFY(program.choose_in_menu(
            {QStringLiteral("alt+o"), QStringLiteral("h"), QStringLiteral("r")}));
        const QString question = program.wait_for_window(reset_title);
        QVERIFY2(!question.isEmpty(), "the reset question did not come");
        QVERIFY(program.activate(question));
        QVERIFY(program.key(QStringLiteral("alt+n")));
        QVERIFY(program.wait_for_window_gone(reset_title));
        QVERIFY(program.is_running());

        // Options, Sound: off.
        QVERIFY(program.activate(main));
        QVERIFY(program.choose_in_menu({QStringLiteral("alt+o"), QStringLiteral("o")}));

        QVERIFY(program.key(QStringLiteral("alt+e")));
        QVERIFY2(program.wait_for_exit(), "the program did not end after Exit");
        QCOMPARE(program.exit_status(), QProcess::NormalExit);
        QCOMPARE(program.exit_code(), 0);

        Settings expected = before;
        expected.sound_on = false;
        const QByteArray written = program.read_file(QString::fromLatin1(settings_file_name));
        QCOMPARE(written, format_settings(expected));
        Settings read_back = default_settings();
        QCOMPARE(
            read_settings_file(program.file(QString::fromLatin1(settings_file_name)), read_back),
            0);
        QCOMPARE(read_back, expected);
    }

    // The program's own pictures are part of it: started from a folder that holds nothing but
    // a settings file, the sign-in shows its stars and tick and the main window its icons.
    void pictures_drawn_from_a_folder_with_only_settings()
    {
        test::ProgramUnderTest program(test::ProgramUnderTest::Folder::empty);
        Settings adult = starting_settings();
        adult.adult_mode = true; // no large pictures, which are files of the folder
        program.write_file(QString::fromLatin1(settings_file_name), format_settings(adult));
        QVERIFY(program.start());

        const QString sign_in = program.wait_for_window(sign_in_title, 30000);
        QVERIFY2(!sign_in.isEmpty(), program.output().constData());
        QVERIFY(program.activate(sign_in));
        QTemporaryDir shots;
        const QString sign_in_png = shots.filePath(QStringLiteral("signin.png"));
        PictureColours on_sign_in; // the last photograph's, once the pictures are drawn
        (void)QTest::qWaitFor(
            [&] {
                on_sign_in = program.screenshot_window(sign_in, sign_in_png)
                    ? picture_colours(sign_in_png)
                    : PictureColours{};
                return on_sign_in.yellow > 40 && on_sign_in.green > 40;
            },
            test::scaled_ms(10000));
        QVERIFY2(on_sign_in.yellow > 40, qPrintable(QString::number(on_sign_in.yellow)));
        QVERIFY2(on_sign_in.green > 40, qPrintable(QString::number(on_sign_in.green)));

        QVERIFY(program.type(QStringLiteral("Kim")));
        QVERIFY(program.key(QStringLiteral("Return")));
        QVERIFY(program.wait_for_window_gone(sign_in_title));
        const QString main = program.wait_for_window(main_title);
        QVERIFY(!main.isEmpty());
        QVERIFY(program.activate(main));
        const QSize screen = program.screen_size();
        QVERIFY(program.move_mouse(3, screen.height() * 385 / 1000));
        const QString main_png = shots.filePath(QStringLiteral("main.png"));
        PictureColours on_main;
        (void)QTest::qWaitFor(
            [&] {
                on_main = program.screenshot_window(main, main_png) ? picture_colours(main_png)
                                                                    : PictureColours{};
                return on_main.red > 200;
            },
            test::scaled_ms(10000));
        QVERIFY2(on_main.red > 200, qPrintable(QString::number(on_main.red)));

        QVERIFY(program.key(QStringLiteral("alt+e")));
        QVERIFY2(program.wait_for_exit(), "the program did not end after Exit");
        QCOMPARE(program.exit_code(), 0);
    }

    // The sign-in cannot be lost: asked by the window manager to minimise, it comes straight
    // back on screen, and the program goes on from it.
    void minimised_sign_in_comes_back()
    {
        test::ProgramUnderTest program;
        program.write_file(QString::fromLatin1(settings_file_name),
                           format_settings(starting_settings()));
        QVERIFY(program.start());
        const QString sign_in = program.wait_for_window(sign_in_title, 30000);
        QVERIFY2(!sign_in.isEmpty(), program.output().constData());
        QVERIFY(program.activate(sign_in));
        QCOMPARE(program.window_state(sign_in), QStringLiteral("Normal"));
        QVERIFY(program.minimise(sign_in));
        // Not a condition: the window manager minimises and the sign-in answers; it has to be
        // back after both.
        QTest::qWait(test::scaled_ms(1000));
        QCOMPARE(program.window_state(sign_in), QStringLiteral("Normal"));
        QCOMPARE(program.wait_for_window(sign_in_title, 2000), sign_in);
        QVERIFY(program.activate(sign_in));
        QVERIFY(program.type(QStringLiteral("Lee")));
        QVERIFY(program.key(QStringLiteral("Return")));
        QVERIFY(program.wait_for_window_gone(sign_in_title));
        const QString main = program.wait_for_window(main_title);
        QVERIFY(!main.isEmpty());
        QVERIFY(program.activate(main));
        QVERIFY(program.key(QStringLiteral("alt+e")));
        QVERIFY2(program.wait_for_exit(), "the program did not end after Exit");
    }

    // The window manager's close box ends the program the same way, saving the settings.
    void close_box_saves_like_exit()
    {
        test::ProgramUnderTest program;
        const Settings before = starting_settings();
        program.write_file(QString::fromLatin1(settings_file_name), format_settings(before));
        QVERIFY(program.start());
        const QString sign_in = program.wait_for_window(sign_in_title, 30000);
        QVERIFY(!sign_in.isEmpty());
        QVERIFY(program.activate(sign_in));
        QVERIFY(program.type(QStringLiteral("Sam")));
        QVERIFY(program.key(QStringLiteral("Return")));
        QVERIFY(program.wait_for_window_gone(sign_in_title));
        const QString main = program.wait_for_window(main_title);
        QVERIFY(!main.isEmpty());
        QVERIFY(program.activate(main));
        // Options, Adult Mode, then close by the window manager.
        QVERIFY(program.choose_in_menu({QStringLiteral("alt+o"), QStringLiteral("a")}));
        QVERIFY(program.key(QStringLiteral("alt+F4")));
        QVERIFY2(program.wait_for_exit(), "the program did not end after its close box");
        QCOMPARE(program.exit_code(), 0);
        Settings expected = before;
        expected.adult_mode = true;
        QCOMPARE(program.read_file(QString::fromLatin1(settings_file_name)),
                 format_settings(expected));
    }
};

QTEST_GUILESS_MAIN(TestStartupAndExit)
#include "test_startup_and_exit.moc"
