#pragma once
// Plays the game windows in tests as a student would who knows every answer: right drops in
// Riri Dove, right clicks in Duru Vevodudi, question after question.

#include "support/test_times.h"

#include <QChar>
#include <QPoint>

namespace sq {
class DuruVevodudiGame;
class GameForm;
class RiriDoveGame;
} // namespace sq

namespace sq::test {

// A free place of the number row that shows c; -1 when there is none.
int free_place_showing(const RiriDoveGame& form, QChar c);
// The middle of a number piece, and of the gap between the rows, in the window.
QPoint place_centre(const RiriDoveGame& form, int place);
QPoint gap_point(const RiriDoveGame& form);

// Drags the current answer piece with the mouse (press, moves through the gap, release) to
// the given place.
void mouse_drag_to_place(RiriDoveGame& form, int place);

// Gives every remaining character of the question on show, by the windows' own steps.
void drop_right_answer(RiriDoveGame& form);
void click_right_answer(DuruVevodudiGame& form);

// Answers every question until the run ends; false when it did not end in time.
bool play_to_end(RiriDoveGame& form, int timeout_ms = scaled_ms(30000));
bool play_to_end(DuruVevodudiGame& form, int timeout_ms = scaled_ms(30000));

} // namespace sq::test
