#pragma once
// What each activity index means, in one table: index 0..6 are the arithmetic activities,
// 7 and 8 the two games. The launcher, the menus, the dialogs and the game set-up all read
// it from here.

#include "core/arithmetic_operator.h"
#include "core/value_types.h"

#include <QString>

namespace sq {

inline constexpr int activity_multiplication_division = 0;
inline constexpr int activity_multiplication = 1;
inline constexpr int activity_addition = 2;
inline constexpr int activity_division = 3;
inline constexpr int activity_subtraction = 4;
inline constexpr int activity_addition_subtraction = 5;
inline constexpr int activity_mix_up = 6;
inline constexpr int riri_dove_index = 7;
inline constexpr int duru_vevodudi_index = 8;

inline constexpr int arithmetic_activity_count = 7; // 0..6
inline constexpr int launchable_count = 9;          // 0..8

struct ActivityEntry {
    const char* title;     // activity_title: "- Addition"; the game titles end with a blank
    const char* picture;   // the program's picture of it: "activity2.svg", "game0.svg"
    const char* menu_item; // the Activity menu's item that starts it
    bool game;
    bool operators[4]; // by Operator: add, subtract, multiply, divide
};

// The entry of index 0..8; null for any other index.
const ActivityEntry* activity_entry(int index);

bool is_arithmetic_activity(int index);
bool is_game(int index);
// The game number 0 (Riri Dove) or 1 (Duru Vevodudi) of a game index.
int game_number(int index);

// The title of index 0..8; empty for any other index. It stays English: the data log
// stores it.
Text activity_title_for(int index);
// An activity title as the user sees it, in the user's language.
Text shown_activity_title(const Text& activity_title);
// The file name of the picture of activity 0..6 or game 7..8; empty for any other index.
QString activity_picture_file(int index);
// Whether activity 0..6 can ever ask a question with this operator; false for games.
bool activity_uses_operator(int index, Operator op);
// The single-operator activity whose picture shows op: Addition for "+", and so on.
int activity_showing_operator(Operator op);

} // namespace sq
