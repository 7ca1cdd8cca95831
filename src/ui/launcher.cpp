#include "ui/launcher.h"

#include "activity/activity_form.h"
#include "core/free_memory.h"
#include "core/settings_store.h"
#include "print/print_worksheet_with_popup.h"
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

template <class RunWindow> void Launcher::run_window(RunWindow& window)
{
    // A run's questions never wait for the disk: what changes during it (a game's bars) is
    // written when the last answer is given, before the run is recorded.
    std::optional<SettingsStore::Hold> saves_held;
    saves_held.emplace(settings_store());
    connect(&window, &RunWindow::run_ended, this,
            [this, &window, &saves_held](const RunResult& run) {
                saves_held.reset();
                emit run_ended(&window, run);
            });
    window.exec();
}

void Launcher::run_activity_window(RunRecord run, const QString& student_name)
{
    ActivityForm activity_form(std::move(run), owner_, program_random(), program_clock(),
                               student_name);
    run_window(activity_form);
}

void Launcher::run_game(int index, const QString& student_name)
{
    const std::optional<GameChoice> choice = open_game_setup(owner_, index);
    if (!choice)
        return;
    // The game's questions are of the chosen operation, and its record says so.
    show_busy_pointer();
    if (index == riri_dove_index) {
        RiriDoveGame game(*choice, owner_, program_random(), program_clock(), student_name);
        run_window(game);
    } else {
        DuruVevodudiGame game(*choice, owner_, program_random(), program_clock(), student_name);
        run_window(game);
    }
}

RunRecord Launcher::begin(int index)
{
    show_busy_pointer();
    return activity_run(index);
}

void Launcher::come_to_rest()
{
    // The run's windows are gone: back at rest, the program gives back what they used, the
    // pictures cached for their buttons included.
    QPixmapCache::clear();
    return_free_memory();
}

void Launcher::launch_activity(int index, const QString& student_name)
{
    if (!activity_entry(index))
        return;
    // A game makes its own record from the set-up's choice; only an activity needs one here.
    if (is_game(index)) {
        show_busy_pointer();
        run_game(index, student_name);
    } else {
        run_activity_window(begin(index), student_name);
    }
    // The activity window brings the normal pointer back when it becomes active; should it
    // close before that, the pointer must not stay busy.
    show_normal_pointer();
    come_to_rest();
}

QStringList Launcher::print_worksheet(const WorksheetChoices& choices)
{
    const int index = choices.activity;
    if (!activity_entry(index) || is_game(index))
        return {};
    const RunRecord sheet = begin(index);
    const QStringList questions = print_worksheet_with_popup(owner_, sheet, choices);
    come_to_rest();
    return questions;
}

} // namespace sq
