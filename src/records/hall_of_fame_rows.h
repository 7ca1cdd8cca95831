#pragma once
// The rules of the three halls of fame: where a run's score enters a table, how the rows
// move down to make room, and what a row says on its plate.

#include "core/fame_row.h"

#include <QString>

#include <optional>

namespace sq {

// The place a score earns: the first row whose score is lower. An equal score goes below the
// rows that hold it, so the older row keeps its place; a score of 0 never enters.
std::optional<int> hall_of_fame_place(const FameTable& table, int score);

// Puts the row at place and moves the rows below it down one; the last row falls out.
void insert_fame_row(FameTable& table, int place, const FameRow& row);

// Enters the row where its score earns a place; returns the place, or nothing when the
// score earns none (the table is left as it was).
std::optional<int> enter_fame_row(FameTable& table, const FameRow& row);

// "L3 Q10": the user level and the number of questions of the run.
QString fame_level_tag(int user_level, int question_count);

// "Skyquill Hall Of Fame", "Riri Dove Hall Of Fame", "Duru Vevodudi Hall Of Fame" for the
// tables 0, 1 and 2.
QString hall_of_fame_title(int hall_of_fame_type);

// The two lines of a plate, parted by CR LF: the name, then the score with the level tag
// (" 987 - L3 Q10"); an empty row shows " 0" only.
QString plate_text(const FameRow& row);

// A plate as a screen reader reads it, with its place counted from 1: "Place 2: RB, score
// 987, level 3, 10 questions", or "Place 4: empty".
QString spoken_plate(int place, const FameRow& row);

} // namespace sq
