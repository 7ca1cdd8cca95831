// The Riri Dove window on the offscreen platform, with the shared game flow: the start, the
// pieces, the view modes, dragging and the judging of drops, the keyboard's way of playing,
// the pause after an answer, the hint, the quit question, the extra numbers and the end of
// the game.

#include "activity/hint_form.h"
#include "activity/question_generator.h"
#include "core/activity_catalogue.h"
#include "core/palette_colour.h"
#include "core/settings_file.h"
#include "core/user_level.h"
#include "games/riri_dove_game.h"
#include "audio/main_players.h"
#include "support/settings_change.h"
#include "support/text_contrast.h"
#include "support/accessible_tree.h"
#include "support/game_fixture.h"
#include "support/game_play.h"
#include "support/keyboard_use.h"
#include "support/modal_answer.h"
#include "support/racing_day_clock.h"
#include "support/temp_program_folder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>

using namespace sq;
using sq::test::change_settings;

namespace {

QColor back_colour(const QWidget* widget)
{
    return widget->palette().color(QPalette::Window);
}

// A shown Riri Dove window, with the steps of a drop.
class FormFixture : public test::ShownGame<RiriDoveGame> {
public:
    using ShownGame::ShownGame;

    // Drops the current answer piece on a place.
    PickResult drop_on(int place)
    {
        if (!form.start_drag(form.round().placed_count()))
            return PickResult::refused;
        form.drag_to(test::gap_point(form));
        return form.drop_at(test::place_centre(form, place));
    }

    // A place showing something else than the expected character, if any.
    int wrong_place() const
    {
        for (int place = 0; place < form.round().piece_count(); ++place)
            if (form.number_piece(place)->text() != QString(form.round().expected_char()))
                return place;
        return -1;
    }

    // A digit that no number of the row shows.
    QChar digit_on_no_number() const
    {
        for (char digit = '0'; digit <= '9'; ++digit) {
            bool shown = false;
            for (int place = 0; place < form.round().piece_count(); ++place)
                shown = shown || form.number_piece(place)->text() == QLatin1Char(digit);
            if (!shown)
                return QLatin1Char(digit);
        }
        return {};
    }
};

// What the report card keeps of the first question.
struct FirstQuestionRecord {
    QString text;
    Flag correct = flag_false;
    Flag hint = flag_false;
    bool operator==(const FirstQuestionRecord&) const = default;
};

FirstQuestionRecord first_question_record(const GameForm& form)
{
    const RunRecord& run = form.record();
    return {run.question_texts.value(0), run.answered_correctly.value(0), run.hint_given.value(0)};
}

} // namespace

class TestRiriDoveGame : public QObject {
    Q_OBJECT
private slots:
    void init() { test::ModalAnswer::reset_missed(); }
    void cleanup()
    {
        QCOMPARE(test::ModalAnswer::cancel_pending(), 0);
        QCOMPARE(test::ModalAnswer::missed(), 0);
    }

    void loads_hidden_with_a_fresh_run()
    {
        test::GameFixture game;
        game.folder.make_current();
        SeededRandom random(1);
        RiriDoveGame form(game.choice, nullptr, random);
        QVERIFY(form.layout_pending());
        QVERIFY(form.number_piece(0)->isHidden());
        QVERIFY(form.question_viewer()->isHidden());
        QVERIFY(!form.clock_timer()->isActive());
        QCOMPARE(form.windowTitle(), QStringLiteral("Skyquill - Riri Dove"));
        QVERIFY(form.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(form.record().hall_of_fame_type, Integer(1));
        QCOMPARE(form.record().focus_number, no_focus);
        QCOMPARE(form.record().question_number, Integer(0));
        QCOMPARE(form.record().answered_correctly.size(), 6);
        QCOMPARE(back_colour(&form), palette_colour(palette_light_magenta));
    }

    void start_of_the_game()
    {
        FormFixture f;
        QVERIFY(!f.form.layout_pending());
        const GameRound& r = f.form.round();
        QCOMPARE(f.form.progress_label()->text(), QStringLiteral("Question\n1 of 5"));
        QCOMPARE(f.form.activity_label()->text(), QStringLiteral(" Addition "));
        QCOMPARE(f.form.level_caption()->text(), QStringLiteral("Level 1 "));
        QCOMPARE(f.form.extra_caption()->text(), QStringLiteral(" Extra Numbers: 2"));
        QCOMPARE(f.form.extra_numbers_bar()->value(), 2);
        const int first = f.form.number1()->text().toInt();
        const int second = f.form.number2()->text().toInt();
        QCOMPARE(r.answer_text(), QString::number(first + second));
        QCOMPARE(f.form.record().question_texts.at(0),
                 QStringLiteral("%1 + %2 = %3").arg(first).arg(second).arg(first + second));
        QCOMPARE(r.piece_count(), r.answer_length() + 2);
        // The answer row shows the result in order; the number row every piece once.
        for (int i = 0; i < r.answer_length(); ++i) {
            QVERIFY(f.form.answer_piece(i)->isVisible());
            QCOMPARE(f.form.answer_piece(i)->text(), QString(r.answer_text().at(i)));
        }
        QVERIFY(f.form.answer_piece(r.answer_length())->isHidden());
        QString shown;
        QString pieces;
        for (int place = 0; place < r.piece_count(); ++place) {
            QVERIFY(f.form.number_piece(place)->isVisible());
            shown += f.form.number_piece(place)->text();
            pieces += r.piece_char(place);
        }
        std::sort(shown.begin(), shown.end());
        std::sort(pieces.begin(), pieces.end());
        QCOMPARE(shown, pieces);
        QVERIFY(f.form.number_piece(r.piece_count())->isHidden());
        QVERIFY(f.form.blink_timer()->isActive());
        QVERIFY(f.form.clock_timer()->isActive());
        QVERIFY(f.form.help_timer()->isActive());
        QCOMPARE(f.form.record().clock_seconds, Integer(999));
        QVERIFY(f.form.word_assembly()->isHidden());
        QVERIFY(!f.form.findChild<QWidget*>(QStringLiteral("face_left"))->isVisible());
        // No piece wears the window's ground or a grey.
        for (int place = 0; place < r.piece_count(); ++place)
            QVERIFY(back_colour(f.form.number_piece(place))
                    != palette_colour(palette_light_magenta));
        QVERIFY(f.form.help_label()->isVisible());
        // Every text reads against its ground.
        SQ_VERIFY_TEXTS_READ(&f.form);
    }

    // The help line blinks off ten times, then stays on.
    void help_line_blinks_ten_times()
    {
        FormFixture f;
        QTimer* timer = f.form.help_timer();
        QCOMPARE(timer->interval(), 500);
        int hidden = 0;
        QObject::connect(timer, &QTimer::timeout, &f.form, [&] {
            if (f.form.help_label()->isHidden())
                ++hidden;
        });
        timer->setInterval(5);
        QTRY_VERIFY_WITH_TIMEOUT(!timer->isActive(), 5000);
        QCOMPARE(hidden, 10);
        QVERIFY(f.form.help_label()->isVisible());
        QVERIFY(!timer->isActive());
    }

    // View modes: what the answer row shows at the start, once a drag has begun, and when
    // the flash time is over.
    void view_modes_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("hidden_at_start");
        QTest::addColumn<bool>("hidden_after_drag");
        QTest::newRow("View") << 0 << false << false;
        QTest::newRow("Preview") << 1 << false << true;
        QTest::newRow("Flash") << 2 << false << true;
        QTest::newRow("No View") << 3 << true << true;
    }

    void view_modes()
    {
        QFETCH(int, mode);
        QFETCH(bool, hidden_at_start);
        QFETCH(bool, hidden_after_drag);
        FormFixture f(mode);
        const QString question_marks(f.form.round().answer_length(), u'?');
        auto answer_row = [&f] {
            QString text;
            for (int i = 0; i < f.form.round().answer_length(); ++i)
                text += f.form.answer_piece(i)->text();
            return text;
        };
        QCOMPARE(answer_row() == question_marks, hidden_at_start);
        QCOMPARE(f.form.delay_timer()->isActive(), mode == 2);
        QVERIFY(f.form.start_drag(0));
        QCOMPARE(answer_row() == question_marks, hidden_after_drag);
        QCOMPARE(f.form.drop_at(QPoint(2, f.form.height() / 2)), PickResult::refused); // no pick
        QCOMPARE(answer_row() == question_marks, hidden_after_drag);
        QCOMPARE(f.form.round().placed_count(), 0);
        QVERIFY(f.form.round().first_try());
        QVERIFY(f.form.blink_timer()->isActive());
    }

    // Flash: the characters go when the flash time is over, also without a drag, and the
    // guide lines then still start at the current answer piece.
    void flash_time_hides_the_characters()
    {
        FormFixture f(2, 0);
        QCOMPARE(f.form.delay_timer()->interval(), 1000);
        QVERIFY(f.form.answer_piece(0)->text() != QStringLiteral("?"));
        QTRY_COMPARE_WITH_TIMEOUT(f.form.answer_piece(0)->text(), QStringLiteral("?"), 3000);
        QVERIFY(!f.form.delay_timer()->isActive());
        QCOMPARE(f.form.line_anchor().x(), f.form.answer_piece(0)->geometry().center().x());
        // The row of question marks stands centred.
        const int last = f.form.round().answer_length() - 1;
        const int left = f.form.answer_piece(0)->x();
        const int right = f.form.answer_piece(last)->geometry().right();
        QVERIFY(std::abs(left - (f.form.width() - 1 - right)) <= 2);
    }

    // The guide line follows the pointer in the gap between the rows and goes to the bottom
    // of a number piece under the pointer; none is left after the drop.
    void guide_lines_during_a_drag()
    {
        FormFixture f;
        QVERIFY(f.form.start_drag(0));
        QVERIFY(!f.form.blink_timer()->isActive());
        const QPoint gap = test::gap_point(f.form);
        f.form.drag_to(gap);
        QCOMPARE(f.form.guide_end(), std::optional<QPoint>(gap));
        QVERIFY(!f.form.target_place());
        f.form.drag_to(test::place_centre(f.form, 1));
        QVERIFY(!f.form.guide_end());
        QCOMPARE(f.form.target_place(), std::optional<int>(1));
        f.form.drag_to(QPoint(gap.x(), f.form.height() - 2)); // below the answer row
        QVERIFY(!f.form.target_place());
        f.form.drop_at(QPoint(gap.x(), f.form.height() - 2));
        QVERIFY(!f.form.guide_end());
        QVERIFY(!f.form.target_place());
        QVERIFY(!f.form.dragging());
    }

    // Only the current answer piece can be dragged.
    void only_the_current_piece_drags()
    {
        FormFixture f(0, 0, 8);
        QVERIFY(f.form.round().answer_length() >= 1);
        if (f.form.round().answer_length() > 1)
            QVERIFY(!f.form.start_drag(1));
        QVERIFY(f.form.start_drag(0));
    }

    // Drop judging: wrong drops keep the piece current and spoil the first try; a right drop
    // strikes both pieces through, gives them the window's ground and joins them; a used
    // piece is no longer accepted.
    void drop_judging()
    {
        FormFixture f(0, 3, 5);
        const GameRound& r = f.form.round();
        const int wrong = f.wrong_place();
        QVERIFY(wrong >= 0);
        QCOMPARE(f.drop_on(wrong), PickResult::wrong);
        QCOMPARE(r.placed_count(), 0);
        QVERIFY(!r.first_try());
        QCOMPARE(f.form.record().answered_correctly.at(0), flag_false);
        QVERIFY(f.form.joins().empty());
        QVERIFY(f.form.blink_timer()->isActive());
        QVERIFY(!f.form.findChild<QWidget*>(QStringLiteral("face_left"))->isVisible());

        const int right = test::free_place_showing(f.form, r.expected_char());
        f.drop_on(right);
        QCOMPARE(r.placed_count(), 1);
        QCOMPARE(f.beeps, 1); // a right drop clicks, whatever the sound settings
        QVERIFY(f.form.is_used_place(right));
        QVERIFY(f.form.number_piece(right)->font().strikeOut());
        QVERIFY(f.form.answer_piece(0)->font().strikeOut());
        QCOMPARE(back_colour(f.form.number_piece(right)), palette_colour(palette_light_magenta));
        QCOMPARE(back_colour(f.form.answer_piece(0)), palette_colour(palette_light_magenta));
        QCOMPARE(f.form.word_assembly()->text(), r.answer_text().left(1));
        QVERIFY(f.form.word_assembly()->isVisible());
        QCOMPARE(f.form.joins().size(), std::size_t(1));
        QCOMPARE(f.form.joins()[0].place, right);
        QVERIFY(f.form.joins()[0].colour != palette_light_magenta);
        const QLine join = f.form.join_line(f.form.joins()[0]);
        QCOMPARE(join.p2().x(), f.form.number_piece(right)->geometry().center().x());
        QVERIFY(join.p2().y() >= f.form.number_piece(right)->geometry().bottom());
        QVERIFY(join.p1().y() < f.form.answer_piece(0)->geometry().top());

        if (r.takes_picks()) {
            // The used piece shows the next character too? It is refused all the same.
            const int placed = r.placed_count();
            QCOMPARE(f.drop_on(right), PickResult::wrong);
            QCOMPARE(r.placed_count(), placed);
            QVERIFY(f.form.start_drag(placed));
            QCOMPARE(f.form.drop_at(QPoint(1, 1 + f.form.layout().line_bottom)),
                     PickResult::refused);
        }
    }

    // What a screen reader meets: the question box with the question as it is said, the
    // answer's characters and the numbers by name; after a right drop the used pieces say so,
    // the answer so far is read, and the painted joining line is a child of the window.
    void read_by_a_screen_reader()
    {
        FormFixture f(0, 3, 5);
        const GameRound& r = f.form.round();
        QCOMPARE(test::accessible_name(f.form.progress_label()), QStringLiteral("Question 1 of 5"));
        QCOMPARE(test::accessible_role(f.form.question_viewer()), QAccessible::Grouping);
        QCOMPARE(test::accessible_name(f.form.question_viewer()), QStringLiteral("Question"));
        QCOMPARE(test::accessible_description(f.form.question_viewer()),
                 QStringLiteral("Question 1 of 5: %1 plus %2 equals")
                     .arg(f.form.number1()->text(), f.form.number2()->text()));
        QCOMPARE(f.form.announcer()->last_said(),
                 test::accessible_description(f.form.question_viewer()));
        const int count = r.answer_length();
        for (int i = 0; i < count; ++i)
            QCOMPARE(test::accessible_name(f.form.answer_piece(i)),
                     QStringLiteral("Answer character %1 of %2: %3")
                         .arg(i + 1)
                         .arg(count)
                         .arg(r.answer_text().at(i)));
        for (int place = 0; place < r.piece_count(); ++place)
            QCOMPARE(test::accessible_name(f.form.number_piece(place)),
                     QStringLiteral("Number %1").arg(f.form.number_piece(place)->text()));
        QVERIFY(!test::is_read(f.form.word_assembly()));
        const QStringList unnamed = test::unnamed_controls(&f.form);
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral("; "))));
        QVERIFY(
            test::names_of_role(test::readable_children(&f.form), QAccessible::Graphic).isEmpty());

        const int right = test::free_place_showing(f.form, r.expected_char());
        f.drop_on(right);
        QVERIFY(
            test::accessible_name(f.form.number_piece(right)).endsWith(QStringLiteral(", used")));
        QVERIFY(test::accessible_name(f.form.answer_piece(0)).endsWith(QStringLiteral(", placed")));
        QCOMPARE(test::accessible_name(f.form.word_assembly()),
                 QStringLiteral("Answer so far: %1").arg(r.answer_text().left(1)));
        QList<test::Readable> lines;
        for (const test::Readable& child : test::readable_children(&f.form))
            if (child.role == QAccessible::Graphic)
                lines << child;
        QCOMPARE(lines.size(), 1);
        QCOMPARE(lines.first().name,
                 QStringLiteral("Line from answer character 1 to number %1")
                     .arg(f.form.number_piece(right)->text()));
        const QLine join = f.form.join_line(f.form.joins()[0]);
        QVERIFY(lines.first().rect.contains(f.form.mapToGlobal(join.p1())));
        QVERIFY(lines.first().rect.contains(f.form.mapToGlobal(join.p2())));
    }

    // A screen reader cannot drag: it presses a number, which takes the piece whose turn it is
    // there. A click of the mouse still does not: the mouse drags.
    void numbers_pressed_by_a_screen_reader()
    {
        FormFixture f(0, 3, 5);
        const GameRound& r = f.form.round();
        const int right = test::free_place_showing(f.form, r.expected_char());
        QCOMPARE(test::accessible_role(f.form.number_piece(right)), QAccessible::Button);
        QTest::mouseClick(f.form.number_piece(right), Qt::LeftButton);
        QCoreApplication::processEvents();
        QCOMPARE(r.placed_count(), 0);

        QVERIFY(test::press(f.form.number_piece(right)));
        QTRY_COMPARE(r.placed_count(), 1);
        QVERIFY(
            test::accessible_name(f.form.number_piece(right)).endsWith(QStringLiteral(", used")));
        QCOMPARE(f.form.joins().size(), size_t(1));
        // The used number takes nothing more.
        QVERIFY(test::press(f.form.number_piece(right)));
        QCoreApplication::processEvents();
        QCOMPARE(r.placed_count(), 1);
    }

    // Typed on the keyboard, wherever it is in the window, the answer's characters join the
    // pieces as drags do: each goes to a free number showing it, struck through and joined.
    void typed_answer_joins_as_drags_do_data()
    {
        QTest::addColumn<int>("keyboard_at");
        QTest::newRow("on the question") << 0;
        QTest::newRow("on the Exit button") << 1;
        QTest::newRow("on the extra numbers bar") << 2;
        QTest::newRow("on a number") << 3;
    }

    void typed_answer_joins_as_drags_do()
    {
        QFETCH(int, keyboard_at);
        FormFixture f(0, 3, 5);
        QVERIFY(test::take_keyboard(&f.form));
        QCOMPARE(QApplication::focusWidget(), f.form.question_viewer());
        QWidget* const at[] = {f.form.question_viewer(), f.form.button(0),
                               f.form.extra_numbers_bar(), f.form.number_piece(0)};
        at[keyboard_at]->setFocus();
        const GameRound& r = f.form.round();
        const QString answer = r.answer_text();
        for (int i = 0; i < answer.size(); ++i) {
            test::type_keys(answer.mid(i, 1));
            QCOMPARE(r.placed_count(), i + 1);
            QCOMPARE(f.form.joins().size(), std::size_t(i + 1));
            const int place = f.form.joins().back().place;
            QCOMPARE(f.form.number_piece(place)->text(), answer.mid(i, 1));
            QVERIFY(f.form.number_piece(place)->font().strikeOut());
            QVERIFY(f.form.answer_piece(i)->font().strikeOut());
        }
        QCOMPARE(f.beeps, int(answer.size()));
        QCOMPARE(f.form.word_assembly()->text(), answer);
        QVERIFY(r.question_complete());
        QCOMPARE(f.form.record().answered_correctly.at(0), flag_true);
        // A key in the pause after the answer is nobody's pick.
        test::type_keys(answer.left(1) + QStringLiteral("9"));
        QCOMPARE(f.form.record().answered_correctly.at(0), flag_true);
        QCOMPARE(f.form.joins().size(), std::size_t(answer.size()));
        QVERIFY(f.wait_for_next_question());
        QCOMPARE(r.placed_count(), 0);
        QCOMPARE(QApplication::focusWidget(), f.form.question_viewer());
    }

    // A wrong key is a wrong drop: the piece stays, blinks again and the question is missed,
    // and the report card keeps the question as after a wrong drag. A key held down counts once.
    void wrong_key_is_a_wrong_drop_data()
    {
        QTest::addColumn<bool>("on_no_number");
        QTest::newRow("a digit another number shows") << false;
        QTest::newRow("a digit no number shows") << true;
    }

    void wrong_key_is_a_wrong_drop()
    {
        QFETCH(bool, on_no_number);
        FirstQuestionRecord dragged;
        {
            FormFixture f(0, 3, 5);
            f.drop_on(f.wrong_place());
            test::drop_right_answer(f.form);
            dragged = first_question_record(f.form);
        }
        FormFixture f(0, 3, 5);
        QVERIFY(test::take_keyboard(&f.form));
        const GameRound& r = f.form.round();
        const QChar wrong = on_no_number ? f.digit_on_no_number()
                                         : f.form.number_piece(f.wrong_place())->text().at(0);
        QVERIFY(!wrong.isNull());
        test::type_keys(QString(wrong));
        QCOMPARE(r.placed_count(), 0);
        QVERIFY(!r.first_try());
        QCOMPARE(f.form.record().answered_correctly.at(0), flag_false);
        QVERIFY(f.form.joins().empty());
        QVERIFY(f.form.blink_timer()->isActive());
        // Held down, the right key places one character only.
        test::type_keys(QString(r.expected_char()));
        test::repeat_key(r.expected_char());
        QCOMPARE(r.placed_count(), 1);
        test::type_keys(r.answer_text().mid(1));
        QVERIFY(r.question_complete());
        QCOMPARE(first_question_record(f.form), dragged);
    }

    // A negative result is typed with its minus sign first.
    void minus_key_for_a_negative_result()
    {
        test::GameFixture game;
        change_settings([&](Settings& s) { s.sign_option = sign_negative; });
        SeededRandom random(3);
        test::RacingDayClock day_clock;
        RiriDoveGame form(game.choice, nullptr, random, day_clock);
        form.set_exit_question([](QWidget*) { return true; });
        form.show();
        QVERIFY(test::take_keyboard(&form));
        const QString answer = form.round().answer_text();
        QVERIFY2(answer.startsWith(u'-'), qPrintable(answer));
        QCOMPARE(test::accessible_description(form.question_viewer()),
                 QStringLiteral("Question 1 of 5: %1 plus %2 equals")
                     .arg(form.number1()->text(), form.number2()->text()));
        test::type_keys(answer);
        QVERIFY(form.round().question_complete());
        QCOMPARE(form.word_assembly()->text(), answer);
        QCOMPARE(form.record().answered_correctly.at(0), flag_true);
        form.close();
    }

    // Tab goes through every control in the order the window is read: the number row, the
    // bar, Exit, the question, Hint; Enter presses a button, the arrows move the bar, Enter
    // or Space on a number drops the piece whose turn it is there, and the control with the
    // keyboard is ringed.
    void keyboard_stops_in_reading_order()
    {
        FormFixture f(0, 3, 5);
        QVERIFY(test::take_keyboard(&f.form));
        const GameRound& r = f.form.round();
        QList<QWidget*> read;
        for (int place = 0; place < r.piece_count(); ++place)
            read << f.form.number_piece(place);
        read << f.form.extra_numbers_bar() << f.form.button(0) << f.form.question_viewer()
             << f.form.button(1);
        QCOMPARE(test::tab_stops(read.first()), read);
        // From the question, round the window and back.
        const QList<QWidget*> after_question =
            read.mid(read.size() - 1) + read.mid(0, read.size() - 1);
        QCOMPARE(test::press_tab(int(read.size())), after_question);
        QVERIFY(test::shows_focus_ring(f.form.question_viewer()));
        QCOMPARE(test::press_tab(1, true), QList<QWidget*>{f.form.button(0)});
        QVERIFY(!test::shows_focus_ring(f.form.question_viewer()));
        test::press_key(Qt::Key_Return);
        QCOMPARE(f.exit_questions, 1);

        f.form.extra_numbers_bar()->setFocus();
        const int extra = f.form.extra_numbers_bar()->value();
        test::press_key(Qt::Key_Down);
        test::press_key(Qt::Key_Down);
        QVERIFY(f.form.extra_numbers_bar()->value() != extra);
        QCOMPARE(settings_store().values().extra_numbers,
                 Integer(f.form.extra_numbers_bar()->value()));

        const int wrong = f.wrong_place();
        f.form.number_piece(wrong)->setFocus();
        QVERIFY(test::shows_focus_ring(f.form.number_piece(wrong)));
        test::press_key(Qt::Key_Return);
        QVERIFY(!r.first_try());
        const int right = test::free_place_showing(f.form, r.expected_char());
        f.form.number_piece(right)->setFocus();
        test::press_key(Qt::Key_Space);
        QCOMPARE(r.placed_count(), 1);
        QVERIFY(f.form.is_used_place(right));
    }

    // A screen reader hears each new question once, with its number, from the announcer; the
    // question box keeps it for a reader who comes back. Where the keyboard was elsewhere it
    // comes back to the question, once; where it was on the question it stays.
    void each_question_heard_once()
    {
        FormFixture f(0, 1, 5);
        QVERIFY(test::take_keyboard(&f.form));
        QWidget* question = f.form.question_viewer();
        auto said = [&f](int number) {
            return QStringLiteral("Question %1 of 5: %2 plus %3 equals")
                .arg(QString::number(number), f.form.number1()->text(), f.form.number2()->text());
        };
        QCOMPARE(f.form.announcer()->last_said(), said(1));
        QCOMPARE(test::accessible_description(question), said(1));
        QCOMPARE(test::accessible_role(question), QAccessible::Grouping);
        test::FocusArrivals arrivals(question);
        f.form.button(0)->setFocus();
        test::type_keys(f.form.round().answer_text());
        QVERIFY(f.wait_for_next_question());
        QCOMPARE(f.form.announcer()->last_said(), said(2));
        QCOMPARE(QApplication::focusWidget(), question);
        QCOMPARE(arrivals.count(), 1);
        test::type_keys(f.form.round().answer_text());
        QVERIFY(f.wait_for_next_question());
        QCOMPARE(f.form.announcer()->last_said(), said(3));
        QCOMPARE(QApplication::focusWidget(), question);
        QCOMPARE(arrivals.count(), 1);
    }

    // With the characters hidden the answer pieces say so instead of what they hide.
    void hidden_characters_are_not_read()
    {
        FormFixture f(3);
        const int count = f.form.round().answer_length();
        QCOMPARE(test::accessible_name(f.form.answer_piece(0)),
                 QStringLiteral("Answer character 1 of %1, hidden").arg(count));
    }

    // A decoy that shows the expected character is as good as the answer's own piece.
    void a_decoy_will_do()
    {
        for (int seed = 1; seed < 60; ++seed) {
            FormFixture f(0, 8, seed);
            const GameRound& r = f.form.round();
            int decoy = -1;
            for (int place = 0; place < r.piece_count(); ++place)
                if (f.form.piece_at_place(place) >= r.answer_length()
                    && r.piece_char(f.form.piece_at_place(place)) == r.expected_char())
                    decoy = place;
            if (decoy < 0)
                continue;
            QVERIFY(f.drop_on(decoy) != PickResult::wrong);
            QCOMPARE(r.placed_count(), 1);
            QVERIFY(f.form.is_used_place(decoy));
            return;
        }
        QFAIL("no question with a matching decoy came up");
    }

    // After the last character: the completed answer stays on show for the pause, in which
    // nothing can be dragged; then the next question comes with fresh pieces.
    void pause_after_a_completed_answer()
    {
        FormFixture f(0, 1);
        test::drop_right_answer(f.form);
        QVERIFY(f.form.round().question_complete());
        QVERIFY(f.form.pausing());
        QCOMPARE(f.form.record().answered_correctly.at(0), flag_true);
        QCOMPARE(f.form.word_assembly()->text(), f.form.round().answer_text());
        QVERIFY(f.form.word_assembly()->isVisible());
        QVERIFY(!f.form.start_drag(f.form.round().placed_count()));
        QVERIFY(!f.form.start_drag(0));
        QCOMPARE(f.form.record().question_number, Integer(1));
        QVERIFY(f.wait_for_next_question());
        QCOMPARE(f.form.progress_label()->text(), QStringLiteral("Question\n2 of 5"));
        QCOMPARE(f.form.round().placed_count(), 0);
        QVERIFY(f.form.joins().empty());
        QVERIFY(f.form.word_assembly()->isHidden());
        QVERIFY(!f.form.answer_piece(0)->font().strikeOut());
        QVERIFY(f.form.blink_timer()->isActive());
    }

    // The pause ends also when it starts just before midnight.
    void pause_at_midnight()
    {
        test::GameFixture game(0, 0);
        test::RacingDayClock day_clock(86399.5, 0.25);
        SeededRandom random(12);
        RiriDoveGame form(game.choice, nullptr, random, day_clock);
        form.set_exit_question([](QWidget*) { return true; });
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        test::drop_right_answer(form);
        QVERIFY(form.pausing());
        QTRY_COMPARE_WITH_TIMEOUT(form.record().question_number, Integer(2), 3000);
        const double now = day_clock.seconds_since_midnight();
        QVERIFY2(now < 100, qPrintable(QString::number(now))); // the time of day has wrapped
        form.close();
    }

    // Extra numbers: the bar takes effect from the next question on.
    void extra_numbers_from_the_next_question()
    {
        FormFixture f(0, 0);
        const int pieces = f.form.round().piece_count();
        QCOMPARE(pieces, f.form.round().answer_length());
        f.form.extra_numbers_bar()->setValue(5);
        QCOMPARE(settings_store().values().extra_numbers, Integer(5));
        QCOMPARE(f.form.extra_caption()->text(), QStringLiteral(" Extra Numbers: 5"));
        QCOMPARE(f.form.round().piece_count(), pieces);
        QVERIFY(f.form.number_piece(pieces)->isHidden());
        test::drop_right_answer(f.form);
        QVERIFY(f.wait_for_next_question());
        QCOMPARE(f.form.round().piece_count(), f.form.round().answer_length() + 5);
    }

    // The hint: shown for the question in play (its slot), marked while no wrong pick was
    // made, and the question number set back however the hint window is left.
    void hint_window_ways_out_data()
    {
        QTest::addColumn<int>("way");
        QTest::newRow("clicked") << 0;
        QTest::newRow("close box") << 1;
        QTest::newRow("Escape") << 2;
    }

    void hint_window_ways_out()
    {
        QFETCH(int, way);
        FormFixture f;
        f.form.set_hint_window([&f](QWidget* owner) { show_hint_form(owner, f.form.record()); });
        QString shown;
        test::ModalAnswer::next(
            [&shown, way](QWidget* hint) {
                shown = hint->findChild<QLabel*>(QStringLiteral("hint_label"))->text();
                if (way == 0) {
                    QTest::mouseClick(hint, Qt::LeftButton);
                } else if (way == 1) {
                    hint->close();
                } else {
                    QTest::keyClick(hint, Qt::Key_Escape);
                }
            },
            &f.form);
        QTest::mouseClick(f.form.button(1), Qt::LeftButton);
        QCOMPARE(shown, f.form.record().question_texts.at(0));
        QCOMPARE(f.form.record().question_number, Integer(1));
        QCOMPARE(f.form.record().hint_given.at(0), flag_true);
        QVERIFY(f.form.clock_timer()->isActive());
    }

    void hint_after_a_wrong_pick_is_not_marked()
    {
        FormFixture f(0, 3, 5);
        int seen_number = -1;
        f.form.set_hint_window(
            [&seen_number, &f](QWidget*) { seen_number = f.form.record().question_number; });
        f.drop_on(f.wrong_place());
        QTest::mouseClick(f.form.button(1), Qt::LeftButton);
        QCOMPARE(seen_number, 0);
        QCOMPARE(f.form.record().question_number, Integer(1));
        QCOMPARE(f.form.record().hint_given.at(0), flag_false);
    }

    // A hint asked for while the completed answer is on show: the pause waits for the hint
    // window, so the finished question keeps its record and the count stays right.
    void hint_during_the_pause_waits_for_the_window()
    {
        FormFixture f(0, 3);
        QVERIFY(
            f.hint_during_pause_keeps_records([](auto& form) { test::drop_right_answer(form); }));
    }

    // Every close request asks; No leaves the game as it was, Yes closes without results.
    void quit_question_data()
    {
        QTest::addColumn<int>("way");
        QTest::newRow("exit button") << 0;
        QTest::newRow("close request") << 1;
        QTest::newRow("Escape") << 2;
    }

    void quit_question()
    {
        QFETCH(int, way);
        FormFixture f(0, 1);
        auto request = [&] {
            if (way == 0)
                QTest::mouseClick(f.form.button(0), Qt::LeftButton);
            else if (way == 1)
                f.form.close();
            else
                QTest::keyClick(&f.form, Qt::Key_Escape);
        };
        f.drop_on(test::free_place_showing(f.form, f.form.round().expected_char()));
        const int placed = f.form.round().placed_count();
        request();
        QCOMPARE(f.exit_questions, 1);
        QVERIFY(f.form.isVisible());
        QCOMPARE(f.form.round().placed_count(), placed);
        QVERIFY(f.form.clock_timer()->isActive());
        f.exit_answer = true;
        request();
        QCOMPARE(f.exit_questions, 2);
        QVERIFY(!f.form.isVisible());
        QCOMPARE(f.runs_ended, 0);
        QVERIFY(!f.form.clock_timer()->isActive());
        QVERIFY(!f.form.blink_timer()->isActive());
    }

    // The whole game: five questions, one of them with a wrong drop first, dragged with the
    // mouse; then run_ended while the window is still open, and the window closes by itself.
    void game_to_its_end()
    {
        FormFixture f(0, 2, 21);
        for (int q = 0; q < 5; ++q) {
            QCOMPARE(f.form.progress_label()->text(),
                     QStringLiteral("Question\n%1 of 5").arg(q + 1));
            if (q == 2)
                f.drop_on(f.wrong_place());
            while (f.form.round().takes_picks())
                test::mouse_drag_to_place(
                    f.form, test::free_place_showing(f.form, f.form.round().expected_char()));
            if (q < 4)
                QVERIFY(f.wait_for_next_question());
        }
        QTRY_VERIFY(!f.form.isVisible());
        QCOMPARE(f.runs_ended, 1);
        QVERIFY(f.still_open_at_end);
        QCOMPARE(f.exit_questions, 0);
        QVERIFY(f.form.game_finished());
        QVERIFY(f.form.question_viewer()->isHidden());
        QVERIFY(!f.form.clock_timer()->isActive());
        const QVector<Flag> expected{flag_true, flag_true, flag_false, flag_true, flag_true};
        QCOMPARE(f.form.record().answered_correctly.mid(0, 5), expected);
        for (int q = 0; q < 5; ++q)
            QVERIFY(f.form.record().question_texts.at(q).contains(QStringLiteral(" + ")));
        QCOMPARE(f.form.record().question_number, Integer(5));
        QVERIFY(f.form.record().clock_seconds <= 999);
        // A close request after the end asks nothing.
        f.form.close();
        QCOMPARE(f.exit_questions, 0);
    }

    // Layout at the two screens: nothing on show overlaps or leaves the window, with a full
    // number row of 13 pieces.
    void layout_fits_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("1024x768") << QSize(1024, 768);
        QTest::newRow("1920x1080") << QSize(1920, 1080);
    }

    void layout_fits()
    {
        QFETCH(QSize, size);
        test::GameFixture game(0, 8);
        change_settings([&](Settings& s) {
            s.user_level = 7;
            s.sign_option = 1;
        });
        game.choice.operation = activity_subtraction;
        SeededRandom random(2);
        test::RacingDayClock day_clock;
        RiriDoveGame form(game.choice, nullptr, random, day_clock);
        form.set_exit_question([](QWidget*) { return true; });
        form.setWindowState(Qt::WindowNoState);
        form.setGeometry(QRect(QPoint(0, 0), size));
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTRY_COMPARE(form.size(), size);
        QList<QWidget*> shown;
        // What takes no room (the screen reader's announcer) stands nowhere.
        for (QWidget* child : form.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if ((child->isVisible() && !child->size().isEmpty())
                || child->objectName() == QStringLiteral("face_left")
                || child->objectName() == QStringLiteral("help_label"))
                shown.append(child);
        QVERIFY(shown.size() >= 15);
        const QRect area = form.rect();
        for (int a = 0; a < shown.size(); ++a) {
            QVERIFY2(area.contains(shown[a]->geometry()), qPrintable(shown[a]->objectName()));
            for (int b = a + 1; b < shown.size(); ++b)
                QVERIFY2(!shown[a]->geometry().intersects(shown[b]->geometry()),
                         qPrintable(shown[a]->objectName() + QStringLiteral(" overlaps ")
                                    + shown[b]->objectName()));
        }
        for (QLabel* label : {form.progress_label(), form.activity_label(), form.extra_caption(),
                              form.help_label(), form.word_assembly()})
            QVERIFY2(label->sizeHint().width() <= label->width() + 1,
                     qPrintable(label->objectName()));
        QCOMPARE(form.round().piece_count(), form.round().answer_length() + 8);
        form.close();
    }
};

QTEST_MAIN(TestRiriDoveGame)
#include "test_riri_dove_game.moc"
