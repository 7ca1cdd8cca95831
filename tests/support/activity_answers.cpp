/*
 * Each question is read over the accessibility bus, turned into key names and typed through
 * xdotool. The run stops with nothing at the first step that fails. The keys name no window, so
 * the activity's must have the keyboard.
 */
#include "support/activity_answers.h"

#include "support/accessible_controls.h"
#include "support/program_under_test.h"

namespace sq::test {

QStringList typed_answer(int value)
{
    // Three BackSpaces clear at most three characters; -4 then becomes minus, 4, Return.
    QStringList typed(3, QStringLiteral("BackSpace"));
    for (const QChar c : QString::number(value))
        typed << (c == QLatin1Char('-') ? QStringLiteral("minus") : QString(c));
    typed << QStringLiteral("Return");
    return typed;
}

bool press_keys(const QStringList& names)
{
    return run_tool(QStringLiteral("xdotool"),
                    QStringList{QStringLiteral("key"), QStringLiteral("--clearmodifiers")} + names,
                    10000);
}

std::optional<QStringList> answer_activity_questions(const ProgramUnderTest& program,
                                                     const QString& window_title, int count,
                                                     int miss_at)
{
    QStringList missed;
    for (int q = 1; q <= count; ++q) {
        Controls c;
        // Waiting for this count keeps the question just answered from being read twice: with
        // count 5, question 3 waits for "2 of 5 answered".
        const QString progress = QStringLiteral("%1 of %2 answered").arg(q - 1).arg(count);
        if (!wait_for_controls(program, window_title, c, [&progress](const Controls& r) {
                return r.with_name(QStringLiteral("label"), progress) && shown_question(r);
            }))
            return std::nullopt;
        const std::optional<ShownQuestion> question = shown_question(c);
        if (!question)
            return std::nullopt;
        if (q == miss_at) {
            // One too many is always wrong; the BackSpaces of the next typed_answer remove it.
            if (!press_keys(typed_answer(question->result + 1)))
                return std::nullopt;
            missed << question->text;
        }
        if (!press_keys(typed_answer(question->result)))
            return std::nullopt;
    }
    return missed;
}

} // namespace sq::test
