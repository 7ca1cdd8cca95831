/*
 * Closes a finished run in a fixed order: log line, hall of fame, report card. A failed log write
 * does not stop the later steps; its error number is carried along and handed to the report card.
 */
#include "records/run_end.h"

#include "core/day_clock.h"
#include "core/program_folder.h"
#include "records/records_log.h"
#include "core/settings_store.h"
#include "records/data_log.h"
#include "records/enter_hall_of_fame.h"
#include "records/report_card.h"
#include "core/run_result.h"
#include "widgets/window_procedures.h"

#include <QWidget>

namespace sq {

std::optional<int> log_finished_run(const RunResult& run, const Settings& settings,
                                    const QString& program_folder, const QDate& date)
{
    // Zero is the value that means logging is on; any other value skips the file.
    if (settings.data_log_option != 0)
        return std::nullopt;
    const QString path =
        program_folder + QLatin1Char('/') + QString::fromLatin1(data_log_file_name);
    const int error = append_data_log_line(path, data_log_entry(run, date));
    if (error != 0)
        qCWarning(records_log) << "data log line not written:" << path << "file error" << error;
    return error;
}

void record_finished_run(QWidget* run_window, const RunResult& run)
{
    // The run is in the log before anything else can go wrong (the name entry, the report
    // card, the session ending).
    const std::optional<int> log_error =
        log_finished_run(run, settings_store().values(), program_folder(), program_clock().today());
    enter_hall_of_fame(run, run_window);
    const BusyPointer busy;
    // repaint draws at once, where update would only queue the drawing until the event loop runs
    // again.
    if (run_window)
        run_window->repaint();
    // Logging switched off and a line written without error both arrive here as 0; only a real
    // file error gives another number.
    show_report_card(run_window, run, log_error.value_or(0));
}

} // namespace sq
