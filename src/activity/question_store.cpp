/*
 * Records a question's text by index and its operator's symbol in the program state.
 */
#include "activity/question_store.h"

namespace sq {

void store_question(ProgramState& state, const Question& question, const Text& text)
{
    store_question_at(state, state.question_number, question, text);
}

void store_question_at(ProgramState& state, int index, const Question& question,
                       const Text& text)
{
    state.current_operator = operator_symbol(question.op);
    // The operator is already set here, even for index -1.
    if (index < 0)
        return;
    // Index 5 in a list of 3 makes it 6 long.
    if (index >= state.question_texts.size())
        state.question_texts.resize(index + 1);
    state.question_texts[index] = text;
}

} // namespace sq
