#pragma once
// The program's source of chance, injected wherever draws are made so that tests can
// script them.

#include <cstdint>
#include <random>

namespace sq {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A uniform number x with 0 <= x < 1.
    virtual double next_uniform() = 0;

    // A draw from 0..n-1: the whole part of x times n.
    int draw(int n);
    // A draw from 0..9999, taken as odd or even by the callers.
    int coin();
};

// The real source: a Mersenne twister seeded once at start-up.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint32_t seed = 0);
    void seed(std::uint32_t seed);
    double next_uniform() override;

private:
    std::mt19937_64 engine_;
};

// The one source the program draws from.
SeededRandom& program_random();

} // namespace sq
