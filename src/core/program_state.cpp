/*
 * Sizes three parallel per-question lists to question_count + 1 slots and discards what they held
 * before.
 */
#include "core/program_state.h"

namespace sq {

void ProgramState::reset_run_arrays(int question_count)
{
    const int size = qMax(0, question_count) + 1;
    question_texts = QStringList(size);
    answered_correctly = QVector<Flag>(size, flag_false);
    hint_given = QVector<Flag>(size, flag_false);
}

} // namespace sq
