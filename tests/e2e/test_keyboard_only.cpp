// The real program used with the keyboard alone, as a child who cannot use a mouse does:
// after the start, only keys reach it (xdotool key and type into whatever window the
// keyboard is in; no pointer event, no window activated from outside). The sign-in, the main
// window's choices, an Addition run with one miss, the name entry, the hall of fame and its
// flags, the report card and its question, both games from the games panel and the Games
// menu through the game set-up, and Exit. Each window must have the keyboard when it comes,
// and the main window must have it back after each report card. Where the keyboard is, is
// read over the accessibility bus, as a screen reader user hears it.

#include "core/settings_file.h"
#include "support/accessible_controls.h"
#include "support/activity_answers.h"
#include "support/game_readings.h"
#include "support/program_under_test.h"
#include "support/report_card_words.h"
#include "support/required_service.h"
#include "support/short_run_settings.h"
#include "support/test_step.h"
#include "support/window_titles.h"

#include <QtTest>

#include <optional>

using namespace sq;
using test::Control;
using test::Controls;

namespace {

using test::hall_title;
using test::name_entry_title;
using test::sign_in_title;
const QString& main_title = test::main_window_title;
const QString& activity_title = test::addition_title;
const QString& setup_title = test::game_setup_title;
const QString& riri_title = test::riri_dove_title;
const QString& duru_title = test::duru_vevodudi_title;
const QString& student = test::student_name;
constexpr int question_count = 5; // the fewest a run has

const QString button = QStringLiteral("push button");

// Five questions at level 1, voices on (a wrong answer is spoken and holds nothing up),
// pieces that move slowly, empty halls (every score has a place).
Settings keyboard_settings()
{
    Settings s = test::short_run_settings(question_count);
    s.adult_mode = false;
    s.game_operation = 2; // Addition
    s.game_view_mode = 0;
    s.game_flash_seconds = 2;
    s.extra_numbers = 2;
    s.duru_vevodudi_speed = 5000;
    return s;
}

} // namespace

class TestKeyboardOnly : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        const QString missing = test::ProgramUnderTest::missing_tools();
        SQ_REQUIRE_SERVICE(missing.isEmpty(), qPrintable(missing));
        SQ_START_ACCESSIBILITY_BUS(bus_);
    }

    void cleanup() { test::ProgramUnderTest::end_after_test(program_); }

    void a_day_with_the_keyboard_alone()
    {
        program_.emplace();
        program_->write_file(QString::fromLatin1(settings_file_name),
                             format_settings(keyboard_settings()));
        QVERIFY(program_->start());

        STEP(sign_in());
        STEP(activity_from_the_choices());
        STEP(records_of_the_run(activity_title + QStringLiteral(" - Report Card "),
                                QStringLiteral("kb")));
        STEP(riri_dove_from_the_games_panel());
        STEP(
            records_of_the_run(main_title + QStringLiteral(" Riri Dove  - Addition - Report Card "),
                               QStringLiteral("rd")));
        STEP(duru_vevodudi_from_the_games_menu());
        STEP(records_of_the_run(
            main_title + QStringLiteral(" Duru Vevodudi  - Subtraction - Report Card "),
            QStringLiteral("dv")));

        STEP(keys(QStringLiteral("alt+e")));
        QVERIFY2(program_->wait_for_exit(), "the program did not end after Exit");
        QCOMPARE(program_->exit_code(), 0);
        Settings saved;
        QCOMPARE(read_settings_file(program_->file(QString::fromLatin1(settings_file_name)), saved),
                 0);
        QCOMPARE(saved.activity_fame[0].name, QStringLiteral("KB"));
        QCOMPARE(saved.riri_dove_fame[0].name, QStringLiteral("RD"));
        QCOMPARE(saved.duru_vevodudi_fame[0].name, QStringLiteral("DV"));
    }

private:
    void keys(const QString& names)
    {
        QVERIFY2(program_->key(names), qPrintable(QStringLiteral("xdotool key %1").arg(names)));
    }

    void wait_for_keyboard(const QString& title, std::optional<Control>& focused)
    {
        focused = test::wait_for_keyboard(*program_, title);
        QVERIFY2(focused,
                 qPrintable(QStringLiteral("no control of \"%1\" has the keyboard").arg(title)));
    }

    // Presses key (Tab, an arrow) until the control named name has the keyboard.
    void move_to(const QString& title, const QString& name,
                 const QString& key = QStringLiteral("Tab"))
    {
        QStringList met;
        for (int presses = 0; presses < 16; ++presses) {
            std::optional<Control> focused;
            STEP(wait_for_keyboard(title, focused));
            if (focused->name == name)
                return;
            met << focused->name;
            STEP(keys(key));
        }
        QFAIL(qPrintable(QStringLiteral("%1 never came to \"%2\" in \"%3\"; met: %4")
                             .arg(key, name, title, met.join(QStringLiteral(", ")))));
    }

    void sign_in()
    {
        QVERIFY2(!program_->wait_for_window(test::exact_title(sign_in_title), 30000).isEmpty(),
                 "no sign-in");
        std::optional<Control> focused;
        STEP(wait_for_keyboard(sign_in_title, focused));
        QVERIFY(program_->type(student));
        STEP(keys(QStringLiteral("Return")));
        QVERIFY2(program_->wait_for_window_gone(test::exact_title(sign_in_title)),
                 "the sign-in did not take the name");
        main_ = program_->wait_for_window(test::exact_title(main_title));
        QVERIFY(!main_.isEmpty());
    }

    void activity_from_the_choices()
    {
        STEP(move_to(main_title, QStringLiteral("Addition")));
        // Subtraction stands to the right; back to Addition.
        STEP(move_to(main_title, QStringLiteral("Subtraction"), QStringLiteral("Right")));
        STEP(move_to(main_title, QStringLiteral("Addition"), QStringLiteral("Left")));
        STEP(keys(QStringLiteral("Return")));
        QVERIFY2(!program_->wait_for_window(test::exact_title(activity_title)).isEmpty(),
                 "Enter on Addition started nothing");
        std::optional<Control> focused;
        STEP(wait_for_keyboard(activity_title, focused));
        QCOMPARE(focused->name, QStringLiteral("Answer"));
        const std::optional<QStringList> missed =
            test::answer_activity_questions(*program_, activity_title, question_count, 2);
        if (!missed) {
            // What the window showed instead, for the failure's report.
            const Controls seen = test::read_controls(*program_, activity_title);
            for (const Control& control : seen.all)
                qWarning() << control.role << control.name << control.focused;
        }
        QVERIFY2(missed && missed->size() == 1, "a question did not come or could not be read");
        missed_ = *missed;
    }

    // The name entry, the hall (a flag chosen on the way) and the report card, left without
    // printing; the main window has the keyboard again.
    void records_of_the_run(const QString& card_title, const QString& initials)
    {
        QVERIFY2(!program_->wait_for_window(test::exact_title(name_entry_title), 20000).isEmpty(),
                 "no name entry");
        std::optional<Control> focused;
        STEP(wait_for_keyboard(name_entry_title, focused));
        QVERIFY(program_->type(initials));
        STEP(keys(QStringLiteral("Return")));

        STEP(wait_for_keyboard(hall_title, focused));
        QCOMPARE(focused->name, QStringLiteral("OK"));
        STEP(move_to(hall_title, QStringLiteral("Australia")));
        STEP(keys(QStringLiteral("Right")));
        STEP(keys(QStringLiteral("space")));
        Controls hall;
        QVERIFY2(test::wait_for_controls(*program_, hall_title, hall,
                                         [](const Controls& r) {
                                             return r.focused()
                                                 && r.focused()->name != QStringLiteral("Australia")
                                                 && r.with_name(QStringLiteral("label"),
                                                                r.focused()->name.toUpper());
                                         }),
                 "Space on a flag did not show its country");
        STEP(move_to(hall_title, QStringLiteral("OK")));
        STEP(keys(QStringLiteral("Return")));
        QVERIFY2(program_->wait_for_window_gone(test::exact_title(hall_title)),
                 "Enter on OK did not close the hall");

        Controls card;
        QVERIFY2(test::wait_for_controls(
                     *program_, card_title, card,
                     [](const Controls& r) {
                         return r.focused().has_value()
                             && r.with_name(QStringLiteral("push button"), QStringLiteral("Exit"));
                     },
                     15000),
                 qPrintable(QStringLiteral("the report card \"%1\" did not take the keyboard")
                                .arg(card_title)));
        const std::optional<test::ReportCardWords> words =
            test::read_report_card_words(test::report_card_reading(card), QStringLiteral("\n"));
        QVERIFY2(words, qPrintable(test::report_card_reading(card)));
        QCOMPARE(words->name, student);
        QCOMPARE(words->right.size() + words->missed.size(), question_count);
        STEP(keys(QStringLiteral("alt+e")));
        Controls question;
        QVERIFY2(test::wait_for_controls(*program_, main_title, question,
                                         [](const Controls& r) {
                                             return r.with_name(QStringLiteral("push button"),
                                                                QStringLiteral("Yes"))
                                                 && r.focused();
                                         }),
                 "Exit did not ask before leaving the unprinted card");
        STEP(keys(QStringLiteral("alt+y")));
        QVERIFY2(program_->wait_for_window_gone(test::exact_title(card_title)),
                 "the report card did not close");

        // Back on the main window, whose choices answer the keyboard at once.
        Controls back;
        QVERIFY2(test::wait_for_controls(
                     *program_, main_title, back,
                     [](const Controls& r) {
                         return r.focused() && r.with_name(button, QStringLiteral("Games"));
                     },
                     15000),
                 "the main window did not get the keyboard back after the report card");
    }

    // Riri Dove: " Games " opens the panel with the keyboard in it; the set-up starts with the
    // stored operation (Addition); each answer typed, digit by digit.
    void riri_dove_from_the_games_panel()
    {
        STEP(move_to(main_title, QStringLiteral("Games")));
        STEP(keys(QStringLiteral("Return")));
        STEP(move_to(main_title, QStringLiteral("Riri Dove game")));
        STEP(keys(QStringLiteral("Return")));
        std::optional<Control> focused;
        STEP(wait_for_keyboard(setup_title, focused));
        STEP(keys(QStringLiteral("alt+s")));
        QVERIFY2(program_->wait_for_window_gone(test::exact_title(setup_title)),
                 "Start did not start");
        STEP(play_typed(riri_title));
    }

    // Duru Vevodudi from the Games menu: Subtraction chosen in the set-up with the arrows.
    void duru_vevodudi_from_the_games_menu()
    {
        STEP(keys(QStringLiteral("alt+a")));
        STEP(keys(QStringLiteral("g")));
        STEP(keys(QStringLiteral("s")));
        std::optional<Control> focused;
        STEP(wait_for_keyboard(setup_title, focused));
        STEP(move_to(setup_title, QStringLiteral("Addition")));
        STEP(move_to(setup_title, QStringLiteral("Subtraction"), QStringLiteral("Right")));
        STEP(keys(QStringLiteral("space")));
        STEP(keys(QStringLiteral("alt+s")));
        QVERIFY2(program_->wait_for_window_gone(test::exact_title(setup_title)),
                 "Start did not start");
        STEP(play_typed(duru_title));
    }

    // Every question of the game in window title answered by typing its characters.
    void play_typed(const QString& title)
    {
        QVERIFY2(!program_->wait_for_window(test::exact_title(title)).isEmpty(),
                 qPrintable(title + QStringLiteral(" did not open")));
        for (int q = 1; q <= question_count; ++q) {
            Controls c;
            QVERIFY2(test::wait_for_controls(
                         *program_, title, c,
                         [q](const Controls& r) {
                             return test::shows_game_progress(r, q, question_count)
                                 && test::shown_question(r) && r.focused();
                         },
                         15000),
                     qPrintable(QStringLiteral("question %1 did not come").arg(q)));
            const QString answer = QString::number(test::shown_question(c)->result);
            for (int k = 0; k < answer.size(); ++k) {
                const QChar c_k = answer.at(k);
                STEP(keys(c_k == u'-' ? QStringLiteral("minus") : QString(c_k)));
                const QString built = answer.left(k + 1);
                const bool last = k + 1 == answer.size();
                QVERIFY2(test::wait_for_controls(
                             *program_, title, c,
                             [&](const Controls& r) {
                                 return test::pick_taken(r, built, last, q, question_count);
                             },
                             8000),
                         qPrintable(
                             QStringLiteral("typing %1 of %2 was not taken").arg(c_k).arg(answer)));
            }
        }
    }

    test::AccessibilityBus bus_;
    std::optional<test::ProgramUnderTest> program_;
    QString main_;
    QStringList missed_;
};

QTEST_GUILESS_MAIN(TestKeyboardOnly)
#include "test_keyboard_only.moc"
