#include "support/scripted_random.h"

#include <QtTest>
#include <stdexcept>

namespace sq::test {

ScriptedRandom& ScriptedRandom::then_uniform(double x)
{
    script_.push_back(x);
    return *this;
}

ScriptedRandom& ScriptedRandom::then_draw(int value, int n)
{
    // The middle of the value's slice of [0, 1), safe from rounding at either edge.
    return then_uniform((value + 0.5) / n);
}

ScriptedRandom& ScriptedRandom::then_coin(int value)
{
    return then_draw(value, 10000);
}

double ScriptedRandom::next_uniform()
{
    if (script_.empty()) {
        QTest::qFail("ScriptedRandom: a draw was asked for beyond the script", __FILE__, __LINE__);
        // Unwinds out of the code under test, which might otherwise draw for ever.
        throw std::runtime_error("random script exhausted");
    }
    const double x = script_.front();
    script_.pop_front();
    return x;
}

} // namespace sq::test
