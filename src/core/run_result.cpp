/*
 * Copies a run's record into a self-contained result and derives the score and display texts from
 * it. finished_run fixes the question count first, and the counting, scoring and marking functions
 * then work from the copied arrays alone.
 */
#include "core/run_result.h"

#include <algorithm>

namespace sq {

int RunResult::correct_count() const
{
    return static_cast<int>(questions_answered(true).size());
}

QList<int> RunResult::questions_answered(bool correct) const
{
    QList<int> indices;
    // An index without a mark counts as not correct.
    for (int i = 0; i < question_count; ++i)
        if (answered_correctly.value(i, false) == correct)
            indices << i;
    return indices;
}

RunResult finished_run(const RunRecord& record, const Text& student_name, const Settings& settings)
{
    RunResult run;
    // The arrays hold one slot more than the run has questions.
    const int slot_count = static_cast<int>(record.question_texts.size()) - 1;
    // With 11 slots, a setting of 20 gives 10 questions and a setting of 0 gives 1; arrays that
    // were never sized give 0, whatever the setting.
    run.question_count =
        std::clamp<int>(std::max<int>(1, settings.question_count), 0, std::max(0, slot_count));
    for (int i = 0; i < run.question_count; ++i) {
        run.question_texts << record.question_texts.value(i);
        run.answered_correctly << is_set(record.answered_correctly.value(i, flag_false));
        run.hint_given << is_set(record.hint_given.value(i, flag_false));
    }
    run.student_name = student_name;
    run.user_level = settings.user_level;
    run.activity_title = record.activity_title;
    run.game_caption = record.game_caption;
    run.is_game_run = is_set(record.is_game_run);
    run.clock_seconds = record.clock_seconds;
    run.hall_of_fame_type = record.hall_of_fame_type;
    return run;
}

// Adding half the divisor before the truncating division rounds halves up: 23 of 40 gives (4600 +
// 40) / 80 = 58.
int score_percent(int correct, int question_count)
{
    if (question_count <= 0)
        return 0;
    // Whole numbers only: a floating-point percentage such as 57.49999 for 23 of 40 would
    // round the wrong way.
    return (200 * correct + question_count) / (2 * question_count);
}

int score_percent(const RunResult& run)
{
    return score_percent(run.correct_count(), run.question_count);
}

QString marked_question(const RunResult& run, int index)
{
    // An index out of range yields an empty text without a star.
    const QString text = run.question_texts.value(index);
    return run.hint_given.value(index, false) ? text + QLatin1Char('*') : text;
}

QString str_number(int value)
{
    return value < 0 ? QString::number(value) : QLatin1Char(' ') + QString::number(value);
}

} // namespace sq
