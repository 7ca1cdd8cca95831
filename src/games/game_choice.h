#pragma once
// What the game set-up hands back when its game is to start, and what the game takes in its
// constructor: the operation of the questions with its title, the game's caption, and how
// much of the result the game shows for how long.

#include "core/value_types.h"

namespace sq {

struct GameChoice {
    int operation = 0;   // 0..6, numbered as the activities
    Text activity_title; // the operation's: "- Addition"
    Text game_caption;   // the game's: " Riri Dove  "
    int view_mode = 0;   // 0 View, 1 Preview, 2 Flash, 3 No View
    int flash_seconds = 0;
};

} // namespace sq
