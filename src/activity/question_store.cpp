/*
 * Writes a drawn question into a run's records: its operator symbol and its text.
 */
#include "activity/question_store.h"

namespace sq {

void store_question(RunRecord& run, const Question& question, const Text& text)
{
    store_question_at(run, run.question_number, question, text);
}

void store_question_at(RunRecord& run, int index, const Question& question, const Text& text)
{
    // Set before the index check, so a negative index still changes the current operator.
    run.current_operator = operator_symbol(question.op);
    if (index < 0)
        return;
    // Index 5 in a list of 3 grows it to 6.
    if (index >= run.question_texts.size())
        run.question_texts.resize(index + 1);
    run.question_texts[index] = text;
}

} // namespace sq
