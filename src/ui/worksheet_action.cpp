#include "ui/worksheet_action.h"

#include "core/activity_catalogue.h"
#include "core/settings_store.h"
#include "core/shared_state.h"
#include "print/worksheet_dialog.h"
#include "widgets/window_procedures.h"

#include <QWidget>

namespace sq {

namespace {

constexpr Integer first_opening_questions = 25;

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

void print_worksheet_action(QWidget* main_window,
                            const std::function<void(int activity, int user_level)>& print_sheet)
{
    fill_in_worksheet_choices(program_state, settings_store().values().user_level);
    open_worksheet_dialog(main_window);
    if (main_window)
        main_window->repaint();

    program_state.focus_number = program_state.paper_focus_number;
    if (is_set(program_state.paper_print_confirmed))
        print_sheet(program_state.paper_activity, program_state.paper_level);
}

} // namespace sq
