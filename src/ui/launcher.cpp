#include "ui/launcher.h"

#include "activity/activity_form.h"
#include "core/shared_state.h"
#include "core/window_procedures.h"
#include "ui/math_form.h"

#include <array>

namespace sq {

namespace {

bool is_activity(int index)
{
    return index >= 0 && index < riri_dove_index;
}

bool is_game(int index)
{
    return index == riri_dove_index || index == duru_vevodudi_index;
}

void run_activity_window()
{
    ActivityForm activity_form(MathForm::instance());
    activity_form.exec();
}

} // namespace

Text activity_title_for(int index)
{
    static constexpr std::array<const char*, launchable_count> titles{
        "- Multiplication / Division", "- Multiplication", "- Addition", "- Division",
        "- Subtraction", "- Addition / Subtraction", "- Mix-Up", "- Riri Dove ",
        "- Duru Vevodudi "};
    if (index < 0 || index >= launchable_count)
        return {};
    return QString::fromLatin1(titles[index]);
}

void launch_activity(int index, Flag print)
{
    if (!is_activity(index) && !is_game(index))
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
        // The worksheet is printed here once the worksheet printer exists; until then the
        // print choice only records the activity and returns.
        show_normal_pointer();
    } else {
        run_activity_window();
        // The activity window brings the normal pointer back when it becomes active; should
        // it close before that, the pointer must not stay busy.
        show_normal_pointer();
    }

    if (MathForm* main_window = MathForm::instance())
        main_window->clear_activity_highlight();
}

} // namespace sq
