#pragma once
// The data log read back: its entry lines as runs. The file is meant for people, who may
// edit it, so the reading is tolerant: a line that is no entry (the header of a refresh, a
// blank line, a note typed in, a line cut short) is skipped and counted, never fatal.

#include "records/logged_run.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <functional>
#include <optional>

namespace sq {

struct DataLogReading {
    QList<LoggedRun> runs; // in the file's order
    int skipped_lines = 0; // header, refresh, blank, foreign and damaged lines
    int error_number = 0;  // the file error number (core/file_errors) when the file was not read
    bool stopped = false;  // the progress handler asked to stop; runs holds what was read
};

// The runs of one entry line (without its line end); nothing when the line is not an entry.
// The columns are display columns, as the log writes them (a wide character takes two).
std::optional<LoggedRun> read_data_log_line(QStringView line);

// The whole file's text, lines ending in CR LF or LF.
DataLogReading read_data_log_text(QStringView text);

// The file, read as UTF-8 as it is written. progress is told the bytes done of the total now
// and then and stops the reading by returning false. A file that cannot be read gives no runs
// and its file error number.
DataLogReading
read_data_log_file(const QString& path,
                   const std::function<bool(qint64 done, qint64 total)>& progress = {});

// "Data Log Read Error  53", for a file that could not be read.
QString data_log_read_error_text(int error_number);

// Several logs (the computers of a class) as one: the runs of all in date order (the same
// day in the order of the readings), the skipped lines added up, the first error kept. A
// name is the same child in every log when it is the same after trimming, case and all.
DataLogReading merged_readings(const QList<DataLogReading>& readings);

} // namespace sq
