#pragma once
// Plays an activity run in the real program as a user does, for the end-to-end tests: each
// question read from the window through the accessibility bus, the answer typed and Return.

#include <QString>
#include <QStringList>

#include <optional>

namespace sq::test {

class ProgramUnderTest;

// The keys that empty the answer box (a wrong answer stays in it) and enter value.
QStringList typed_answer(int value);
// Presses the keys (xdotool's names) one after another.
bool press_keys(const QStringList& names);

// Answers the count questions of the activity window titled window_title, question miss_at
// (from 1; 0 for none) first wrongly. The texts of the missed questions, or nothing when a
// question did not come or could not be read.
std::optional<QStringList> answer_activity_questions(const ProgramUnderTest& program,
                                                     const QString& window_title, int count,
                                                     int miss_at = 0);

} // namespace sq::test
