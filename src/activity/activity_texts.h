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
// What a screen reader calls number-pad key index: "Key 1" .. "Key 0", "Minus key".
Text pad_key_name(int index);

} // namespace sq
