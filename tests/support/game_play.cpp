/*
 * Plays the two game windows by asking the round which character it expects and giving the piece
 * that shows it. The right-answer functions finish one question, and play() repeats them from a
 * polling wait until the game has finished. Single drags can also be sent as real mouse events,
 * which go straight to the piece.
 */
#include "support/game_play.h"

#include "games/duru_vevodudi_game.h"
#include "games/riri_dove_game.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QtTest>

namespace sq::test {

namespace {

void send_mouse(QWidget* target, QEvent::Type type, QPoint window_point, QWidget* window,
                Qt::MouseButtons buttons)
{
    // The same point is needed in the piece's own coordinates and on the screen, since a mouse
    // event carries both.
    const QPointF local = target->mapFrom(window, window_point);
    const QPointF global = window->mapToGlobal(QPointF(window_point));
    // A move is caused by no button, though the left one is still listed among those held down.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, local, global, button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

template <class Form, class Answer> bool play(Form& form, Answer answer, int timeout_ms)
{
    // The window may be deleted while events run during the wait. The pointer then turns null,
    // which counts as the end of the run.
    QPointer<Form> alive(&form);
    return QTest::qWaitFor(
        [&] {
            if (!alive || form.game_finished())
                return true;
            // Between questions the round takes no picks, and the wait just polls again.
            if (form.round().takes_picks())
                answer(form);
            return false;
        },
        timeout_ms);
}

} // namespace

int free_place_showing(const RiriDoveGame& form, QChar c)
{
    // Used places are skipped so that an answer like 11 takes two different pieces.
    for (int place = 0; place < form.round().piece_count(); ++place)
        if (!form.is_used_place(place) && form.number_piece(place)->text() == QString(c))
            return place;
    return -1;
}

QPoint place_centre(const RiriDoveGame& form, int place)
{
    return form.number_piece(place)->geometry().center();
}

QPoint gap_point(const RiriDoveGame& form)
{
    // With a width of 600 and the lines at 200 and 300, the point is (200, 250).
    return QPoint(form.width() / 3, (form.layout().line_top + form.layout().line_bottom) / 2);
}

void mouse_drag_to_place(RiriDoveGame& form, int place)
{
    // The count of placed characters is also the index of the next piece: after one drop it is
    // piece 1, the second.
    QLabel* piece = form.answer_piece(form.round().placed_count());
    const QPoint start = piece->geometry().center();
    send_mouse(piece, QEvent::MouseButtonPress, start, &form, Qt::LeftButton);
    send_mouse(piece, QEvent::MouseMove, gap_point(form), &form, Qt::LeftButton);
    send_mouse(piece, QEvent::MouseMove, place_centre(form, place), &form, Qt::LeftButton);
    // At the release no button is held any more, so the set of buttons is empty.
    send_mouse(piece, QEvent::MouseButtonRelease, place_centre(form, place), &form, Qt::NoButton);
}

void drop_right_answer(RiriDoveGame& form)
{
    while (form.round().takes_picks()) {
        const int place = free_place_showing(form, form.round().expected_char());
        // Without a matching place, or with the drag refused, the loop would never advance, so it
        // gives up here.
        if (place < 0 || !form.start_drag(form.round().placed_count()))
            return;
        form.drag_to(gap_point(form));
        form.drop_at(place_centre(form, place));
    }
}

void click_right_answer(DuruVevodudiGame& form)
{
    while (form.round().takes_picks()) {
        int found = -1;
        for (int i = 0; i < form.round().piece_count() && found < 0; ++i)
            if (form.piece(i)->isVisible()
                && form.round().piece_char(i) == form.round().expected_char())
                found = i;
        // Under play_to_end() this is not final, as the next poll tries again.
        if (found < 0)
            return;
        form.click_piece(found);
    }
}

bool play_to_end(RiriDoveGame& form, int timeout_ms)
{
    return play(
        form, [](RiriDoveGame& f) { drop_right_answer(f); }, timeout_ms);
}

bool play_to_end(DuruVevodudiGame& form, int timeout_ms)
{
    return play(
        form, [](DuruVevodudiGame& f) { click_right_answer(f); }, timeout_ms);
}

} // namespace sq::test
