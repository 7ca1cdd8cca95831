#pragma once
// Which operator an activity asks next.

#include "activity/question.h"
#include "core/random_source.h"

#include <optional>

namespace sq {

// Activity indexes of the seven arithmetic activities; the games reuse them for their
// operation.
inline constexpr int activity_multiplication_division = 0;
inline constexpr int activity_multiplication = 1;
inline constexpr int activity_addition = 2;
inline constexpr int activity_division = 3;
inline constexpr int activity_subtraction = 4;
inline constexpr int activity_addition_subtraction = 5;
inline constexpr int activity_mix_up = 6;

// The operator of the next question of activity 0..6. The mixed activities toss one coin:
// Multiplication / Division odd "*", even "/"; Addition / Subtraction odd "+", even "-";
// Mix-Up by the coin modulo 4: "*", "+", "/", "-". The single-operator activities draw
// nothing. Any other activity has no operator and draws nothing.
std::optional<Operator> choose_operator(int activity, RandomSource& random);

// Whether activity 0..6 can ever ask a question with this operator.
bool activity_uses_operator(int activity, Operator op);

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
