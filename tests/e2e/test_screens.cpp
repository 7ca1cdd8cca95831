// Every window of the program as a user meets it, in the real program on the real X server,
// at whatever size the screen has: the title picture, the sign-in, the main window in both
// picture sets, in adult mode and with its games panel open, every dialog of the menus, an
// activity with its hint, focus and exit question, a wrong answer's faces and a country's
// name, the minus key of negative numbers, the name entry, the halls of fame, the report card
// with its printing pop-up and reprint question, the game set-up and both games, the
// worksheet window, the four tables with a worked example, the wave list with its help and
// the recorder. Each window is checked to open and to be whole as the accessibility bus reads
// it: nothing runs off the screen or out of its window, no text lies over another. With
// SKYQUILL_SCREENSHOT_DIR set the screen is photographed at each window, as
// <name>-<width>x<height>.png (scripts/take-screenshots.sh makes the user guide's pictures so).

#include "core/palette_colour.h"
#include "core/settings_file.h"
#include "support/accessible_controls.h"
#include "support/activity_answers.h"
#include "support/cups_test_queue.h"
#include "support/own_screen.h"
#include "support/program_under_test.h"
#include "support/report_card_words.h"
#include "support/required_service.h"
#include "support/screen_photo.h"
#include "support/sound_fixtures.h"
#include "support/test_step.h"
#include "support/text_contrast.h"
#include "support/window_fit.h"
#include "support/window_titles.h"

#include <QDeadlineTimer>
#include <QImage>
#include <QMap>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <cmath>
#include <optional>

using namespace sq;
using test::Control;
using test::Controls;

namespace {

const QString& main_title = test::main_window_title;
using test::sign_in_title;
// The title picture and the printing pop-up have no caption: their X window name is empty.
const QString untitled;
const QString& student = test::student_name;

// The windows that centre themselves on the screen.
const QStringList centred_windows{QStringLiteral("Skyquill Setup"),
                                  QStringLiteral("Password Protection"),
                                  QStringLiteral("Password / Allow Options"),
                                  QStringLiteral("Data Log"),
                                  QStringLiteral("About Skyquill "),
                                  QStringLiteral("Set / Remove Focus On A Specific Number"),
                                  QStringLiteral("You Did It!"),
                                  QStringLiteral("Select Game Operation"),
                                  QStringLiteral("Print Diza Ruz Ureze"),
                                  QStringLiteral("Wave Recorder")};

FameTable fame_rows(const QStringList& names, int best)
{
    FameTable table;
    for (int i = 0; i < names.size(); ++i)
        table[i] = FameRow{names[i], static_cast<Integer>(best - 37 * i),
                           QStringLiteral("L%1 Q%2").arg(1 + i % 3).arg(10 + 5 * (i % 2))};
    return table;
}

// A family's settings after some weeks of use: halls with rows, the data log on, voices off
// (so a wrong answer shows the faces), the airplane pictures, youth mode.
Settings family_settings()
{
    Settings s = default_settings();
    s.user_level = 1;
    s.question_count = 5;
    s.sign_option = 0;
    s.flight_speed = 5; // slow, so that a country's name stays up to be photographed
    s.sound_on = true;
    s.voices_on = false;
    s.adult_mode = false;
    s.graphics_set = 0;
    s.data_log_option = 0;
    s.allow_full_name_entries = true;
    s.game_operation = 2;
    s.game_view_mode = 0;
    s.game_flash_seconds = 3;
    s.extra_numbers = 2;
    s.duru_vevodudi_speed = 3000;
    s.activity_fame = fame_rows({QStringLiteral("SAM"), QStringLiteral("ALEX"),
                                 QStringLiteral("KIM"), QStringLiteral("JO")},
                                880);
    s.riri_dove_fame =
        fame_rows({QStringLiteral("ALEX"), QStringLiteral("ROBIN"), QStringLiteral("SAM")}, 905);
    s.duru_vevodudi_fame = fame_rows({QStringLiteral("KIM"), QStringLiteral("ROBIN")}, 840);
    return s;
}

bool xdotool(const QStringList& arguments)
{
    return test::run_tool(QStringLiteral("xdotool"), arguments, 10000);
}

QString number(int n)
{
    return QString::number(n);
}

// How many pixels of the area of the picture have exactly this colour.
int pixels_of(const QImage& picture, QRgb colour, const QRect& area)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    const QRect inside = area.intersected(image.rect());
    int count = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (image.pixel(x, y) == colour)
                ++count;
    return count;
}

} // namespace

class TestScreens : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // A screen of the test's own when one is asked for (ctest runs the test so at
        // 1366x768, 1920x1080 and 2732x1536 at 200 %).
        const test::OwnScreen::Wish wish = test::OwnScreen::wished();
        if (!wish.size.isEmpty()) {
            const QString why_not = own_screen_.start(wish);
            SQ_REQUIRE_SERVICE(why_not.isEmpty(), qPrintable(why_not));
        }
        const QString missing = test::ProgramUnderTest::missing_tools();
        SQ_REQUIRE_SERVICE(missing.isEmpty(), qPrintable(missing));
        SQ_REQUIRE_SERVICE(test::AccessibilityBus::tools_present(),
                           "no accessibility bus tools (at-spi2-core, python3-pyatspi, dbus-x11)");
        QVERIFY2(bus_.start(), "the accessibility bus did not start");
    }

    // A window that is not whole fails the test at its end, after every window has been seen.
    void cleanup()
    {
        if (program_ && QTest::currentTestFailed())
            qWarning("%s", program_->output().constData());
        program_.reset();
        const QStringList faults = faults_;
        faults_.clear();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // From the title picture to the main window and every window of its menus.
    void start_up_and_the_main_windows()
    {
        STEP(start(family_settings()));
        STEP(photograph_the_title_picture());
        STEP(sign_in());

        STEP(rest_pointer());
        STEP(meet(main_title, QStringLiteral("main-airplane")));
        STEP(open_games_panel());
        STEP(rest_pointer());
        STEP(menu({QStringLiteral("alt+o"), QStringLiteral("g"), QStringLiteral("n")}));
        STEP(meet(main_title, QStringLiteral("main-natures-flight")));
        STEP(menu({QStringLiteral("alt+o"), QStringLiteral("a")}));
        STEP(meet(main_title, QStringLiteral("main-adult")));
        STEP(menu({QStringLiteral("alt+o"), QStringLiteral("y")}));
        STEP(menu({QStringLiteral("alt+o"), QStringLiteral("g"), QStringLiteral("a")}));

        STEP(dialog({QStringLiteral("alt+o"), QStringLiteral("s")},
                    QStringLiteral("Skyquill Setup"), QStringLiteral("setup"),
                    {QStringLiteral("alt+e")}));
        STEP(dialog({QStringLiteral("alt+o"), QStringLiteral("w"), QStringLiteral("s")},
                    QStringLiteral("Password Protection"), QStringLiteral("password"),
                    {QStringLiteral("alt+c")}));
        STEP(allowed_options());
        STEP(dialog({QStringLiteral("alt+o"), QStringLiteral("d")}, QStringLiteral("Data Log"),
                    QStringLiteral("data-log"), {QStringLiteral("alt+o")}));
        STEP(dialog({QStringLiteral("alt+o"), QStringLiteral("h"), QStringLiteral("j")},
                    QStringLiteral("Hall Of Fame"), QStringLiteral("hall-of-fame-riri-dove"),
                    {QStringLiteral("alt+o")}));
        STEP(dialog({QStringLiteral("alt+o"), QStringLiteral("h"), QStringLiteral("s")},
                    QStringLiteral("Hall Of Fame"), QStringLiteral("hall-of-fame-duru-vevodudi"),
                    {QStringLiteral("alt+o")}));
        STEP(dialog({QStringLiteral("alt+o"), QStringLiteral("h"), QStringLiteral("r")},
                    QStringLiteral("Reset Hall of Fame"), QStringLiteral("reset-question"),
                    {QStringLiteral("alt+n")}));
        STEP(message({QStringLiteral("alt+o"), QStringLiteral("v")},
                     QStringLiteral("voices-off-message"), QStringLiteral("Return")));
        STEP(dialog({QStringLiteral("alt+p"), QStringLiteral("p")}, QStringLiteral("Printer Setup"),
                    QStringLiteral("printer-setup"), {QStringLiteral("Escape")}));
        STEP(dialog({QStringLiteral("alt+h"), QStringLiteral("b")},
                    QStringLiteral("About Skyquill "), QStringLiteral("about"),
                    {QStringLiteral("Return")}));
        STEP(dialog({QStringLiteral("alt+h"), QStringLiteral("c")}, QStringLiteral("Skyquill Help"),
                    QStringLiteral("help-window"), {QStringLiteral("alt+F4")}));
        STEP(leave());
    }

    // An Addition run of five questions with everything a student may meet on the way, to
    // the report card printed twice.
    void an_activity_to_its_report_card()
    {
        SQ_REQUIRE_SERVICE(test::CupsTestQueue::exists(),
                           "needs the test print queue (start the test services as root)");
        STEP(start(family_settings()));
        STEP(sign_in());
        STEP(menu({QStringLiteral("alt+a"), QStringLiteral("a")}));
        const QString activity = QStringLiteral("Skyquill - Addition");
        STEP(meet(activity, QStringLiteral("activity")));

        STEP(sub_dialog({QStringLiteral("alt+h")}, QStringLiteral("Skyquill  -  Help"),
                        QStringLiteral("hint"), {}));
        STEP(click_window_centre(QStringLiteral("Skyquill  -  Help")));
        STEP(sub_dialog({QStringLiteral("alt+f")},
                        QStringLiteral("Set / Remove Focus On A Specific Number"),
                        QStringLiteral("focus"), {QStringLiteral("Escape")}));
        STEP(message({QStringLiteral("alt+e")}, QStringLiteral("exit-question"),
                     QStringLiteral("alt+n")));

        // The first question wrongly: the faces shake (the window takes no input meanwhile).
        std::optional<test::ShownQuestion> question;
        STEP(read_question(activity, 0, question));
        QVERIFY(test::press_keys(test::typed_answer(question->result + 1)));
        QTest::qWait(350); // not a condition: the faces are photographed while they shake
        QVERIFY(test::photograph_screen(*program_, QStringLiteral("activity-faces")));
        QTest::qWait(test::scaled_ms(1500)); // not a condition: the shake runs out
        QVERIFY(test::press_keys(test::typed_answer(question->result)));
        STEP(photograph_a_country_name(activity));
        for (int q = 1; q < 5; ++q) {
            STEP(read_question(activity, q, question));
            QVERIFY(test::press_keys(test::typed_answer(question->result)));
        }

        STEP(meet(QStringLiteral("You Did It!"), QStringLiteral("name-entry")));
        QVERIFY(program_->key(QStringLiteral("Return")));
        STEP(meet(QStringLiteral("Hall Of Fame"), QStringLiteral("hall-of-fame-activity")));
        QVERIFY(program_->key(QStringLiteral("alt+o")));
        const QString card = QStringLiteral("Skyquill - Addition - Report Card ");
        STEP(meet(card, QStringLiteral("report-card")));
        STEP(check_every_question_on_the_card(card));

        QFile::remove(test::CupsTestQueue::output_file());
        QVERIFY(program_->key(QStringLiteral("alt+p")));
        STEP(photograph_the_printing_popup());
        QVERIFY2(test::CupsTestQueue::wait_for_printout(student, 90000),
                 "the report card was not printed");
        QVERIFY(program_->activate(program_->wait_for_window(test::exact_title(card))));
        STEP(message({QStringLiteral("alt+p")}, QStringLiteral("reprint-question"),
                     QStringLiteral("alt+n")));
        QVERIFY(program_->key(QStringLiteral("alt+e")));
        QVERIFY2(program_->wait_for_window_gone(test::exact_title(activity)),
                 "the activity did not close after its card");
        STEP(leave());
    }

    // Negative numbers bring the pad's minus key; a click on it starts the answer.
    void negative_numbers_and_the_minus_key()
    {
        Settings s = family_settings();
        s.sign_option = 1;
        STEP(start(s));
        STEP(sign_in());
        STEP(menu({QStringLiteral("alt+a"), QStringLiteral("s")}));
        const QString activity = QStringLiteral("Skyquill - Subtraction");
        Controls c;
        QVERIFY2(test::wait_for_controls(*program_, activity, c,
                                         [](const Controls& r) {
                                             return r
                                                 .with_name(QStringLiteral("push button"),
                                                            QStringLiteral("Minus key"))
                                                 .has_value();
                                         }),
                 "the pad has no minus key");
        QVERIFY(
            test::click_at(c.with_name(QStringLiteral("push button"), QStringLiteral("Minus key"))
                               ->rect.center()));
        STEP(meet(activity, QStringLiteral("activity-negative")));
        STEP(message({QStringLiteral("alt+e")}, QString(), QStringLiteral("alt+y")));
        QVERIFY(program_->wait_for_window_gone(test::exact_title(activity)));
        STEP(leave());
    }

    // The game set-up and both games, one of them while a piece is being dragged.
    void the_games()
    {
        STEP(start(family_settings()));
        STEP(sign_in());
        STEP(open_games_panel());
        Controls panel = test::read_controls(*program_, main_title);
        const std::optional<Control> riri =
            panel.with_name(QStringLiteral("push button"), QStringLiteral("Riri Dove game"));
        QVERIFY(riri);
        QVERIFY(test::click_at(riri->rect.center()));
        STEP(meet(QStringLiteral("Select Game Operation"), QStringLiteral("game-setup")));
        STEP(start_game());
        const QString riri_title = QStringLiteral("Skyquill - Riri Dove");
        STEP(wait_for_pieces(riri_title));
        STEP(meet(riri_title, QStringLiteral("riri-dove")));
        STEP(photograph_a_drag(riri_title));
        STEP(close_game(riri_title));

        STEP(menu({QStringLiteral("alt+a"), QStringLiteral("g"), QStringLiteral("s")}));
        STEP(wait_for(QStringLiteral("Select Game Operation")));
        STEP(start_game());
        const QString duru_title = QStringLiteral("Skyquill - Word Scramble  ");
        STEP(wait_for_pieces(duru_title));
        QTest::qWait(1500); // not a condition: the pieces fly out over the field
        // The pieces fly about the whole field, over its edges too.
        STEP(meet(duru_title, QStringLiteral("duru-vevodudi"), [](const Control& c) {
            return c.role == QLatin1String("push button")
                && c.name.startsWith(QStringLiteral("Number "));
        }));
        STEP(close_game(duru_title));
        STEP(leave());
    }

    // The worksheet window and the four tables, each with a worked example.
    void worksheets_and_tables()
    {
        STEP(start(family_settings()));
        STEP(sign_in());
        STEP(dialog({QStringLiteral("alt+p"), QStringLiteral("d")},
                    QStringLiteral("Print Diza Ruz Ureze"), QStringLiteral("worksheet"),
                    {QStringLiteral("Escape")}));
        STEP(table({QStringLiteral("alt+h"), QStringLiteral("a")}, QStringLiteral("Addition"), 3, 5,
                   QStringLiteral("addition-table")));
        STEP(table({QStringLiteral("alt+h"), QStringLiteral("s")}, QStringLiteral("Subtraction"), 3,
                   5, QStringLiteral("subtraction-table")));
        STEP(table({QStringLiteral("alt+h"), QStringLiteral("m")}, QStringLiteral("Multiplication"),
                   4, 6, QStringLiteral("multiplication-table")));
        STEP(table({QStringLiteral("alt+h"), QStringLiteral("d")}, QStringLiteral("Division"), 4, 3,
                   QStringLiteral("division-table")));
        STEP(leave());
    }

    // The family's own voices: the wave list, its help and the recorder.
    void voices_and_recordings()
    {
        SQ_REQUIRE_SERVICE(test::sound_server_reachable(), "no sound server to record from");
        Settings s = family_settings();
        s.voices_on = true;
        s.default_wave_files = true;
        STEP(start(s));
        STEP(sign_in());
        STEP(dialog({QStringLiteral("alt+o"), QStringLiteral("v")}, QStringLiteral("Wave Files"),
                    QStringLiteral("wave-list"), {}));
        STEP(message({QStringLiteral("alt+h")}, QStringLiteral("wave-list-help"),
                     QStringLiteral("alt+o")));
        QVERIFY(program_->activate(
            program_->wait_for_window(test::exact_title(QStringLiteral("Wave Files")))));
        STEP(sub_dialog({QStringLiteral("alt+c")}, QStringLiteral("Wave Recorder"),
                        QStringLiteral("recorder"), {QStringLiteral("alt+e")}));
        QVERIFY(program_->activate(
            program_->wait_for_window(test::exact_title(QStringLiteral("Wave Files")))));
        QVERIFY(program_->key(QStringLiteral("alt+a")));
        QVERIFY(program_->wait_for_window_gone(test::exact_title(QStringLiteral("Wave Files"))));
        STEP(leave());
    }

private:
    void start(const Settings& settings)
    {
        program_ = std::make_unique<test::ProgramUnderTest>();
        program_->write_file(QString::fromLatin1(settings_file_name), format_settings(settings));
        QVERIFY(program_->start());
        screen_ = QRect(QPoint(0, 0), program_->screen_size());
        QVERIFY(!screen_.isEmpty());
    }

    // What an edge may stray: a pixel, or at a scale the screen pixels of one of Qt's, by
    // which the places it tells are rounded.
    static int pixel_slack() { return static_cast<int>(std::ceil(screen_scale())); }

    // The screen pixels of one of Qt's: QT_SCALE_FACTOR, or 1 when it is unset or below 1.
    static double screen_scale()
    {
        bool scaled = false;
        const double scale = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&scaled);
        return scaled && scale > 1 ? scale : 1.0;
    }

    // The card shows all five questions (one missed), each inside the card and the screen.
    void check_every_question_on_the_card(const QString& title)
    {
        const Controls card = test::read_controls(*program_, title);
        const std::optional<test::ReportCardWords> words =
            test::read_report_card_words(test::report_card_reading(card), QStringLiteral("\n"));
        QVERIFY2(words, qPrintable(test::report_card_reading(card)));
        QCOMPARE(words->right.size() + words->missed.size(), 5);
        const QRect window = card.all.first().rect;
        for (const QString& question : words->right + words->missed) {
            const std::optional<Control> shown = card.with_name(QStringLiteral("label"), question);
            QVERIFY2(shown, qPrintable(question));
            const int slack = pixel_slack();
            const QRect room = window.adjusted(-slack, -slack, slack, slack)
                & screen_.adjusted(-slack, -slack, slack, slack);
            if (!room.contains(shown->rect))
                faults_ << QStringLiteral("%1: \"%2\" lies outside the card").arg(title, question);
        }
    }

    // The title picture stands for a moment before the sign-in.
    void photograph_the_title_picture()
    {
        QVERIFY2(!program_->wait_for_window(test::exact_title(untitled), 30000).isEmpty(),
                 "no title picture");
        (void)program_->wait_for_still_screen(); // drawn (the picture goes by itself soon)
        QVERIFY(test::photograph_screen(*program_, QStringLiteral("title-picture")));
    }

    void sign_in()
    {
        const QString window = program_->wait_for_window(test::exact_title(sign_in_title), 30000);
        QVERIFY2(!window.isEmpty(), "no sign-in");
        QVERIFY(program_->activate(window));
        QVERIFY(program_->type(student));
        STEP(meet(sign_in_title, QStringLiteral("sign-in")));
        QVERIFY(program_->key(QStringLiteral("Return")));
        QVERIFY(program_->wait_for_window_gone(test::exact_title(sign_in_title)));
        main_ = program_->wait_for_window(test::exact_title(main_title));
        QVERIFY2(!main_.isEmpty(), "no main window");
        QVERIFY(program_->activate(main_));
        QVERIFY(program_->wait_for_still_screen()); // laid out, pictures drawn
    }

    // The pointer on the background at the left edge, where no choice is lit.
    void rest_pointer()
    {
        QVERIFY(program_->move_mouse(3, screen_.height() * 385 / 1000));
        QVERIFY(program_->wait_for_still_screen()); // the choice the pointer left is plain again
    }

    void open_games_panel()
    {
        const Controls main = test::read_controls(*program_, main_title);
        const std::optional<Control> games =
            main.with_name(QStringLiteral("push button"), QStringLiteral("Games"));
        QVERIFY2(games, "no Games label");
        QVERIFY(test::click_at(games->rect.center()));
        Controls panel;
        QVERIFY2(test::wait_for_controls(*program_, main_title, panel,
                                         [](const Controls& c) {
                                             return c
                                                 .with_name(QStringLiteral("push button"),
                                                            QStringLiteral("Duru Vevodudi game"))
                                                 .has_value();
                                         }),
                 "the games panel did not open");
        STEP(check_whole(main_title));
        QVERIFY(test::photograph_screen(*program_, QStringLiteral("main-games-panel")));
    }

    // Keys of the main window's menu, each menu waited for.
    void menu(const QStringList& keys)
    {
        QVERIFY(program_->activate(main_));
        STEP(rest_pointer());
        QVERIFY(program_->choose_in_menu(keys));
    }

    // Keys for the active window.
    void press(const QStringList& keys)
    {
        for (const QString& k : keys)
            QVERIFY(program_->key(k));
    }

    // Waits for the window, checks that it is whole, and photographs the screen.
    void meet(const QString& title, const QString& photo,
              const std::function<bool(const Control&)>& loose = {})
    {
        STEP(wait_for(title));
        STEP(check_whole(title, loose));
        QVERIFY(test::photograph_screen(*program_, photo));
    }

    void wait_for(const QString& title)
    {
        const QString window = program_->wait_for_window(test::exact_title(title));
        QVERIFY2(!window.isEmpty(), qPrintable(QStringLiteral("\"%1\" did not open").arg(title)));
        QVERIFY(program_->activate(window));
    }

    void check_whole(const QString& title, const std::function<bool(const Control&)>& loose = {})
    {
        Controls controls;
        QVERIFY2(test::wait_for_controls(*program_, title, controls,
                                         [](const Controls& c) { return c.all.size() > 1; }),
                 qPrintable(QStringLiteral("\"%1\" cannot be read").arg(title)));
        for (const QString& fault :
             test::window_fit_faults(controls, title, screen_, loose, pixel_slack()))
            faults_ << QStringLiteral("%1: %2").arg(title, fault);
        // Centred: the middle of the window is the middle of the screen; the window manager
        // puts its title bar, which the window cannot know of beforehand, above it.
        const QRect window = controls.all.first().rect;
        const QPoint off = window.center() - screen_.center();
        if (centred_windows.contains(title)
            && (std::abs(off.x()) > 4 || off.y() < -4 || off.y() > 24))
            faults_ << QStringLiteral("%1: not centred (%2, %3 from the middle)")
                           .arg(title)
                           .arg(off.x())
                           .arg(off.y());
        STEP(check_texts_read(title, controls, loose));
    }

    // Every text of the window reads against its ground, as the screen shows it: 4.5:1, or
    // 3:1 for large text. A switched-off control's grey is meant to read faintly. Qt's own
    // print dialog is left out: its texts are the desktop style's, and Qt tells one of its
    // labels at a place where nothing is painted.
    void check_texts_read(const QString& title, const Controls& controls,
                          const std::function<bool(const Control&)>& loose)
    {
        if (title == QLatin1String("Printer Setup"))
            return;
        QList<Control> texts;
        for (const Control& control : controls.all)
            if (control.role == QLatin1String("label") && control.enabled
                && !control.name.trimmed().isEmpty() && !(loose && loose(control)))
                texts << control;
        // A blinking text is read while it is on: one that reads badly is looked at again
        // over two seconds, and only what reads badly every time is a fault.
        QTemporaryDir dir;
        const QString shot = dir.filePath(QStringLiteral("shot.png"));
        const double scale = screen_scale();
        QMap<QString, QString> hard;
        for (int look = 0; look < 6 && (look == 0 || !hard.isEmpty()); ++look) {
            if (look > 0)
                QTest::qWait(350); // not a condition: the next look, a blink later
            QVERIFY(program_->screenshot(shot));
            const QImage photo(shot);
            QVERIFY(!photo.isNull());
            QMap<QString, QString> still_hard;
            for (const Control& text : texts) {
                const QString key =
                    QStringLiteral("%1 %2,%3").arg(text.name).arg(text.rect.x()).arg(text.rect.y());
                if (look > 0 && !hard.contains(key))
                    continue;
                const QString said =
                    test::hard_to_read(text.name, test::painted_text(photo, text.rect), scale);
                if (!said.isEmpty())
                    still_hard.insert(key,
                                      QStringLiteral("%1 (at %2,%3 %4x%5)")
                                          .arg(said)
                                          .arg(text.rect.x())
                                          .arg(text.rect.y())
                                          .arg(text.rect.width())
                                          .arg(text.rect.height()));
            }
            hard = still_hard;
        }
        for (const QString& said : std::as_const(hard))
            faults_ << QStringLiteral("%1: %2").arg(title, said);
    }

    // Opens a window from the main window's menu, meets it, and leaves it with keys (none:
    // the caller does).
    void dialog(const QStringList& open_keys, const QString& title, const QString& photo,
                const QStringList& close_keys)
    {
        STEP(menu(open_keys));
        STEP(meet_and_leave(title, photo, close_keys));
    }

    // The same from the active window.
    void sub_dialog(const QStringList& open_keys, const QString& title, const QString& photo,
                    const QStringList& close_keys)
    {
        STEP(press(open_keys));
        STEP(meet_and_leave(title, photo, close_keys));
    }

    void meet_and_leave(const QString& title, const QString& photo, const QStringList& close_keys)
    {
        STEP(meet(title, photo));
        for (const QString& k : close_keys)
            QVERIFY(program_->key(k));
        if (!close_keys.isEmpty())
            QVERIFY2(program_->wait_for_window_gone(test::exact_title(title)),
                     qPrintable(QStringLiteral("\"%1\" did not close").arg(title)));
    }

    // A message box of the program, titled as the main window is: opened with keys from the
    // active window, photographed (unless photo is empty) and answered with a key.
    void message(const QStringList& open_keys, const QString& photo, const QString& answer)
    {
        const QStringList before = program_->windows(test::exact_title(main_title));
        for (const QString& k : open_keys)
            QVERIFY(program_->key(k));
        QString box;
        QDeadlineTimer deadline(10000);
        while (box.isEmpty() && !deadline.hasExpired()) {
            for (const QString& id : program_->windows(test::exact_title(main_title)))
                if (!before.contains(id))
                    box = id;
            QThread::msleep(100);
        }
        QVERIFY2(!box.isEmpty(),
                 qPrintable(QStringLiteral("no message box came for %1").arg(photo)));
        QVERIFY(program_->activate(box));
        QVERIFY(program_->wait_for_still_window(box)); // laid out and drawn
        STEP(check_whole(main_title));
        if (!photo.isEmpty())
            QVERIFY(test::photograph_screen(*program_, photo));
        QVERIFY(program_->key(answer));
        QDeadlineTimer gone(10000);
        while (program_->windows(test::exact_title(main_title)).contains(box) && !gone.hasExpired())
            QThread::msleep(100);
        QVERIFY2(!program_->windows(test::exact_title(main_title)).contains(box),
                 "the message box stayed");
    }

    void allowed_options()
    {
        const QString title = QStringLiteral("Password / Allow Options");
        STEP(menu({QStringLiteral("alt+o"), QStringLiteral("w"), QStringLiteral("o")}));
        STEP(wait_for(title));
        // A protected option without a password: the warning blinks.
        Controls c = test::read_controls(*program_, title);
        const std::optional<Control> setup =
            c.with_name(QStringLiteral("check box"), QStringLiteral("Options Setup"));
        QVERIFY2(setup, "no Options Setup box");
        QVERIFY(test::click_at(setup->rect.center()));
        QVERIFY2(test::wait_for_controls(*program_, title, c,
                                         [](const Controls& r) {
                                             return r
                                                 .with_name(QStringLiteral("label"),
                                                            QStringLiteral("Password Not Set!"))
                                                 .has_value();
                                         }),
                 "no warning");
        STEP(check_whole(title));
        // The warning blinks: the picture shows it on.
        const QRect warning =
            c.with_name(QStringLiteral("label"), QStringLiteral("Password Not Set!"))->rect;
        STEP(photograph_when(
            QStringLiteral("allowed-options"),
            [&](const QImage& shot) {
                return pixels_of(shot, palette_colour(palette_red).rgb(), warning) > 20;
            },
            "the warning did not blink on"));
        QVERIFY(test::click_at(setup->rect.center()));
        QVERIFY(program_->key(QStringLiteral("alt+o")));
        QVERIFY(program_->wait_for_window_gone(test::exact_title(title)));
    }

    void click_window_centre(const QString& title)
    {
        const Controls c = test::read_controls(*program_, title);
        QVERIFY(!c.all.isEmpty());
        QVERIFY(test::click_at(c.all.first().rect.center()));
        QVERIFY2(program_->wait_for_window_gone(test::exact_title(title)), qPrintable(title));
    }

    // The question number `answered` of the run, once it is on show.
    void read_question(const QString& title, int answered,
                       std::optional<test::ShownQuestion>& question)
    {
        Controls c;
        QVERIFY2(test::wait_for_controls(
                     *program_, title, c,
                     [answered](const Controls& r) {
                         return r.with_name(QStringLiteral("label"),
                                            QStringLiteral("%1 of 5 answered").arg(answered))
                             && test::shown_question(r).has_value();
                     }),
                 qPrintable(QStringLiteral("question %1 did not come").arg(answered + 1)));
        question = test::shown_question(c);
    }

    // The airplane flies on after a right answer; as its nose passes a flag, that country's
    // name stands over it on yellow.
    void photograph_a_country_name(const QString& title)
    {
        const Controls c = test::read_controls(*program_, title);
        // The answer box stands in the question's row.
        const std::optional<Control> answer =
            c.with_name(QStringLiteral("text"), QStringLiteral("Answer"));
        QVERIFY(answer);
        const QRect below_question(0, answer->rect.bottom() + 4, screen_.width(), screen_.height());
        STEP(photograph_when(
            QStringLiteral("activity-country"),
            [&](const QImage& shot) {
                return pixels_of(shot, qRgb(0xFF, 0xFF, 0x00), below_question) > 60;
            },
            "no country's name came up during the flight"));
    }

    // Photographs the screen as "<name>-<size>.png" once it shows what shows holds for, which
    // comes and goes (a blinking text, a passing name); fails with why_not when it never does.
    void photograph_when(const QString& name, const std::function<bool(const QImage&)>& shows,
                         const char* why_not)
    {
        QTemporaryDir dir;
        const QString shot = dir.filePath(QStringLiteral("shot.png"));
        QDeadlineTimer deadline(8000);
        while (!deadline.hasExpired()) {
            QVERIFY(program_->screenshot(shot));
            if (shows(QImage(shot))) {
                const QString path = test::screenshot_path(QStringLiteral("%1-%2x%3.png")
                                                               .arg(name)
                                                               .arg(screen_.width())
                                                               .arg(screen_.height()));
                if (!path.isEmpty()) {
                    QFile::remove(path);
                    QVERIFY(QFile::copy(shot, path));
                }
                return;
            }
        }
        QFAIL(why_not);
    }

    // The pop-up stands for two seconds before the printing starts.
    void photograph_the_printing_popup()
    {
        QVERIFY2(!program_->wait_for_window(test::exact_title(untitled), 5000).isEmpty(),
                 "no printing pop-up");
        (void)program_->wait_for_still_screen(); // drawn (the pop-up goes by itself soon)
        QVERIFY(test::photograph_screen(*program_, QStringLiteral("printing")));
    }

    void start_game()
    {
        Controls setup;
        QVERIFY2(test::wait_for_controls(
                     *program_, QStringLiteral("Select Game Operation"), setup,
                     [](const Controls& c) {
                         return c.with_name(QStringLiteral("push button"), QStringLiteral("Start"))
                             .has_value();
                     }),
                 "the game set-up has no Start button");
        QVERIFY(
            test::click_at(setup.with_name(QStringLiteral("push button"), QStringLiteral("Start"))
                               ->rect.center()));
    }

    void wait_for_pieces(const QString& title)
    {
        STEP(wait_for(title));
        Controls c;
        QVERIFY2(test::wait_for_controls(*program_, title, c,
                                         [](const Controls& r) {
                                             return !r.named_from(QStringLiteral("push button"),
                                                                  QStringLiteral("Number "))
                                                         .isEmpty()
                                                 && test::shown_question(r).has_value();
                                         }),
                 qPrintable(QStringLiteral("%1 shows no question").arg(title)));
    }

    // Riri Dove: the first piece of the answer pressed and carried halfway to its number.
    void photograph_a_drag(const QString& title)
    {
        const Controls c = test::read_controls(*program_, title);
        const std::optional<test::ShownQuestion> question = test::shown_question(c);
        const QList<Control> pieces =
            c.named_from(QStringLiteral("label"), QStringLiteral("Answer character 1 of "));
        QVERIFY(question && !pieces.isEmpty());
        const Control* piece = &pieces.first();
        const QString first = QString::number(question->result).left(1);
        const QString spoken_first = first == QLatin1String("-") ? QStringLiteral("minus") : first;
        std::optional<Control> target;
        for (const Control& n :
             c.named_from(QStringLiteral("push button"), QStringLiteral("Number ")))
            if (n.name == QStringLiteral("Number ") + spoken_first && !target)
                target = n;
        QVERIFY2(target, "no number piece for the answer");
        const QPoint from = piece->rect.center();
        const QPoint to = target->rect.center();
        const QPoint halfway((from.x() + to.x()) / 2,
                             (piece->rect.top() + target->rect.bottom()) / 2);
        QVERIFY(
            xdotool({QStringLiteral("mousemove"), number(from.x()), number(from.y()),
                     QStringLiteral("sleep"), QStringLiteral("0.1"), QStringLiteral("mousedown"),
                     QStringLiteral("1"), QStringLiteral("sleep"), QStringLiteral("0.1"),
                     QStringLiteral("mousemove"), number(halfway.x()), number(halfway.y())}));
        (void)program_->wait_for_still_screen(); // the carried piece is drawn where the pointer is
        const bool photographed =
            test::photograph_screen(*program_, QStringLiteral("riri-dove-drag"));
        QVERIFY(
            xdotool({QStringLiteral("mousemove"), number(to.x()), number(to.y() - 4),
                     QStringLiteral("sleep"), QStringLiteral("0.1"), QStringLiteral("mousemove"),
                     number(to.x()), number(to.y()), QStringLiteral("sleep"), QStringLiteral("0.1"),
                     QStringLiteral("mouseup"), QStringLiteral("1")}));
        QVERIFY(photographed);
        // Taken: the answer built so far shows it, or it was the whole answer and the next
        // question has come.
        const auto progress_of = [](const Controls& r) {
            const QList<Control> progress =
                r.named_from(QStringLiteral("label"), QStringLiteral("Question "));
            return progress.isEmpty() ? QString() : progress.first().name;
        };
        const QString progress = progress_of(c);
        Controls after;
        QVERIFY2(test::wait_for_controls(
                     *program_, title, after,
                     [&](const Controls& r) {
                         const QString now = progress_of(r);
                         return r.with_name(QStringLiteral("label"),
                                            QStringLiteral("Answer so far: ") + spoken_first)
                                    .has_value()
                             || (!now.isEmpty() && now != progress);
                     },
                     5000),
                 "the drop was not taken");
    }

    // A game's close box asks before the game is left.
    void close_game(const QString& title)
    {
        QVERIFY(program_->activate(program_->wait_for_window(test::exact_title(title))));
        STEP(message({QStringLiteral("alt+F4")}, QString(), QStringLiteral("alt+y")));
        QVERIFY2(program_->wait_for_window_gone(test::exact_title(title)), qPrintable(title));
        QVERIFY(program_->activate(main_));
    }

    // A help table with the worked example of the row and column numbers (the product of
    // both for the division table, which is clicked in its body).
    void table(const QStringList& keys, const QString& word, int row, int column,
               const QString& photo)
    {
        const QString title = QStringLiteral("Skyquill - %1 Help Table").arg(word);
        STEP(menu(keys));
        STEP(wait_for(title));
        Controls c;
        QVERIFY2(test::wait_for_controls(
                     *program_, title, c,
                     [](const Controls& r) {
                         return r.named_from(QString(), QStringLiteral("Top number 15")).size()
                             == 1;
                     }),
                 qPrintable(title));
        // The header cells by the names a screen reader says (buttons, but for division).
        const QList<Control> row_headers =
            c.named_from(QString(), QStringLiteral("Left number %1").arg(row));
        const QList<Control> column_headers =
            c.named_from(QString(), QStringLiteral("Top number %1").arg(column));
        std::optional<Control> row_header;
        std::optional<Control> column_header;
        for (const Control& cell : row_headers)
            if (cell.name == QStringLiteral("Left number %1").arg(row))
                row_header = cell;
        for (const Control& cell : column_headers)
            if (cell.name == QStringLiteral("Top number %1").arg(column))
                column_header = cell;
        QVERIFY(row_header && column_header);
        if (word == QStringLiteral("Division")) {
            QVERIFY(test::click_at(
                QPoint(column_header->rect.center().x(), row_header->rect.center().y())));
        } else {
            QVERIFY(test::click_at(row_header->rect.center()));
            QVERIFY(test::click_at(column_header->rect.center()));
        }
        QVERIFY2(test::wait_for_controls(*program_, title, c,
                                         [](const Controls& r) {
                                             for (const Control& l : r.all)
                                                 if (l.role == QStringLiteral("label")
                                                     && l.name.contains(QStringLiteral(" = ")))
                                                     return true;
                                             return false;
                                         }),
                 "no worked example");
        STEP(check_whole(title));
        QVERIFY(test::photograph_screen(*program_, photo));
        QVERIFY(program_->key(QStringLiteral("Escape")));
        QVERIFY(program_->wait_for_window_gone(test::exact_title(title)));
    }

    void leave()
    {
        QVERIFY(program_->activate(main_));
        QVERIFY(program_->key(QStringLiteral("alt+e")));
        QVERIFY2(program_->wait_for_exit(), "the program did not end after Exit");
        QCOMPARE(program_->exit_code(), 0);
    }

    // Made first, so that it goes last, after the program on it.
    test::OwnScreen own_screen_;
    test::AccessibilityBus bus_;
    std::unique_ptr<test::ProgramUnderTest> program_;
    QRect screen_;
    QString main_;
    QStringList faults_;
};

QTEST_GUILESS_MAIN(TestScreens)
#include "test_screens.moc"
