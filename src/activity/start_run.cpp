/*
 * Resets the run's records and returns the count they were made for.
 */
#include "activity/start_run.h"

#include <algorithm>

namespace sq {

int start_run(ProgramState& state, int question_count, int hall_of_fame_type)
{
    // A count of 0 or -3 becomes 1.
    const int count = std::max(1, question_count);
    state.hall_of_fame_type = static_cast<Integer>(hall_of_fame_type);
    state.focus_number = no_focus;
    state.question_number = 0;
    state.reset_run_arrays(count);
    return count;
}

} // namespace sq
