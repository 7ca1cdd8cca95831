#pragma once
// How long the title picture stays up at start-up.

#include <functional>

namespace sq {

class DayClock;

inline constexpr double splash_seconds = 1.4;

// True once the seconds-since-midnight reading has moved splash_seconds away from start;
// a reading that wrapped past midnight to a small number ends the wait at once.
bool splash_wait_over(double start_seconds, double now_seconds);

// Takes pause_step (a short sleep that keeps the picture painted) until the wait is over.
// Returns the number of steps taken.
int wait_for_splash(const DayClock& clock, const std::function<void()>& pause_step);

} // namespace sq
