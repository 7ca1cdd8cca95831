#pragma once
// Numbers as the program writes them in running text and captions.

#include "core/value_types.h"

namespace sq {

// A number in the place of a signed one: a blank before 0 and above (" 3"), the minus sign
// before a negative one ("-3").
Text number_text(int value);
// "# of Questions: 25": the number of questions under its bar.
Text question_count_text(int count);
// "0 - 25": the operands of a level, up to largest.
Text number_range_text(int largest);

} // namespace sq
