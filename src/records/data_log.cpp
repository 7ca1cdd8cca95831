#include "records/data_log.h"

#include "core/atomic_file.h"
#include "core/file_errors.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sq {

namespace {

const QByteArray line_end_bytes("\r\n");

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
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    if (::stat(name.constData(), &info) == 0 && !S_ISREG(info.st_mode))
        return file_error::not_a_file_error(info.st_mode);
    // Appending: every write goes to the end, whoever else writes to the log.
    const int fd = ::open(name.constData(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
        return file_error::from_errno(errno);
    QByteArray bytes = data_log_bytes({line});
    int error = file_error::none;
    const off_t size = ::lseek(fd, 0, SEEK_END);
    char last = '\n';
    if (size < 0 || (size > 0 && ::pread(fd, &last, 1, size - 1) != 1))
        error = file_error::from_errno(errno);
    else if (last != '\n')
        // A log edited by hand may end without a line end: the new line starts on its own.
        bytes.prepend(line_end_bytes);
    qint64 written = 0;
    while (error == file_error::none && written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + written, size_t(bytes.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            error = file_error::from_errno(n < 0 ? errno : ENOSPC);
        else
            written += n;
    }
    // No half line is left behind (a full disk): the log stays as it was.
    if (error != file_error::none && written > 0 && size >= 0)
        (void)::ftruncate(fd, size);
    if (::close(fd) != 0 && error == file_error::none)
        error = file_error::from_errno(errno);
    return error;
}

int refresh_data_log(const QString& path, const QDate& date, const QTime& time)
{
    // A log the user made read-only stays as it is.
    const QFileInfo info(path);
    if (info.isFile() && !info.isWritable())
        return file_error::permission_denied;
    return write_file_atomically(path, data_log_bytes(data_log_refresh_lines(date, time)));
}

QString data_log_error_text(int error_number)
{
    return QCoreApplication::translate("DataLog", "Data Log Write Error  ") + QString::number(error_number);
}

} // namespace sq
