#pragma once
// The end of a finished run, the same for the activities and both games.

#include "core/settings.h"

#include <QDate>
#include <QString>

#include <optional>

class QWidget;

namespace sq {

struct RunResult;

// The run's line added to the data log of the program folder when logging is on: the file
// error number (0 when written), or nothing when logging is off.
std::optional<int> log_finished_run(const RunResult& run, const Settings& settings,
                                    const QString& program_folder, const QDate& date);

// For run, whose window is run_window: its data log line, then its hall of fame with the time
// left as the score; then the busy pointer, the run's window repainted, and the report card,
// modally. The run's window closes when this returns.
void record_finished_run(QWidget* run_window, const RunResult& run);

} // namespace sq
