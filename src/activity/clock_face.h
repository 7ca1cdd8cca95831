#pragma once
// What the countdown clock draws on: three digit places, 0 units, 1 tens, 2 hundreds. Any
// window that shows a clock hands one of these to start_clock and tick_clock.

namespace sq {

inline constexpr int clock_digit_places = 3;

class ClockFace {
public:
    virtual ~ClockFace() = default;
    // Place 0..2 takes the picture of digit 0..9.
    virtual void show_digit(int place, int digit) = 0;
};

} // namespace sq
