/*
 * Puts a run's records back to their starting state and settles how many questions it asks.
 */
#include "activity/start_run.h"

#include <algorithm>

namespace sq {

int start_run(RunRecord& run, int question_count, int hall_of_fame_type)
{
    // A count of 0 or -3 becomes 1.
    const int count = std::max(1, question_count);
    run.hall_of_fame_type = static_cast<Integer>(hall_of_fame_type);
    run.focus_number = no_focus;
    run.question_number = 0;
    run.reset_run_arrays(count);
    return count;
}

} // namespace sq
