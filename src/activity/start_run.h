#pragma once
// The first step of every run, activity or game: the run's records start empty.

#include "core/run_record.h"

namespace sq {

// Which hall of fame a run may enter (RunRecord::hall_of_fame_type).
inline constexpr int activity_hall = 0;
inline constexpr int riri_dove_hall = 1;
inline constexpr int duru_vevodudi_hall = 2;

// Sets the run's hall of fame, clears the focus number and the question count, and
// re-creates the per-question arrays for question_count questions (at least one).
// Returns the number of questions the run asks.
int start_run(RunRecord& run, int question_count, int hall_of_fame_type);

} // namespace sq
