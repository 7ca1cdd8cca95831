#include "core/random_source.h"

namespace sq {

int RandomSource::draw(int n)
{
    if (n <= 0)
        return 0;
    const int value = static_cast<int>(next_uniform() * n);
    return value < n ? value : n - 1; // guards a source that hands out 1.0
}

int RandomSource::coin()
{
    return draw(10000);
}

SeededRandom::SeededRandom(std::uint32_t seed_value)
    : engine_(seed_value)
{
}

void SeededRandom::seed(std::uint32_t seed_value)
{
    engine_.seed(seed_value);
}

double SeededRandom::next_uniform()
{
    // 53 random bits make a double in [0, 1) that never rounds up to 1.
    return static_cast<double>(engine_() >> 11) * (1.0 / 9007199254740992.0);
}

SeededRandom& program_random()
{
    static SeededRandom source;
    return source;
}

} // namespace sq
