/*
 * Fills the unset worksheet choices, hands them to the dialog, copies its result back to the
 * caller and prints only if the dialog asked for it.
 */
#include "ui/worksheet_action.h"

#include "core/activity_catalogue.h"
#include "core/run_record.h"
#include "core/settings_store.h"
#include "print/worksheet_dialog.h"
#include "widgets/window_procedures.h"

#include <QWidget>

namespace sq {

namespace {

constexpr Integer first_opening_questions = 25;

void fill_in(Integer& choice, Integer first_value)
{
    // Zero counts as a choice made: a level of 0 stays, -1 becomes first_value.
    if (choice < 0)
        choice = first_value;
}

} // namespace

void fill_in_worksheet_choices(WorksheetChoices& choices, Integer user_level)
{
    // Once set, the level no longer follows later changes of user_level.
    fill_in(choices.level, user_level);
    fill_in(choices.activity, activity_addition);
    fill_in(choices.focus_number, no_focus);
    fill_in(choices.question_count, first_opening_questions);
    fill_in(choices.sign_option, 0);
}

void print_worksheet_action(QWidget* main_window, WorksheetChoices& choices,
                            const std::function<void(const WorksheetChoices& choices)>& print_sheet)
{
    fill_in_worksheet_choices(choices, settings_store().values().user_level);
    const WorksheetResult result = open_worksheet_dialog(main_window, choices);
    choices = result.choices;
    // repaint() paints at once, so the window is redrawn before print_sheet starts.
    if (main_window)
        main_window->repaint();

    if (result.print)
        print_sheet(choices);
}

} // namespace sq
