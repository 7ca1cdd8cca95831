#include "ui/worksheet_action.h"

#include "core/activity_catalogue.h"
#include "core/settings_store.h"
#include "core/shared_state.h"
#include "core/user_level.h"
#include "print/printer_selection_form.h"
#include "widgets/window_procedures.h"

#include <QWidget>

namespace sq {

namespace {

constexpr Integer first_opening_questions = 25;

// The worksheet's level stands in for the user's while the sheet is made; the user's level
// comes back when this goes, however the printing ended, so that the settings file never
// keeps the worksheet's level.
class WorksheetLevel {
public:
    explicit WorksheetLevel(Integer worksheet_level)
        : saves_held_(settings_store())
        , user_level_(settings.user_level)
    {
        settings.user_level = worksheet_level;
        set_level_bounds();
    }
    ~WorksheetLevel()
    {
        settings.user_level = user_level_;
        set_level_bounds();
    }
    WorksheetLevel(const WorksheetLevel&) = delete;
    WorksheetLevel& operator=(const WorksheetLevel&) = delete;

private:
    // Nothing is written while the worksheet's level stands in; the hold goes after the
    // user's level is back.
    SettingsStore::Hold saves_held_;
    Integer user_level_;
};

void fill_in(Integer& choice, Integer first_value)
{
    if (choice < 0)
        choice = first_value;
}

} // namespace

void fill_in_worksheet_choices(ProgramState& state, Integer user_level)
{
    fill_in(state.paper_level, user_level);
    fill_in(state.paper_activity, activity_addition);
    fill_in(state.paper_focus_number, no_focus);
    fill_in(state.paper_question_count, first_opening_questions);
    fill_in(state.paper_sign_option, 0);
}

void print_worksheet_action(QWidget* main_window, const std::function<void(int activity)>& print_sheet)
{
    fill_in_worksheet_choices(program_state, settings.user_level);
    open_printer_selection_form(main_window);
    if (main_window)
        main_window->repaint();

    program_state.focus_number = program_state.paper_focus_number;
    const WorksheetLevel level(program_state.paper_level);
    if (is_set(program_state.paper_print_confirmed))
        print_sheet(program_state.paper_activity);
}

} // namespace sq
