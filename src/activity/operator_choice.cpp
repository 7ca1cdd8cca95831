/*
 * Maps an activity to the operator of its next question, tossing a coin only where the activity
 * mixes operators.
 */
#include "activity/operator_choice.h"

namespace sq {

namespace {
bool is_odd(int coin)
{
    // Compared with 0 rather than 1, because an odd negative number leaves -1.
    return coin % 2 != 0;
}
} // namespace

std::optional<Operator> choose_operator(int activity, RandomSource& random)
{
    switch (activity) {
    case activity_multiplication_division:
        return is_odd(random.coin()) ? Operator::multiply : Operator::divide;
    case activity_multiplication:
        return Operator::multiply;
    case activity_addition:
        return Operator::add;
    case activity_division:
        return Operator::divide;
    case activity_subtraction:
        return Operator::subtract;
    case activity_addition_subtraction:
        return is_odd(random.coin()) ? Operator::add : Operator::subtract;
    case activity_mix_up: {
        static constexpr Operator by_remainder[4] = {Operator::multiply, Operator::add,
                                                     Operator::divide, Operator::subtract};
        // A coin of 6 leaves 2, which gives divide.
        return by_remainder[random.coin() % 4];
    }
    default:
        // Leaves the decision to the caller; the question generator keeps its previous operator.
        return std::nullopt;
    }
}

} // namespace sq
