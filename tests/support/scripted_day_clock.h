#pragma once
// A time of day that hands out prepared readings, one per question, for tests of waits and
// clocks; past the last one it keeps giving the last.

#include "core/day_clock.h"

#include <cstddef>
#include <vector>

namespace sq::test {

class ScriptedDayClock final : public DayClock {
public:
    explicit ScriptedDayClock(std::vector<double> readings, QDate day = QDate(2026, 12, 13));

    double seconds_since_midnight() const override;
    QDate today() const override { return day_; }

    std::size_t readings_taken() const { return next_; }

private:
    std::vector<double> readings_;
    QDate day_;
    mutable std::size_t next_ = 0;
};

} // namespace sq::test
