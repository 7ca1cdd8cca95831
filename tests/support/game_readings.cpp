/*
 * Builds the names that the game windows give their labels and pieces, and looks for them in a
 * reading of the controls. The same helpers serve for both finding a piece and checking that it
 * was taken, so the wording is kept in one place.
 */
#include "support/game_readings.h"

#include <QStringList>

namespace sq::test {

bool shows_game_progress(const Controls& r, int question, int count)
{
    return r
        .with_name(QStringLiteral("label"),
                   QStringLiteral("Question %1 of %2").arg(question).arg(count))
        .has_value();
}

QString spoken_character(QChar c)
{
    return c == u'-' ? QStringLiteral("minus") : QString(c);
}

QString piece_name(QChar c)
{
    return QStringLiteral("Number ") + spoken_character(c);
}

QString built_name(const QString& built)
{
    // Each character is spoken separately: "-12" becomes "Answer so far: minus 1 2".
    QStringList characters;
    for (const QChar c : built)
        characters << spoken_character(c);
    return QStringLiteral("Answer so far: ") + characters.join(QLatin1Char(' '));
}

bool shows_built_answer(const Controls& r)
{
    return !r.named_from(QStringLiteral("label"), QStringLiteral("Answer so far")).isEmpty();
}

bool pick_taken(const Controls& r, const QString& built, bool last_of_question, int question,
                int count)
{
    if (r.with_name(QStringLiteral("label"), built_name(built)))
        return true;
    // A reading of a window still laid out, not one that failed.
    if (!last_of_question
        || r.named_from(QStringLiteral("label"), QStringLiteral("Question ")).isEmpty())
        return false;
    // After question 2 of 5, the pick is taken once "Question 2 of 5" has gone. After question 5
    // no next number comes, so the sign is that no question is shown.
    return question < count ? !shows_game_progress(r, question, count) : !shown_question(r);
}

} // namespace sq::test
