/*
 * Steps before answering, so the default first reading is 36000.25; 86400 wraps to 0.
 */
#include "support/racing_day_clock.h"

#include <cmath>

namespace sq::test {

double RacingDayClock::seconds_since_midnight() const
{
    constexpr double day = 86400;
    now_ = std::fmod(now_ + step_, day);
    return now_;
}

} // namespace sq::test
