/*
 * Reads the system's local time and date through one shared clock object.
 */
#include "core/day_clock.h"

#include <QTime>

namespace sq {

double SystemDayClock::seconds_since_midnight() const
{
    // 1500 milliseconds become 1.5 seconds.
    return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
}

QDate SystemDayClock::today() const
{
    return QDate::currentDate();
}

DayClock& program_clock()
{
    static SystemDayClock clock;
    return clock;
}

} // namespace sq
