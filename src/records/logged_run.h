#pragma once
// A run as the data log tells it, read back from its line: what a parent's or a teacher's
// view of a child's progress is made from.

#include "core/value_types.h"

#include <QDate>
#include <QList>

namespace sq {

struct LoggedQuestion {
    Text text; // "7 + 5 = 12", without the help mark
    bool hint_given = false;

    bool operator==(const LoggedQuestion&) const = default;
};

struct LoggedRun {
    QDate date;
    Text name;     // trimmed
    Text activity; // as logged, trimmed: "Addition", or "Addition-Game" for a game
    bool is_game = false;
    int score = 0;                // 0..100
    int level = 0;                // 1..7
    QList<LoggedQuestion> missed; // not answered right at the first try, in run order

    bool operator==(const LoggedRun&) const = default;
};

} // namespace sq
