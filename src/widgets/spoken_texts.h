#pragma once
// The words a screen reader speaks for what the screen shows as signs, pictures or rows of
// numbers. They are the program's own texts and go through the translation like any other.

#include "core/arithmetic_operator.h"

#include <QString>

namespace sq {

// "plus", "minus", "times", "divided by".
QString spoken_operator(Operator op);
// "7 plus 5 equals", "-3 times -4 equals".
QString spoken_question(int first, Operator op, int second);
// "7 plus 5 equals 12".
QString spoken_sum(int first, Operator op, int second, int result);
// A character of an answer: a digit as it is, "minus" for the minus sign.
QString spoken_character(const QString& character);
// The activity or game of index 0..8 by its name: "Addition", "Multiplication / Division",
// "Riri Dove"; empty for any other index.
QString spoken_activity(int index);
// A text shown on several lines or between blanks, as one line: "Question 3 of 10".
QString one_line(const QString& text);

} // namespace sq
