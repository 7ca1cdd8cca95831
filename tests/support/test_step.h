#pragma once
// Steps of an end-to-end test written as functions of their own: a step that fails ends the
// test where it failed, instead of running on against a program in the wrong state.

#include <QtTest>

#define STEP(call)                                                                                 \
    do {                                                                                           \
        call;                                                                                      \
        if (QTest::currentTestFailed())                                                            \
            return;                                                                                \
    } while (false)
