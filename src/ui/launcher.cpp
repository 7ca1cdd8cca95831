#include "ui/launcher.h"

#include "activity/activity_form.h"
#include "core/free_memory.h"
#include "core/settings_store.h"
#include "core/shared_state.h"
#include "print/print_math_paper.h"
#include "games/duru_vevodudi_game.h"
#include "games/game_menu_form.h"
#include "games/riri_dove_game.h"
#include "widgets/window_procedures.h"

#include <QPixmapCache>

#include <optional>

namespace sq {

Launcher::Launcher(QWidget* owner, QObject* parent)
    : QObject(parent)
    , owner_(owner)
{
}

template <class RunWindow>
void Launcher::run_window(RunWindow& window)
{
    // A run's questions never wait for the disk: what changes during it (a game's bars) is
    // written when the last answer is given, before the run is recorded.
    std::optional<SettingsStore::Hold> saves_held;
    saves_held.emplace(settings_store());
    connect(&window, &RunWindow::run_ended, this, [this, &window, &saves_held](const RunResult& run) {
        saves_held.reset();
        emit run_ended(&window, run);
    });
    window.exec();
}

void Launcher::run_activity_window()
{
    ActivityForm activity_form(owner_);
    run_window(activity_form);
}

void Launcher::run_game(int index)
{
    const std::optional<GameChoice> choice = open_game_setup(owner_, index);
    if (!choice)
        return;
    // The game's questions are of the chosen operation, and its records say so.
    program_state.current_activity = static_cast<Integer>(choice->operation);
    program_state.activity_title = choice->activity_title;
    program_state.game_caption = choice->game_caption;
    show_busy_pointer();
    if (index == riri_dove_index) {
        RiriDoveGame game(owner_);
        run_window(game);
    } else {
        DuruVevodudiGame game(owner_);
        run_window(game);
    }
}

void Launcher::begin(int index)
{
    program_state.current_activity = static_cast<Integer>(index);
    show_busy_pointer();
    program_state.is_game_run = to_flag(is_game(index));
    program_state.activity_title = activity_title_for(index);
    program_state.game_caption.clear();
}

void Launcher::come_to_rest()
{
    // The run's windows are gone: back at rest, the program gives back what they used, the
    // pictures cached for their buttons included.
    QPixmapCache::clear();
    return_free_memory();
}

void Launcher::launch_activity(int index)
{
    if (!activity_entry(index))
        return;
    begin(index);
    if (is_game(index))
        run_game(index);
    else
        run_activity_window();
    // The activity window brings the normal pointer back when it becomes active; should it
    // close before that, the pointer must not stay busy.
    show_normal_pointer();
    come_to_rest();
}

void Launcher::print_worksheet(const WorksheetChoices& choices)
{
    const int index = choices.activity;
    if (!activity_entry(index) || is_game(index))
        return;
    begin(index);
    print_math_paper(owner_, choices);
    come_to_rest();
}

} // namespace sq
