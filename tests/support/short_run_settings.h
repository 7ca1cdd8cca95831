#pragma once
// The settings of the end-to-end runs that go through one short activity.

#include "core/settings.h"

namespace sq::test {

// question_count questions at level 1, positive numbers, the fastest airplane, voices on (a
// wrong answer is spoken and holds nothing up), logging on, short name entries.
Settings short_run_settings(int question_count);

} // namespace sq::test
