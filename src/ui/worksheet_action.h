#pragma once
// Print, "&Diza Ruz Ureze" (after its password gate): the worksheet window with the choices
// remembered in this run, then, when it closed with "&Print", the sheet printed at the
// worksheet's level. The user's own level is never touched.

#include "core/program_state.h"

#include <functional>

class QWidget;

namespace sq {

// The first opening's choices for every choice not made yet (below 0): the user's level,
// Addition, no focus, 25 questions, positive numbers. Choices made earlier stay.
void fill_in_worksheet_choices(ProgramState& state, Integer user_level);

// Runs the action over the main window; print_sheet(activity, user_level) is the launcher's
// print of that activity's worksheet at that level.
void print_worksheet_action(QWidget* main_window,
                            const std::function<void(int activity, int user_level)>& print_sheet);

} // namespace sq
