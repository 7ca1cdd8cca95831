#pragma once
// The time of day, injected so that the countdown clock and the waits can be scripted.

#include <QDate>

namespace sq {

class DayClock {
public:
    virtual ~DayClock() = default;
    // Seconds since midnight, with a fractional part, like a stop watch that wraps at midnight.
    virtual double seconds_since_midnight() const = 0;
    virtual QDate today() const = 0;
};

class SystemDayClock final : public DayClock {
public:
    double seconds_since_midnight() const override;
    QDate today() const override;
};

// The clock the program reads.
DayClock& program_clock();

} // namespace sq
