#pragma once
// Tests that need a service the test script starts (the sound server with its source, the
// print queue, the X server). On a developer's machine without it such a test is skipped
// with its reason; under CI=true it fails, so that a CI run can never pass by skipping.

#include <QtTest>

namespace sq::test {

// True when the environment says CI=true.
bool running_in_ci();

} // namespace sq::test

#define SQ_REQUIRE_SERVICE(available, reason)                                                      \
    do {                                                                                           \
        if (!(available)) {                                                                        \
            if (sq::test::running_in_ci())                                                         \
                QFAIL(reason);                                                                     \
            QSKIP(reason);                                                                         \
        }                                                                                          \
    } while (false)
