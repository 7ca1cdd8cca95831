/*
 * Sets up the record of a run. activity_run leaves the question arrays empty; reset_run_arrays
 * sizes them.
 */
#include "core/run_record.h"

#include "core/activity_catalogue.h"

namespace sq {

void RunRecord::reset_run_arrays(int question_count)
{
    // A count of 10 gives 11 slots; a negative count still gives one.
    const int size = qMax(0, question_count) + 1;
    question_texts = QStringList(size);
    answered_correctly = QVector<Flag>(size, flag_false);
    hint_given = QVector<Flag>(size, flag_false);
}

RunRecord activity_run(int index)
{
    RunRecord run;
    run.current_activity = static_cast<Integer>(index);
    run.is_game_run = to_flag(is_game(index));
    run.activity_title = activity_title_for(index);
    return run;
}

} // namespace sq
