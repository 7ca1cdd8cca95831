/*
 * Counts a run's clock down one second at a time and redraws only the digits that changed. The
 * count, the last second seen and the digits on show live in the run record, so the CountdownClock
 * made for each call can be temporary. start_clock must come before tick_clock, which may be
 * called more often than once a second.
 */
#include "activity/countdown_clock.h"

#include "core/day_clock.h"

#include <cmath>

namespace sq {

namespace {

Single whole_second(double seconds_since_midnight)
{
    return static_cast<Single>(std::floor(seconds_since_midnight));
}

void redraw(ClockFace& face, const ClockChanges& changes, const RunRecord& run)
{
    for (int place = 0; place < clock_digit_places; ++place) {
        if (changes.place[place])
            face.show_digit(place, run.clock_digits[place]);
    }
}

} // namespace

ClockChanges CountdownClock::start(double seconds_since_midnight)
{
    run_.clock_seconds = clock_start_seconds;
    run_.clock_last_second = 0;
    // Must match what the face shows now: a digit that is 0 after the first count is not marked as
    // changed, so it is not redrawn.
    run_.clock_shown_digits = {0, 0, 0};
    return count(whole_second(seconds_since_midnight));
}

ClockChanges CountdownClock::tick(double seconds_since_midnight)
{
    if (run_.clock_seconds <= 0)
        return {};
    const Single now = whole_second(seconds_since_midnight);
    // Both values are whole, so this means the same second. The absolute difference keeps the
    // clock running over midnight, when now drops from 86399 to 0.
    if (std::fabs(now - run_.clock_last_second) < 1)
        return {};
    return count(now);
}

ClockChanges CountdownClock::count(Single whole_second)
{
    run_.clock_last_second = whole_second;
    // One second comes off however far the time has moved; start also passes here, so the first
    // number shown is clock_start_seconds - 1.
    run_.clock_seconds = static_cast<Integer>(run_.clock_seconds - 1);
    const int seconds = run_.clock_seconds;
    // Units first: 299 becomes {9, 9, 2}, and the step to 298 then marks only place 0.
    run_.clock_digits = {static_cast<Integer>(seconds % 10),
                         static_cast<Integer>(seconds / 10 % 10),
                         static_cast<Integer>(seconds / 100 % 10)};
    ClockChanges changes;
    for (int place = 0; place < clock_digit_places; ++place) {
        changes.place[place] = run_.clock_digits[place] != run_.clock_shown_digits[place];
        run_.clock_shown_digits[place] = run_.clock_digits[place];
    }
    return changes;
}

void start_clock(RunRecord& run, ClockFace& face, DayClock& day_clock)
{
    const ClockChanges changes = CountdownClock(run).start(day_clock.seconds_since_midnight());
    redraw(face, changes, run);
}

void tick_clock(RunRecord& run, ClockFace& face, DayClock& day_clock)
{
    const ClockChanges changes = CountdownClock(run).tick(day_clock.seconds_since_midnight());
    redraw(face, changes, run);
}

void start_clock(RunRecord& run, ClockFace& face)
{
    start_clock(run, face, program_clock());
}

void tick_clock(RunRecord& run, ClockFace& face)
{
    tick_clock(run, face, program_clock());
}

} // namespace sq
