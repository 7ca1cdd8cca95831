#pragma once

#include "core/day_clock.h"
#include "core/value_types.h"

namespace sq {

// Waits the given time without handling any event: timers and input wait until it returns.
// The wait is measured on the time of day and ends early when that wraps at midnight.
void pause_seconds(Single seconds, DayClock& clock = program_clock());

} // namespace sq
