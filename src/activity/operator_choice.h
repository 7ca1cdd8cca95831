#pragma once
// Which operator an activity asks next.

#include "activity/question.h"
#include "core/activity_catalogue.h"
#include "core/random_source.h"

#include <optional>

namespace sq {

// The operator of the next question of activity 0..6. The mixed activities toss one coin:
// Multiplication / Division odd "*", even "/"; Addition / Subtraction odd "+", even "-";
// Mix-Up by the coin modulo 4: "*", "+", "/", "-". The single-operator activities draw
// nothing. Any other activity has no operator and draws nothing.
std::optional<Operator> choose_operator(int activity, RandomSource& random);

} // namespace sq
