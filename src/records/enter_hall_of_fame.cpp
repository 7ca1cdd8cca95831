/*
 * Takes a finished run through to the hall of fame. A run that earns no place leaves at once,
 * before any sound, window or change to the settings. Otherwise the row goes into a local copy of
 * the table, which is handed back to the settings store and saved.
 */
#include "records/enter_hall_of_fame.h"

#include "core/program_folder.h"
#include "core/run_result.h"
#include "core/settings_store.h"
#include "records/hall_of_fame.h"
#include "records/hall_of_fame_rows.h"
#include "records/name_entry.h"
#include "audio/playback.h"
#include "widgets/window_procedures.h"

namespace sq {

namespace {

constexpr char hall_of_fame_tune[] = "hall_of.mid";

} // namespace

FameEntryWindows fame_entry_windows()
{
    return FameEntryWindows{ask_hall_of_fame_name, show_hall_of_fame};
}

std::optional<int> enter_hall_of_fame(const RunResult& run, QWidget* parent,
                                      const FameEntryWindows& windows)
{
    FameTable table = settings_store().values().fame_table(run.hall_of_fame_type);
    const int score = run.clock_seconds;
    const std::optional<int> place = hall_of_fame_place(table, score);
    if (!place)
        return std::nullopt;

    {
        // The inner block ends this busy pointer before the name is asked for.
        const BusyPointer busy;
        play_music(file_in_program_folder(QString::fromLatin1(hall_of_fame_tune)));
    }

    // Without an ask_name function the row is still entered, under an empty name.
    const QString name = windows.ask_name ? windows.ask_name(parent, run.student_name) : QString();

    const BusyPointer busy;
    insert_fame_row(table, *place,
                    FameRow{name, static_cast<Integer>(score),
                            fame_level_tag(run.user_level, run.question_count)});
    // On disk before the hall shows the new row.
    settings_store().set_fame_table(run.hall_of_fame_type, table);
    settings_store().save_now();
    // Calling an empty std::function would throw, hence the test.
    if (windows.show_hall)
        windows.show_hall(parent, run.hall_of_fame_type);
    return place;
}

} // namespace sq
