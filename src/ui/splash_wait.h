#pragma once
// How long the title picture stays up at start-up.

#include <functional>

namespace sq {

class DayClock;

inline constexpr double splash_seconds = 1.4;

// True once the seconds-since-midnight reading has moved splash_seconds away from start;
// a reading that wrapped past midnight to a small number ends the wait at once.
bool splash_wait_over(double start_seconds, double now_seconds);

// Takes pause_step (a short sleep that keeps the picture painted) until the wait is over,
// counted from the clock's first reading, or from start_seconds when the picture came up
// earlier. Returns the number of steps taken.
int wait_for_splash(const DayClock& clock, const std::function<void()>& pause_step);
int wait_for_splash(const DayClock& clock, double start_seconds,
                    const std::function<void()>& pause_step);

} // namespace sq
