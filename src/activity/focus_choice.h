#pragma once
// Which focus numbers a student may pick, and what a pick comes to.

#include "core/value_types.h"

#include <QString>

namespace sq {

inline constexpr int lowest_focus_number = 0;
inline constexpr int highest_offered_focus_number = 15;

// The highest focus number offered at a user level: the level's largest factor, but never
// above 15. A level outside 1..7 counts as the nearest level.
int highest_focus_number(int user_level);

// The result of clicking "Focus on i" (or, for i = 16, "Remove / No Focus").
struct FocusChoice {
    Integer focus_number;
    bool refused; // focus on 0 in the Division activity: shown as a message, no focus is kept
};

FocusChoice choose_focus(int current_activity, int clicked_index);

// The message of a refused choice, with the given double line break between its two lines.
QString division_by_zero_message(const QString& double_line_break);

} // namespace sq
