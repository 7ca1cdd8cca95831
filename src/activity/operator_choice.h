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

// The operator picture a window shows between the operands, picked from its four hidden
// operator pictures.
template <typename Picture>
const Picture& pick_operator_picture(Operator op, const Picture& add, const Picture& minus,
                                     const Picture& times, const Picture& divide)
{
    switch (op) {
    case Operator::add:
        return add;
    case Operator::subtract:
        return minus;
    case Operator::multiply:
        return times;
    case Operator::divide:
        return divide;
    }
    return add;
}

} // namespace sq
