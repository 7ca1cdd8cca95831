#include "audio/pause_seconds.h"

#include <QThread>
#include <algorithm>
#include <cmath>

namespace sq {

namespace {

// Short sleeps, so that a jump of the clock (midnight) is seen soon.
constexpr double longest_sleep_seconds = 0.05;

} // namespace

void pause_seconds(Single seconds, DayClock& clock)
{
    if (!(seconds > 0))
        return;
    const double start = clock.seconds_since_midnight();
    for (;;) {
        const double elapsed = std::abs(clock.seconds_since_midnight() - start);
        if (elapsed >= seconds)
            return;
        const double sleep = std::min(double(seconds) - elapsed, longest_sleep_seconds);
        QThread::usleep(static_cast<unsigned long>(std::ceil(sleep * 1e6)));
    }
}

} // namespace sq
