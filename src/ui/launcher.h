#pragma once
// Starts an activity or a game, whatever the user clicked: a menu item, an activity label or
// icon, a large picture, a game picture; the worksheet uses it to print instead of run.

#include "core/value_types.h"

namespace sq {

inline constexpr int launchable_count = 9; // activities 0..6, Riri Dove 7, Duru Vevodudi 8
inline constexpr int riri_dove_index = 7;
inline constexpr int duru_vevodudi_index = 8;

// The title of activity or game index 0..8: "- Addition", "- Riri Dove " (the game titles
// end with a blank); empty for any other index.
Text activity_title_for(int index);

// Starts activity or game index (0..8) and returns when its window has closed; with print
// set and an activity index, the activity's worksheet is printed instead. The main window's
// choices are back to normal afterwards.
void launch_activity(int index, Flag print);

} // namespace sq
