/*
 * Hands out the next prepared reading at each question and counts the questions in next_; with no
 * readings it gives 0 and counts nothing.
 */
#include "support/scripted_day_clock.h"

#include <algorithm>

namespace sq::test {

ScriptedDayClock::ScriptedDayClock(std::vector<double> readings, QDate day)
    : readings_(std::move(readings))
    , day_(day)
{
}

double ScriptedDayClock::seconds_since_midnight() const
{
    if (readings_.empty())
        return 0;
    const double value = readings_[std::min(next_, readings_.size() - 1)];
    ++next_;
    return value;
}

} // namespace sq::test
