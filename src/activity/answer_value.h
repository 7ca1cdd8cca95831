#pragma once
// How the student's typed answer is read.

#include <QString>

namespace sq {

// The number at the start of the answer: an optional "+" or "-" followed by digits; reading
// stops at the first other character, and a text that does not start with such a number
// counts as 0 ("5-" is 5, "-" is 0, "007" is 7). The value is wide, so that a long answer
// such as "99999" stays the number it says and never wraps round into a right one.
qint64 answer_value(const QString& text);

// True when the box holds nothing but blanks (or nothing at all).
bool is_blank_answer(const QString& text);

// True when the answer's value is the result.
bool is_right_answer(const QString& text, int correct_answer);

} // namespace sq
