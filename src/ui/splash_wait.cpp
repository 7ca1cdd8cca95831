/*
 * Polls the clock, handing control to pause_step between readings.
 */
#include "ui/splash_wait.h"

#include "core/day_clock.h"

#include <cmath>

namespace sq {

bool splash_wait_over(double start_seconds, double now_seconds)
{
    // From 86399.5 to 0.2 the distance is 86399.3, far over the limit.
    return std::abs(now_seconds - start_seconds) >= splash_seconds;
}

int wait_for_splash(const DayClock& clock, const std::function<void()>& pause_step)
{
    return wait_for_splash(clock, clock.seconds_since_midnight(), pause_step);
}

int wait_for_splash(const DayClock& clock, double start, const std::function<void()>& pause_step)
{
    int steps = 0;
    // Tested before the first pause, so an overdue start takes no steps.
    while (!splash_wait_over(start, clock.seconds_since_midnight())) {
        pause_step();
        ++steps;
    }
    return steps;
}

} // namespace sq
