#pragma once
// A random source that hands out a script of uniform numbers, so that a test can name every
// draw a procedure makes. Running out of script fails the test instead of going on quietly.

#include "core/random_source.h"

#include <deque>

namespace sq::test {

class ScriptedRandom final : public RandomSource {
public:
    // The next uniform number.
    ScriptedRandom& then_uniform(double x);
    // The uniform number that makes a draw from 0..n-1 give value.
    ScriptedRandom& then_draw(int value, int n);
    // The uniform number that makes a coin give value 0..9999.
    ScriptedRandom& then_coin(int value);
    ScriptedRandom& then_odd_coin() { return then_coin(1); }
    ScriptedRandom& then_even_coin() { return then_coin(2); }

    int remaining() const { return static_cast<int>(script_.size()); }
    double next_uniform() override;

private:
    std::deque<double> script_;
};

} // namespace sq::test
