#pragma once
// Print, "&Diza Ruz Ureze" (after its password gate): the worksheet window with the choices
// remembered in this run, then, when it closed with "&Print", the sheet printed at the
// worksheet's level. The user's own level is never touched.

#include "core/value_types.h"
#include "print/worksheet_choices.h"

#include <functional>

class QWidget;

namespace sq {

// The first opening's choices for every choice not made yet (below 0): the user's level,
// Addition, no focus, 25 questions, positive numbers. Choices made earlier stay.
void fill_in_worksheet_choices(WorksheetChoices& choices, Integer user_level);

// Runs the action over the main window with the choices its caller keeps, which it leaves as
// the window left them; print_sheet(choices) is the launcher's print of that worksheet.
void print_worksheet_action(
    QWidget* main_window, WorksheetChoices& choices,
    const std::function<void(const WorksheetChoices& choices)>& print_sheet);

} // namespace sq
