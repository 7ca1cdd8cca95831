#pragma once
// Times the tests wait. A wait for a condition ends as soon as it holds, so its limit can be
// generous; under the sanitizers everything runs a few times slower, and the limits and the
// few waits that must let time pass grow with it (SKYQUILL_TIME_FACTOR, tests/CMakeLists.txt).

namespace sq::test {

#ifdef SKYQUILL_TIME_FACTOR
inline constexpr int time_factor = SKYQUILL_TIME_FACTOR;
#else
inline constexpr int time_factor = 1;
#endif

// A time in milliseconds, stretched for the build the test runs in.
constexpr int scaled_ms(int ms)
{
    return ms * time_factor;
}

} // namespace sq::test
