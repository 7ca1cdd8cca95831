/*
 * Builds run results from lists of questions, without playing a game.
 */
#include "support/finished_runs.h"

namespace sq::test {

RunResult run_of(const QList<AskedQuestion>& questions, const QString& activity_title)
{
    RunResult run;
    run.question_count = static_cast<int>(questions.size());
    // The three lists grow together, so one index means the same question in each.
    for (const AskedQuestion& q : questions) {
        run.question_texts << q.text;
        run.answered_correctly << q.right;
        run.hint_given << q.hint;
    }
    run.student_name = QStringLiteral("KIM");
    run.user_level = 1;
    run.activity_title = activity_title;
    return run;
}

RunResult run_with_right(int n, int right)
{
    QList<AskedQuestion> questions;
    // With n 3 and right 2, "0 + 1 = 1" and "1 + 1 = 2" are right, "2 + 1 = 3" is wrong.
    for (int k = 0; k < n; ++k)
        questions << AskedQuestion{QStringLiteral("%1 + 1 = %2").arg(k).arg(k + 1), k < right};
    return run_of(questions);
}

} // namespace sq::test
