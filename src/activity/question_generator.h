#pragma once
// Draws the questions of an activity, a game or a worksheet.

#include "activity/question.h"
#include "core/run_record.h"
#include "core/random_source.h"
#include "core/settings.h"

namespace sq {

inline constexpr Integer sign_positive = 0;          // "Positive Numbers"
inline constexpr Integer sign_negative = 1;          // "Negative Numbers"
inline constexpr Integer sign_positive_negative = 2; // "Positive / Negative"

struct QuestionOptions {
    Integer activity = 2;         // activity index 0..6
    Integer level_max_number = 5; // largest operand of "+" and "-"
    Integer level_max_factor = 3; // largest factor, divisor and quotient
    Integer sign_option = sign_positive;
    Integer focus_number = no_focus; // 0..15 is always the second operand; no_focus for none

    bool operator==(const QuestionOptions&) const = default;
};

// The options of an activity or a game: the run's activity and focus, the bounds of the user's
// level and the user's sign option. (A game has already set the focus to none when it loads.)
QuestionOptions question_options_for_run(const Settings& settings, const RunRecord& run);
// The options of a worksheet: the sheet's activity and focus, with the worksheet's own level
// and sign choice.
QuestionOptions question_options_for_worksheet(const RunRecord& sheet, int user_level,
                                               int sign_option);

// One generator lives as long as the window (or worksheet) that asks its questions, so that
// no question repeats the second-operand draw or the first operand of the one before.
class QuestionGenerator {
public:
    explicit QuestionGenerator(RandomSource& random);

    Question generate(const QuestionOptions& options);

    // The last accepted draw for the second operand, before any sign (a focus number leaves
    // it alone).
    Integer previous_second_draw() const { return previous_second_draw_; }
    // The first operand of the last draw, sign included, before any swap.
    Integer previous_first_operand() const { return previous_first_operand_; }

private:
    Operator next_operator(int activity);
    int with_sign(int value, int sign_option);
    bool focus_fits(const QuestionOptions& options, int activity) const;
    QuestionOptions usable(QuestionOptions options) const;

    RandomSource& random_;
    Integer previous_second_draw_ = 0;
    Integer previous_first_operand_ = 0;
    Operator last_operator_ = Operator::add;
};

} // namespace sq
