#pragma once
// The games' windows as the accessibility bus reads them, for the end-to-end tests: the
// progress, the number pieces by the characters they show, the answer built so far.

#include "support/accessible_controls.h"

#include <QChar>
#include <QString>

namespace sq::test {

// "Question 2 of 5".
bool shows_game_progress(const Controls& r, int question, int count);

// A character of an answer as a screen reader says it: "7", "minus".
QString spoken_character(QChar c);
// A number piece showing c: "Number 7".
QString piece_name(QChar c);
// The answer built so far as a screen reader reads it: "Answer so far: 1 2".
QString built_name(const QString& built);
bool shows_built_answer(const Controls& r);

// The piece of the answer has been taken: the answer built so far shows it, or it was the
// last of question (of count) and the next question, or the end of the game, has come.
bool pick_taken(const Controls& r, const QString& built, bool last_of_question, int question,
                int count);

} // namespace sq::test
