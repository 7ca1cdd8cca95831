#pragma once
// The questions of one worksheet, drawn by the program's one question generator with the
// worksheet's own choices. Every sheet starts its generator afresh, so nothing of an earlier
// sheet or run decides what this one may repeat.

#include "core/program_state.h"
#include "core/random_source.h"
#include "print/worksheet_choices.h"

namespace sq {

// The fewest and most questions a sheet holds.
inline constexpr int fewest_worksheet_questions = 5;
inline constexpr int most_worksheet_questions = 50;

// The sheet's size from the chosen count, kept within fewest..most.
int worksheet_question_count(int paper_question_count);

// Fills question_texts(0..count - 1) of state with a sheet at the chosen level, number of
// questions and sign for the state's current activity and focus number (which the launcher
// and the worksheet action set from the same choices), and leaves the last question's
// operator as the current operator.
void generate_printer_questions(ProgramState& state, const WorksheetChoices& choices,
                                RandomSource& random = program_random());

} // namespace sq
