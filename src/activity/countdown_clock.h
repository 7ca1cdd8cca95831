#pragma once
// The countdown clock of every run: 999 at the start, one second off per counted tick, never
// below 000. The time left when the run ends is its score for the hall of fame.

#include "activity/clock_face.h"
#include "core/run_record.h"

#include <array>

namespace sq {

class DayClock;

inline constexpr Integer clock_start_seconds = 1000;

// Which digit places a tick changed; only those are redrawn.
struct ClockChanges {
    std::array<bool, clock_digit_places> place{};
    bool any() const { return place[0] || place[1] || place[2]; }
    bool operator==(const ClockChanges&) const = default;
};

// The counting rule on the clock members of a run's record, with the time of day given.
class CountdownClock {
public:
    explicit CountdownClock(RunRecord& run)
        : run_(run)
    {
    }

    // Back to 1000 with nothing shown counted, then the first tick, which always counts so
    // that the clock shows 999 at once, even in the first second after midnight.
    ClockChanges start(double seconds_since_midnight);

    // One timer tick. Counts only when the whole second differs from the last counted one
    // (so the wrap at midnight counts too) and the clock is not yet at 0.
    ClockChanges tick(double seconds_since_midnight);

private:
    ClockChanges count(Single whole_second);

    RunRecord& run_;
};

// The clock procedures that the activity and game windows call: start_clock in the layout
// step before the first question, tick_clock from the window's one-second clock_timer. Both
// work on the clock of the window's run and redraw only the changed places of face.
void start_clock(RunRecord& run, ClockFace& face, DayClock& day_clock);
void tick_clock(RunRecord& run, ClockFace& face, DayClock& day_clock);
// The same with the program's own time of day.
void start_clock(RunRecord& run, ClockFace& face);
void tick_clock(RunRecord& run, ClockFace& face);

} // namespace sq
