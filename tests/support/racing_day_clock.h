#pragma once
// A time of day that runs on by a fixed step at every reading, so that waits measured on it
// (the faces' shaking) pass at once and a clock counts; it wraps at midnight like the real one.

#include "core/day_clock.h"

namespace sq::test {

class RacingDayClock final : public DayClock {
public:
    explicit RacingDayClock(double start = 36000, double step = 0.25)
        : now_(start)
        , step_(step)
    {
    }

    double seconds_since_midnight() const override;
    QDate today() const override { return QDate(2026, 12, 13); }

private:
    mutable double now_;
    double step_;
};

} // namespace sq::test
