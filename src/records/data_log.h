#pragma once
// The data log "sq_data.log": one line per finished run in fixed columns, for a teacher or a
// parent to read in a text editor, and the header a refresh starts it with. Lines end in
// CR LF; the progress view reads the file back (records/data_log_reader).

#include "core/run_result.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringView>
#include <QStringList>
#include <QTime>

namespace sq {

inline constexpr char data_log_file_name[] = "sq_data.log";
inline constexpr int log_name_width = 21;
inline constexpr int log_activity_width = 33;

// Dates and times as the program writes them: "12-13-2026", "14:05:09".
QString log_date_text(const QDate& date);
QString log_time_text(const QTime& time);

// "Addition", or "Addition-Game" for a game: the title without its leading "- ".
QString log_activity_text(const RunResult& run);
// The score in three places and "%   ": "  5%   ", " 87%   ", "100%   ".
QString score_field(int score);

// How many columns a text editor's fixed-width font gives the text: one for each character
// as a reader sees it (a letter with its marks, an emoji of several code points), two for a
// wide one (Chinese, Japanese and Korean characters, most emoji).
int text_columns(const QString& text);
// The columns of one character as a reader sees it (a grapheme cluster): 1 or 2.
int character_columns(QStringView character);

// The text in exactly `columns` columns: cut after its last whole character that fits (never
// inside a character), then filled with blanks.
QString fixed_columns(const QString& text, int columns);

// The run's line, without its line end: date, name, activity, score, level and the questions
// not answered right at the first try. A name longer than its column is cut to it, at a
// whole character, so that the columns after it stay in place.
QString data_log_entry(const RunResult& run, const QDate& date);

// The four lines a refreshed log begins with.
QStringList data_log_refresh_lines(const QDate& date, const QTime& time);

// Lines as the file holds them, each with CR LF.
QByteArray data_log_bytes(const QStringList& lines);

// Adds the line at the end of the file, creating it if missing; a last line left without its
// line end (the file was edited) is ended first. Returns 0 or the file error number.
int append_data_log_line(const QString& path, const QString& line);

// Replaces the file by the header of a refreshed log. The new file is written beside the old
// one and takes its place only when complete. Returns 0 or the file error number.
int refresh_data_log(const QString& path, const QDate& date, const QTime& time);

// "Data Log Write Error  70".
QString data_log_error_text(int error_number);

} // namespace sq
