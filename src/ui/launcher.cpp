#include "ui/launcher.h"

#include "activity/activity_form.h"
#include "core/shared_state.h"
#include "print/print_math_paper.h"
#include "widgets/window_procedures.h"

namespace sq {

Launcher::Launcher(QWidget* owner, QObject* parent)
    : QObject(parent)
    , owner_(owner)
{
}

void Launcher::run_activity_window()
{
    ActivityForm activity_form(owner_);
    connect(&activity_form, &ActivityForm::run_ended, this,
            [this, &activity_form] { emit run_ended(&activity_form); });
    activity_form.exec();
}

void Launcher::launch_activity(int index, Flag print)
{
    if (!activity_entry(index))
        return;
    program_state.current_activity = static_cast<Integer>(index);
    show_busy_pointer();
    program_state.is_game_run = flag_false;
    program_state.activity_title = activity_title_for(index);

    if (is_game(index)) {
        program_state.is_game_run = flag_true;
        // The game set-up window and the two game windows open here once they exist; until
        // then a game choice only records its title and returns to the main window.
        show_normal_pointer();
    } else if (is_set(print)) {
        print_math_paper(owner_);
    } else {
        run_activity_window();
        // The activity window brings the normal pointer back when it becomes active; should
        // it close before that, the pointer must not stay busy.
        show_normal_pointer();
    }
}

} // namespace sq
