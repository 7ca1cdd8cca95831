// One short game of each kind in the real program under the X server, played with the
// pointer as a child would, from the first question to the records of the finished game:
// Riri Dove from the main window's games panel, its answers dragged (press, move, release)
// onto the number pieces; Duru Vevodudi from the Games menu, its moving pieces clicked. Each
// game has one wrong pick. At the end the student types initials for the game's hall of
// fame, looks at the hall, leaves the report card without printing, and comes back to the
// main window; after the program is left, the settings file holds the new hall row and the
// data log the game's line. The program's controls are read through the accessibility bus
// by the names a screen reader speaks: the question, the pieces with their places on the
// screen, the answer built so far, the clock, the hall's plates and the report card's words.

#include "core/settings_file.h"
#include "records/data_log.h"
#include "records/hall_of_fame_rows.h"
#include "support/accessible_controls.h"
#include "support/game_readings.h"
#include "support/logged_run.h"
#include "support/program_under_test.h"
#include "support/report_card_words.h"
#include "support/required_service.h"
#include "support/screen_photo.h"
#include "support/test_step.h"
#include "support/window_titles.h"

#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QThread>
#include <QtTest>

#include <optional>

using namespace sq;
using test::built_name;
using test::Control;
using test::Controls;
using test::piece_name;
using test::shows_built_answer;

namespace {

using test::hall_title;
const QString& setup_title = test::game_setup_title;
const QString& riri_title = test::riri_dove_title;
const QString& duru_title = test::duru_vevodudi_title;
const QString name_entry_title = test::exact_title(test::name_entry_title);
// The title of the program's message boxes, and of the main window.
const QString& program_title = test::main_window_title;
const QString& student = test::student_name;
constexpr int question_count = 5;

// The rows the halls hold before the game: the new row goes between them.
const FameRow unbeaten_row{QStringLiteral("TOP"), 999, QStringLiteral("L7 Q50")};
const FameRow beaten_row{QStringLiteral("LOW"), 3, QStringLiteral("L2 Q10")};
const FameRow activity_row{QStringLiteral("ACT"), 500, QStringLiteral("L3 Q10")};

// One of the two games and what its records show.
struct GameRecords {
    QString window_title;
    QString caption;    // the game's name as the report card's caption holds it
    QString hall_title; // painted on the hall of fame
    QString initials;   // as typed; the hall keeps them in capitals
    FameTable Settings::*table;
};

const GameRecords riri_dove{riri_title, QStringLiteral(" Riri Dove  "),
                            QStringLiteral("Riri Dove Hall Of Fame"), QStringLiteral("rd"),
                            &Settings::riri_dove_fame};
const GameRecords duru_vevodudi{duru_title, QStringLiteral(" Duru Vevodudi  "),
                                QStringLiteral("Duru Vevodudi Hall Of Fame"), QStringLiteral("dv"),
                                &Settings::duru_vevodudi_fame};

// The game as it was played.
struct PlayedGame {
    QStringList missed; // the questions with a wrong pick, in the order asked: "3 + 4 = 7"
    int clock = -1;     // the clock's count when the last question was answered
};

bool xdotool(const QStringList& arguments)
{
    return test::run_tool(QStringLiteral("xdotool"), arguments, 10000);
}

QString number(int n)
{
    return QString::number(n);
}

// Press on from, move through the gap between the rows to to, release there.
bool drag(QPoint from, QPoint through, QPoint to)
{
    return xdotool({QStringLiteral("mousemove"),
                    number(from.x()),
                    number(from.y()),
                    QStringLiteral("sleep"),
                    QStringLiteral("0.1"),
                    QStringLiteral("mousedown"),
                    QStringLiteral("1"),
                    QStringLiteral("sleep"),
                    QStringLiteral("0.1"),
                    QStringLiteral("mousemove"),
                    number(through.x()),
                    number(through.y()),
                    QStringLiteral("sleep"),
                    QStringLiteral("0.1"),
                    QStringLiteral("mousemove"),
                    number(to.x()),
                    number(to.y() - 4),
                    QStringLiteral("sleep"),
                    QStringLiteral("0.1"),
                    QStringLiteral("mousemove"),
                    number(to.x()),
                    number(to.y()),
                    QStringLiteral("sleep"),
                    QStringLiteral("0.1"),
                    QStringLiteral("mouseup"),
                    QStringLiteral("1")});
}

QString active_window()
{
    QByteArray out;
    test::run_tool(QStringLiteral("xdotool"), {QStringLiteral("getactivewindow")}, 5000, &out);
    return QString::fromLatin1(out).trimmed();
}

bool becomes_active(const QString& window_id, int timeout_ms = 5000)
{
    QDeadlineTimer deadline(timeout_ms);
    while (!deadline.hasExpired()) {
        if (active_window() == window_id)
            return true;
        QThread::msleep(150);
    }
    return false;
}

bool shows_progress(const Controls& r, int question)
{
    return test::shows_game_progress(r, question, question_count);
}

bool pick_taken(const Controls& r, const QString& built, bool last_of_question, int question)
{
    return test::pick_taken(r, built, last_of_question, question, question_count);
}

// The answer piece k of the answer row of Riri Dove.
std::optional<Control> answer_piece(const Controls& c, int k)
{
    const QList<Control> pieces =
        c.named_from(QStringLiteral("label"), QStringLiteral("Answer character %1 of ").arg(k + 1));
    return pieces.isEmpty() ? std::nullopt : std::optional<Control>(pieces.first());
}

// Where a click on a moving piece lands: the middle of the part of it on the screen. Pieces
// fly partly off the screen, under the controls along the top of the field and over one
// another, where a click would not reach them.
std::optional<QPoint> reach_of(const Controls& c, const Control& piece, const QRect& screen)
{
    const QRect seen = piece.rect & screen;
    if (seen.width() < 8 || seen.height() < 8)
        return std::nullopt;
    for (const Control& other : c.all) {
        if ((other.name == piece.name && other.rect == piece.rect)
            || other.role == QStringLiteral("dialog") || other.role == QStringLiteral("image"))
            continue;
        if (other.rect.contains(seen.center()))
            return std::nullopt;
    }
    return seen.center();
}

// Where to click a moving piece whose character is (or, with showing false, is not) c.
std::optional<QPoint> piece_in_reach(const Controls& c, const QString& character, bool showing,
                                     const QRect& screen)
{
    for (const Control& p : c.named_from(QStringLiteral("push button"), QStringLiteral("Number ")))
        if ((p.name == piece_name(character.at(0))) == showing)
            if (const std::optional<QPoint> at = reach_of(c, p, screen))
                return at;
    return std::nullopt;
}

// True when the pieces stand elsewhere in the second reading: one of them at a place where
// none stood in the first.
bool pieces_moved(const Controls& before, const Controls& after)
{
    QList<QRect> places;
    for (const Control& p :
         before.named_from(QStringLiteral("push button"), QStringLiteral("Number ")))
        places << p.rect;
    const QList<Control> pieces =
        after.named_from(QStringLiteral("push button"), QStringLiteral("Number "));
    for (const Control& p : pieces)
        if (!places.contains(p.rect))
            return true;
    return false;
}

// Five questions at level 1, silent; pieces that move every five seconds; the data log on;
// initials for the halls, which hold rows above and below any score of the game.
Settings game_settings(int operation, int view_mode)
{
    Settings s = default_settings();
    s.question_count = question_count;
    s.user_level = 1;
    s.sign_option = 0;
    s.sound_on = false;
    s.voices_on = false;
    s.game_operation = static_cast<Integer>(operation);
    s.game_view_mode = static_cast<Integer>(view_mode);
    s.game_flash_seconds = 2;
    s.extra_numbers = 2;
    s.duru_vevodudi_speed = 5000;
    s.data_log_option = 0;
    s.allow_full_name_entries = false;
    for (FameTable* table : {&s.riri_dove_fame, &s.duru_vevodudi_fame}) {
        (*table)[0] = unbeaten_row;
        (*table)[1] = beaten_row;
    }
    s.activity_fame[0] = activity_row;
    return s;
}

// A picture for the documentation when one is asked for; the game goes on whatever came of it.
void save_screenshot(const test::ProgramUnderTest& program, const QString& name)
{
    test::photograph_screen(program, name);
}

} // namespace

class TestGamesRun : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        const QString missing = test::ProgramUnderTest::missing_tools();
        SQ_REQUIRE_SERVICE(missing.isEmpty(), qPrintable(missing));
        SQ_START_ACCESSIBILITY_BUS(bus_);
    }

    // Riri Dove in No View mode, started from the games panel: every answer is worked out
    // from the question and dragged, character by character, onto the number pieces; one
    // question, from the second on, first gets a wrong drop.
    void riri_dove_from_the_games_panel()
    {
        test::ProgramUnderTest program;
        const Settings before = game_settings(2, 3);
        program.write_file(QString::fromLatin1(settings_file_name), format_settings(before));
        const QDate first_day = QDate::currentDate();
        STEP(sign_in(program));

        // " Games " opens the panel; its Riri Dove caption starts the game's set-up.
        Controls main = test::read_controls(program, program_title);
        const std::optional<Control> games =
            main.with_name(QStringLiteral("push button"), QStringLiteral("Games"));
        QVERIFY2(games, "no Games choice");
        QVERIFY(test::click_at(games->rect.center()));
        Controls panel;
        QVERIFY2(test::wait_for_controls(program, program_title, panel,
                                         [](const Controls& c) {
                                             return c
                                                 .with_name(QStringLiteral("push button"),
                                                            QStringLiteral("Riri Dove game"))
                                                 .has_value();
                                         }),
                 "the games panel did not open");
        QVERIFY(test::click_at(
            panel.with_name(QStringLiteral("push button"), QStringLiteral("Riri Dove game"))
                ->rect.center()));
        STEP(start_from_setup(program, riri_dove.caption));

        const QString game =
            program.wait_for_window(QStringLiteral("^") + riri_title + QStringLiteral("$"));
        QVERIFY2(!game.isEmpty(), "Riri Dove did not open");
        PlayedGame played;
        for (int q = 1; q <= question_count; ++q) {
            Controls c;
            QVERIFY2(test::wait_for_controls(program, riri_title, c,
                                             [q](const Controls& r) {
                                                 return shows_progress(r, q)
                                                     && answer_piece(r, 0).has_value();
                                             }),
                     qPrintable(QStringLiteral("question %1 did not come").arg(q)));
            const std::optional<test::ShownQuestion> question = test::shown_question(c);
            QVERIFY2(question, "the question cannot be read");
            const QString answer = QString::number(question->result);
            // No View: the answer row shows question marks only, and is read so.
            QCOMPARE(answer_piece(c, 0)->name,
                     QStringLiteral("Answer character 1 of %1, hidden").arg(answer.size()));
            if (q == 1)
                save_screenshot(program, QStringLiteral("riri_dove"));
            if (q >= 2 && played.missed.isEmpty()) {
                bool dropped = false;
                STEP(wrong_drop(program, c, answer, dropped));
                if (dropped)
                    played.missed << question->text;
            }
            QList<QRect> used;
            for (int k = 0; k < answer.size(); ++k) {
                const std::optional<Control> piece = answer_piece(c, k);
                QVERIFY(piece);
                std::optional<Control> target;
                for (const Control& n :
                     c.named_from(QStringLiteral("push button"), QStringLiteral("Number ")))
                    if (n.name == piece_name(answer.at(k)) && !used.contains(n.rect) && !target)
                        target = n;
                QVERIFY2(target,
                         qPrintable(QStringLiteral("no number piece shows %1").arg(answer.at(k))));
                used << target->rect;
                const QPoint through(piece->rect.center().x(),
                                     (piece->rect.top() + target->rect.bottom()) / 2);
                QVERIFY(drag(piece->rect.center(), through, target->rect.center()));
                const QString built = answer.left(k + 1);
                const bool last = k + 1 == answer.size();
                if (last && played.missed.value(0) == question->text)
                    STEP(hint_while_the_answer_is_on_show(program, c));
                QVERIFY2(
                    test::wait_for_controls(
                        program, riri_title, c,
                        [&](const Controls& r) { return pick_taken(r, built, last, q); }, 5000),
                    qPrintable(QStringLiteral("the drop of %1 was not taken").arg(answer.at(k))));
                if (q == 1 && k == 0)
                    save_screenshot(program, QStringLiteral("riri_dove_joined"));
            }
        }
        QCOMPARE(played.missed.size(), 1);
        STEP(finish_with_records(program, riri_dove, played));
        STEP(leave(program));

        Settings saved;
        QVERIFY(read_settings_file(program.file(QString::fromLatin1(settings_file_name)), saved)
                == 0);
        QCOMPARE(saved.game_operation, Integer(2));
        QCOMPARE(saved.game_view_mode, Integer(3));
        check_kept_records(program, riri_dove, played, before, saved, first_day);
    }

    // Duru Vevodudi in Flash mode, started from the Games menu: the moving pieces of each
    // answer are clicked where the accessibility bus shows them, right after they have moved
    // (they rest four or five seconds between moves), and scattered with the arrow button
    // when one stays out of reach; one question, from the third on, first gets a click on a
    // piece of another character. The speed bar is moved one page faster,
    // and the speed is saved with the settings.
    void duru_vevodudi_from_the_games_menu()
    {
        test::ProgramUnderTest program;
        // Addition / Subtraction stored; Addition is chosen in the set-up below.
        const Settings before = game_settings(5, 2);
        program.write_file(QString::fromLatin1(settings_file_name), format_settings(before));
        const QDate first_day = QDate::currentDate();
        STEP(sign_in(program));

        QVERIFY(program.choose_in_menu(
            {QStringLiteral("alt+a"), QStringLiteral("g"), QStringLiteral("s")}));
        Controls setup;
        QVERIFY2(test::wait_for_controls(program, setup_title, setup,
                                         [](const Controls& c) {
                                             return c
                                                 .with_name(QStringLiteral("push button"),
                                                            QStringLiteral("Addition"))
                                                 .has_value();
                                         }),
                 "the game set-up did not open");
        // The operation is chosen with the pointer: Addition.
        QVERIFY(test::click_at(
            setup.with_name(QStringLiteral("push button"), QStringLiteral("Addition"))
                ->rect.center()));
        STEP(start_from_setup(program, duru_vevodudi.caption));

        const QString game =
            program.wait_for_window(QStringLiteral("^") + duru_title + QStringLiteral("$"));
        QVERIFY2(!game.isEmpty(), "Duru Vevodudi did not open");
        const QRect screen(QPoint(0, 0), program.screen_size());
        PlayedGame played;
        for (int q = 1; q <= question_count; ++q) {
            Controls c;
            QVERIFY2(
                test::wait_for_controls(program, duru_title, c,
                                        [q](const Controls& r) { return shows_progress(r, q); }),
                qPrintable(QStringLiteral("question %1 did not come").arg(q)));
            const std::optional<test::ShownQuestion> question = test::shown_question(c);
            QVERIFY2(question, "the question cannot be read");
            const QString answer = QString::number(question->result);
            if (q == 1) {
                // Flash: the result is shown at first.
                QVERIFY(c.with_name(QStringLiteral("label"),
                                    QLatin1Char(' ') + answer + QLatin1Char(' ')));
                save_screenshot(program, QStringLiteral("duru_vevodudi"));
                const std::optional<Control> speed =
                    c.with_name(QStringLiteral("scroll bar"), QStringLiteral("Speed"));
                QVERIFY(speed);
                // A click in the bar left of its handle: one page faster.
                QVERIFY(test::click_at(QPoint(speed->rect.left() + speed->rect.height() + 4,
                                              speed->rect.center().y())));
            }
            if (q >= 3 && played.missed.isEmpty()) {
                QVERIFY2(read_after_a_move(program, c), "the pieces do not move");
                if (const std::optional<QPoint> wrong =
                        piece_in_reach(c, answer.left(1), false, screen)) {
                    QVERIFY(test::click_at(*wrong));
                    played.missed << question->text;
                    // Not a condition: the faces shake for their time, taking no input meanwhile.
                    QTest::qWait(test::scaled_ms(1500));
                    c = test::read_controls(program, duru_title);
                    QVERIFY(!shows_built_answer(c));
                }
            }
            for (int k = 0; k < answer.size(); ++k) {
                const QString built = answer.left(k + 1);
                const bool last = k + 1 == answer.size();
                bool taken = false;
                QStringList tries;
                for (int attempt = 0; attempt < 8 && !taken; ++attempt) {
                    if (attempt == 3) {
                        // A piece that flies out of reach for good is sent elsewhere with the
                        // arrow button, as a student would.
                        const std::optional<Control> scatter =
                            c.with_name(QStringLiteral("push button"), QStringLiteral("Scatter"));
                        QVERIFY(scatter);
                        QVERIFY(test::click_at(scatter->rect.center()));
                        QVERIFY2(read_after_a_move(program, c),
                                 "the arrow button did not scatter the pieces");
                        tries << QStringLiteral("scattered");
                    }
                    QVERIFY2(read_after_a_move(program, c), "the pieces do not move");
                    const std::optional<QPoint> piece =
                        piece_in_reach(c, answer.mid(k, 1), true, screen);
                    if (!piece) {
                        tries << QStringLiteral("out of reach");
                        continue;
                    }
                    QVERIFY(test::click_at(*piece));
                    tries << QStringLiteral("clicked at %1,%2").arg(piece->x()).arg(piece->y());
                    taken = test::wait_for_controls(
                        program, duru_title, c,
                        [&](const Controls& r) { return pick_taken(r, built, last, q); }, 1500);
                }
                QVERIFY2(taken,
                         qPrintable(QStringLiteral("no click on %1 was taken: %2")
                                        .arg(answer.at(k))
                                        .arg(tries.join(QStringLiteral("; ")))));
            }
        }
        QCOMPARE(played.missed.size(), 1);
        STEP(finish_with_records(program, duru_vevodudi, played));
        STEP(leave(program));

        Settings saved;
        QVERIFY(read_settings_file(program.file(QString::fromLatin1(settings_file_name)), saved)
                == 0);
        QCOMPARE(saved.duru_vevodudi_speed, Integer(4500));
        QCOMPARE(saved.game_operation, Integer(2));
        check_kept_records(program, duru_vevodudi, played, before, saved, first_day);
    }

private:
    // The hint asked for at once after the last drop (in the second the completed answer is
    // on show) and held open past the pause: the finished question, with its miss, must still
    // reach the report card, and the game must end after five questions.
    void hint_while_the_answer_is_on_show(test::ProgramUnderTest& program, const Controls& c)
    {
        const std::optional<Control> hint =
            c.with_name(QStringLiteral("push button"), QStringLiteral("Hint"));
        QVERIFY(hint);
        QVERIFY(test::click_at(hint->rect.center()));
        const QString help_title = QStringLiteral("^Skyquill  -  Help$");
        const QString help = program.wait_for_window(help_title);
        QVERIFY2(!help.isEmpty(), "the hint window did not open");
        QTest::qWait(test::scaled_ms(1500)); // not a condition: held open past the pause
        QVERIFY(program.activate(help));
        QVERIFY(program.key(QStringLiteral("Escape")));
        QVERIFY2(program.wait_for_window_gone(help_title), "the hint window did not close");
    }

    void sign_in(test::ProgramUnderTest& program)
    {
        QVERIFY(program.start());
        main_ = program.sign_in(student);
        QVERIFY2(!main_.isEmpty(), program.output().constData());
    }

    void start_from_setup(test::ProgramUnderTest& program, const QString& caption)
    {
        Controls setup;
        QVERIFY2(test::wait_for_controls(
                     program, setup_title, setup,
                     [](const Controls& c) {
                         return c.with_name(QStringLiteral("push button"), QStringLiteral("Start"))
                             .has_value();
                     }),
                 "the game set-up did not open");
        QVERIFY(setup.with_name(QStringLiteral("label"), caption));
        QVERIFY(
            test::click_at(setup.with_name(QStringLiteral("push button"), QStringLiteral("Start"))
                               ->rect.center()));
    }

    // A drop of the first answer piece on a number piece that shows another character, when
    // there is one (the decoys may all equal the answer).
    void wrong_drop(test::ProgramUnderTest& program, Controls& c, const QString& answer,
                    bool& dropped)
    {
        const std::optional<Control> piece = answer_piece(c, 0);
        QVERIFY(piece);
        for (const Control& n :
             c.named_from(QStringLiteral("push button"), QStringLiteral("Number "))) {
            if (n.name == piece_name(answer.at(0)))
                continue;
            QVERIFY(drag(piece->rect.center(),
                         QPoint(piece->rect.center().x(), n.rect.bottom() + 80), n.rect.center()));
            dropped = true;
            // Not a condition: the faces shake for their time, taking no input meanwhile.
            QTest::qWait(test::scaled_ms(1500));
            c = test::read_controls(program, riri_title);
            QVERIFY(!shows_built_answer(c));
            return;
        }
    }

    // Reads the Duru Vevodudi pieces anew once they have moved: they then rest for the rest
    // of the movement period, so a click lands where the reading shows them.
    bool read_after_a_move(test::ProgramUnderTest& program, Controls& c)
    {
        const Controls before = c;
        return test::wait_for_controls(
            program, duru_title, c, [&](const Controls& r) { return pieces_moved(before, r); },
            8000);
    }

    // After the last answer: the game's clock has stopped at the score; the name entry takes
    // the initials; the game's hall of fame shows them in their place; the report card of
    // the game is left without printing; the game window closes and the main window
    // returns.
    void finish_with_records(test::ProgramUnderTest& program, const GameRecords& game,
                             PlayedGame& played)
    {
        const QString entry = program.wait_for_window(name_entry_title, 20000);
        QVERIFY2(!entry.isEmpty(), "the name entry did not come after the last answer");
        const Controls under = test::read_controls(program, game.window_title);
        const std::optional<int> clock = test::clock_seconds(under);
        QVERIFY2(clock && *clock > 0 && *clock < 1000, "the clock cannot be read");
        played.clock = *clock;
        QVERIFY2(!test::shown_question(under), "the question is still on show");
        QVERIFY(program.activate(entry));
        QVERIFY(program.type(game.initials));
        QVERIFY(program.key(QStringLiteral("Return")));

        Controls hall;
        QVERIFY2(test::wait_for_controls(
                     program, hall_title, hall,
                     [](const Controls& c) {
                         return c.with_name(QStringLiteral("push button"), QStringLiteral("OK"))
                             .has_value();
                     }),
                 "the hall of fame did not open");
        QVERIFY2(hall.with_name(QStringLiteral("heading"), game.hall_title),
                 "no heading of the hall");
        const auto plate = [&hall](int place, const FameRow& row) {
            return hall.with_name(QStringLiteral("label"), spoken_plate(place, row));
        };
        QVERIFY(plate(1, unbeaten_row));
        QVERIFY(plate(3, beaten_row));
        const FameRow new_row{game.initials.toUpper(), static_cast<Integer>(played.clock),
                              QStringLiteral("L1 Q5")};
        QVERIFY2(plate(2, new_row),
                 qPrintable(QStringLiteral("no plate reads \"%1\"").arg(spoken_plate(2, new_row))));
        save_screenshot(program, QStringLiteral("hall-of-fame-") + game.initials);
        QVERIFY(test::click_at(
            hall.with_name(QStringLiteral("push button"), QStringLiteral("OK"))->rect.center()));

        // "Skyquill  Riri Dove  - Addition - Report Card ".
        const QString card_title =
            program_title + game.caption + QStringLiteral("- Addition - Report Card ");
        Controls card;
        QVERIFY2(test::wait_for_controls(
                     program, card_title, card,
                     [](const Controls& c) {
                         return c.with_name(QStringLiteral("push button"), QStringLiteral("Exit"))
                             .has_value();
                     }),
                 qPrintable(QStringLiteral("no report card titled \"%1\"").arg(card_title)));
        QCOMPARE(card.all.first().name, card_title);
        const QString card_words = test::report_card_reading(card);
        const std::optional<test::ReportCardWords> words =
            test::read_report_card_words(card_words, QStringLiteral("\n"));
        QVERIFY2(words, qPrintable(card_words));
        QCOMPARE(words->missed, played.missed);
        QCOMPARE(words->right.size(), question_count - played.missed.size());
        QCOMPARE(words->score,
                 test::expected_score(question_count, static_cast<int>(played.missed.size())));
        QCOMPARE(words->name, student);
        QVERIFY(test::click_at(
            card.with_name(QStringLiteral("push button"), QStringLiteral("Exit"))->rect.center()));

        Controls question;
        QVERIFY2(test::wait_for_controls(
                     program, program_title, question,
                     [](const Controls& c) {
                         return c.with_name(
                                     QStringLiteral("label"),
                                     QStringLiteral(
                                         "Do you want to exit before printing a report card?"))
                                    .has_value()
                             && c.with_name(QStringLiteral("push button"), QStringLiteral("Yes"))
                                    .has_value();
                     }),
                 "Exit did not ask before leaving the unprinted card");
        QVERIFY(
            test::click_at(question.with_name(QStringLiteral("push button"), QStringLiteral("Yes"))
                               ->rect.center()));

        QVERIFY2(
            program.wait_for_window_gone(QStringLiteral("^") + card_title + QStringLiteral("$")),
            "the report card did not close");
        QVERIFY2(program.wait_for_window_gone(QStringLiteral("^") + game.window_title
                                              + QStringLiteral("$")),
                 "the game did not close after its report card");
        QVERIFY(program.is_running());
        QVERIFY2(becomes_active(main_), "the main window did not come back");
    }

    // The settings file holds the game's row in its own hall, between the rows it was put
    // between, and the other halls as they were; the data log holds the game's one line.
    void check_kept_records(const test::ProgramUnderTest& program, const GameRecords& game,
                            const PlayedGame& played, const Settings& before, const Settings& saved,
                            const QDate& first_day)
    {
        const FameTable& table = saved.*game.table;
        QCOMPARE(table[0], unbeaten_row);
        QCOMPARE(table[1],
                 (FameRow{game.initials.toUpper(), static_cast<Integer>(played.clock),
                          QStringLiteral("L1 Q5")}));
        QCOMPARE(table[2], beaten_row);
        QCOMPARE(table[3], FameRow{});
        for (FameTable Settings::*other :
             {&Settings::activity_fame, &Settings::riri_dove_fame, &Settings::duru_vevodudi_fame})
            if (other != game.table)
                QCOMPARE(saved.*other, before.*other);

        const QString log =
            QString::fromUtf8(program.read_file(QString::fromLatin1(data_log_file_name)));
        QVERIFY2(log.endsWith(QStringLiteral("\r\n")) && log.count(QStringLiteral("\r\n")) == 1,
                 qPrintable(log));
        const std::optional<test::LoggedRun> line = test::read_logged_run(log.chopped(2));
        QVERIFY2(line, qPrintable(log));
        QVERIFY(line->day == first_day || line->day == QDate::currentDate());
        QCOMPARE(line->name_column, student.leftJustified(21));
        QCOMPARE(line->activity_column, QStringLiteral("Addition-Game").leftJustified(33));
        QCOMPARE(line->score,
                 test::expected_score(question_count, static_cast<int>(played.missed.size())));
        QCOMPARE(line->level, QStringLiteral(" 1"));
        QCOMPARE(line->missed, played.missed);
    }

    // Exit from the main window; the settings are written on the way out.
    void leave(test::ProgramUnderTest& program)
    {
        QVERIFY(program.activate(main_));
        QVERIFY(program.key(QStringLiteral("alt+e")));
        QVERIFY2(program.wait_for_exit(), "the program did not end after Exit");
        QCOMPARE(program.exit_code(), 0);
    }

    test::AccessibilityBus bus_;
    QString main_;
};

QTEST_GUILESS_MAIN(TestGamesRun)
#include "test_games_run.moc"
