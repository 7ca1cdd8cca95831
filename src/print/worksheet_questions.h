#pragma once
// The questions of one worksheet, drawn by the program's one question generator with the
// worksheet's own choices. Every sheet starts its generator afresh, so nothing of an earlier
// sheet or run decides what this one may repeat.

#include "core/run_record.h"
#include "core/random_source.h"
#include "print/worksheet_choices.h"

namespace sq {

// The fewest and most questions a sheet holds.
inline constexpr int fewest_worksheet_questions = 5;
inline constexpr int most_worksheet_questions = 50;

// The sheet's size from the chosen count, kept within fewest..most.
int worksheet_question_count(int paper_question_count);

// Fills question_texts(0..count - 1) of sheet with a sheet at the chosen level, number of
// questions and sign for the sheet's activity and focus number, and leaves the last
// question's operator as the sheet's current operator.
void generate_printer_questions(RunRecord& sheet, const WorksheetChoices& choices,
                                RandomSource& random = program_random());

} // namespace sq
