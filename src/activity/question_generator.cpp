#include "activity/question_generator.h"

#include "activity/operator_choice.h"
#include "core/user_level.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace sq {

namespace {

// With fewer than two possible operands a question could never differ from the one before,
// and above these bounds a result would no longer fit four digits and a sign.
constexpr int lowest_max_number = 1;
constexpr int highest_max_number = 4999;
constexpr int lowest_max_factor = 2;
constexpr int highest_max_factor = 99;

bool is_add_or_subtract(Operator op)
{
    return op == Operator::add || op == Operator::subtract;
}

int operand_range(Operator op, const QuestionOptions& options)
{
    return (is_add_or_subtract(op) ? options.level_max_number : options.level_max_factor) + 1;
}

int result_of(int first, Operator op, int second)
{
    switch (op) {
    case Operator::add:
        return first + second;
    case Operator::subtract:
        return first - second;
    case Operator::multiply:
        return first * second;
    case Operator::divide:
        return first / second; // the first operand is always a multiple of the second
    }
    return 0;
}

} // namespace

namespace {

// A level outside 1..7 gives bounds of 0, which the generator takes as the lowest it knows.
LevelBounds bounds_of(int user_level)
{
    return level_bounds(user_level).value_or(LevelBounds{0, 0});
}

} // namespace

QuestionOptions question_options_for_run(const Settings& settings, const RunRecord& run)
{
    const LevelBounds bounds = bounds_of(settings.user_level);
    return {run.current_activity, bounds.max_number, bounds.max_factor, settings.sign_option,
            run.focus_number};
}

QuestionOptions question_options_for_worksheet(const RunRecord& sheet, int user_level,
                                               int sign_option)
{
    const LevelBounds bounds = bounds_of(user_level);
    return {sheet.current_activity, bounds.max_number, bounds.max_factor,
            static_cast<Integer>(sign_option), sheet.focus_number};
}

QuestionGenerator::QuestionGenerator(RandomSource& random)
    : random_(random)
{
}

Operator QuestionGenerator::next_operator(int activity)
{
    // Outside the seven activities there is no new operator; the previous one stays, as the
    // shared current operator would.
    last_operator_ = choose_operator(activity, random_).value_or(last_operator_);
    return last_operator_;
}

int QuestionGenerator::with_sign(int value, int sign_option)
{
    if (sign_option == sign_negative)
        return -value;
    if (sign_option == sign_positive_negative && random_.coin() % 2 != 0)
        return -value;
    return value;
}

bool QuestionGenerator::focus_fits(const QuestionOptions& options, int activity) const
{
    // A focus number must leave at least one operator of the activity able to make a
    // question; otherwise every draw would be abandoned for ever. Dividing by a focus of 0
    // never works, and a positive subtraction needs two first operands at least as large as
    // the focus to avoid repeating the previous one.
    const auto works_with = [&](Operator op) {
        if (op == Operator::divide)
            return options.focus_number != 0;
        if (op == Operator::subtract && options.sign_option == sign_positive)
            return options.focus_number < options.level_max_number;
        return true;
    };
    return std::any_of(std::begin(all_operators), std::end(all_operators), [&](Operator op) {
        const bool possible = is_arithmetic_activity(activity)
            ? activity_uses_operator(activity, op)
            : op == last_operator_;
        return possible && works_with(op);
    });
}

QuestionOptions QuestionGenerator::usable(QuestionOptions options) const
{
    options.level_max_number = static_cast<Integer>(
        std::clamp<int>(options.level_max_number, lowest_max_number, highest_max_number));
    options.level_max_factor = static_cast<Integer>(
        std::clamp<int>(options.level_max_factor, lowest_max_factor, highest_max_factor));
    // A sign option the program does not know means positive numbers.
    if (options.sign_option < sign_positive || options.sign_option > sign_positive_negative)
        options.sign_option = sign_positive;
    // Focus numbers are 0..15; anything else, or a focus with which the activity cannot make
    // a question (0 in the Division activity), counts as no focus.
    if (options.focus_number < 0 || options.focus_number >= no_focus
        || !focus_fits(options, options.activity))
        options.focus_number = no_focus;
    return options;
}

Question QuestionGenerator::generate(const QuestionOptions& requested)
{
    const QuestionOptions options = usable(requested);
    const bool has_focus = options.focus_number != no_focus;

    for (;;) {
        // Every new attempt chooses the operator again, so a mixed activity may change it.
        const Operator op = next_operator(options.activity);
        const int range = operand_range(op, options);

        int second = options.focus_number;
        if (!has_focus) {
            const int draw = random_.draw(range);
            if (draw == previous_second_draw_)
                continue;
            previous_second_draw_ = static_cast<Integer>(draw);
            second = draw;
        }
        if (op == Operator::divide && second == 0)
            continue;

        // The first operand is drawn until it differs from the previous one, sign included;
        // the second operand takes its sign once, on the first pass, and keeps it.
        int first = 0;
        bool first_pass = true;
        do {
            first = op == Operator::divide
                ? std::abs(second) * (random_.draw(options.level_max_factor) + 1)
                : random_.draw(range);
            first = with_sign(first, options.sign_option);
            if (first_pass) {
                second = with_sign(second, options.sign_option);
                first_pass = false;
            }
        } while (first == previous_first_operand_);
        previous_first_operand_ = static_cast<Integer>(first);

        // With positive numbers a subtraction never goes below zero: the larger number comes
        // first, or, when the second operand is the fixed focus, the question is drawn anew.
        if (op == Operator::subtract && options.sign_option == sign_positive && second > first) {
            if (has_focus)
                continue;
            std::swap(first, second);
        }

        return Question{static_cast<Integer>(first), static_cast<Integer>(second), op,
                        static_cast<Integer>(result_of(first, op, second))};
    }
}

} // namespace sq
