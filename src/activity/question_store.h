#pragma once
// Keeps a drawn question in the run's records.

#include "activity/question.h"
#include "core/run_record.h"

namespace sq {

// Puts text at question_texts[question_number] and makes the question's operator the current
// operator.
void store_question(RunRecord& run, const Question& question, const Text& text);
// The same at a given index (worksheets number their questions from 0 themselves). The list
// grows when the index lies beyond it; a negative index stores no text.
void store_question_at(RunRecord& run, int index, const Question& question, const Text& text);

} // namespace sq
