#pragma once
// The texts of the activity window that are made from the run's values.

#include "core/value_types.h"

namespace sq {

// "Skyquill - Addition" for the title "- Addition".
Text activity_window_caption(const Text& activity_title);
// " Addition " for the title "- Addition": the title without its leading "- ", between
// blanks.
Text activity_label_text(const Text& activity_title);
// "Level 3".
Text level_caption_text(int user_level);
// "Question", the line break, then "3 of 10": questions answered so far of all.
Text progress_text(int answered, int question_count, const Text& line_break);
// What the progress is called for a screen reader: "3 of 10 answered" (the figure shown
// counts the answers, not the question on show).
Text progress_reading(int answered, int question_count);

// What was last said of the student's answer, when the question is said.
enum class AnswerHeard { nothing, right, wrong, wrong_again };
// The question on show as a screen reader says it, with its number, after what is said of
// the last answer: "Question 2 of 10: 7 plus 5 equals", "Right. Question 2 of 10: ...",
// "Not right, try again. ...", "Still not right, try again. ..." (a second wrong answer in a
// row is said differently, a third as the first).
Text question_reading(AnswerHeard heard, int question_index, int question_count,
                      const Text& spoken_question);

// What a screen reader calls number-pad key index: "Key 1" .. "Key 0", "Minus key".
Text pad_key_name(int index);

} // namespace sq
