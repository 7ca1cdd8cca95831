#include "records/data_log.h"

#include "core/atomic_file.h"
#include "core/file_errors.h"

#include <QFile>
#include <QFileInfo>

namespace sq {

namespace {

const QByteArray line_end_bytes("\r\n");

// Why the file cannot be opened for adding to it.
int append_open_error(const QString& path)
{
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        return file_error::path_access;
    if (info.exists() && !info.isWritable())
        return file_error::permission_denied;
    const QFileInfo folder(info.absolutePath());
    if (!folder.isDir())
        return file_error::path_access;
    if (!folder.isWritable())
        return file_error::permission_denied;
    return file_error::path_access;
}

} // namespace

QString log_date_text(const QDate& date)
{
    return date.toString(QStringLiteral("MM-dd-yyyy"));
}

QString log_time_text(const QTime& time)
{
    return time.toString(QStringLiteral("HH:mm:ss"));
}

QString log_activity_text(const RunResult& run)
{
    const QString activity = run.activity_title.mid(2);
    return run.is_game_run ? activity + QStringLiteral("-Game") : activity;
}

QString score_field(int score)
{
    return QStringLiteral("%1%   ").arg(score, 3);
}

QString data_log_entry(const RunResult& run, const QDate& date)
{
    QStringList missed;
    for (int index : run.questions_answered(false))
        missed << marked_question(run, index);
    return log_date_text(date) + QStringLiteral("  ")
           + run.student_name.leftJustified(log_name_width, QLatin1Char(' '), true)
           + log_activity_text(run).leftJustified(log_activity_width, QLatin1Char(' '), true)
           + score_field(score_percent(run)) + str_number(run.user_level) + QStringLiteral("    ")
           + missed.join(QStringLiteral(", "));
}

QStringList data_log_refresh_lines(const QDate& date, const QTime& time)
{
    return {
        QStringLiteral("DATA LOG REFRESH - ") + log_date_text(date) + QStringLiteral(" - ")
            + log_time_text(time),
        QString(),
        QStringLiteral("DATE        NAME                 ACTIVITY                        SCORE  LEVEL  "
                       "INCORRECT QUESTIONS (* = hint given before first attempt)"),
        QStringLiteral("----        ----                 --------                        -----  -----  "
                       "---------------------------------------------------------"),
    };
}

QByteArray data_log_bytes(const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toUtf8() + line_end_bytes;
    return bytes;
}

int append_data_log_line(const QString& path, const QString& line)
{
    if (QFileInfo(path).isDir())
        return file_error::path_access;
    QFile file(path);
    // Unbuffered, so that a short write (disk full) shows here and not later.
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        return append_open_error(path);
    QByteArray bytes = data_log_bytes({line});
    const qint64 size = file.size();
    if (size > 0) {
        char last = '\n';
        if (!file.seek(size - 1) || !file.getChar(&last))
            return file_error::path_access;
        if (last != '\n')
            bytes.prepend(line_end_bytes);
    }
    if (!file.seek(size) || file.write(bytes) != bytes.size())
        return file_error::path_access;
    file.close();
    return file.error() == QFileDevice::NoError ? file_error::none : file_error::path_access;
}

int refresh_data_log(const QString& path, const QDate& date, const QTime& time)
{
    // A log the user made read-only stays as it is.
    const QFileInfo info(path);
    if (info.isFile() && !info.isWritable())
        return file_error::permission_denied;
    return file_error::write_error(
        write_file_atomically(path, data_log_bytes(data_log_refresh_lines(date, time))));
}

QString data_log_error_text(int error_number)
{
    return QStringLiteral("Data Log Write Error  ") + QString::number(error_number);
}

} // namespace sq
