/*
 * Turns a finished run into one line of text in fixed columns and keeps the log file on disk.
 * data_log_entry gathers the fields and fits the name and activity with fixed_columns, which
 * measures whole characters through character_columns, as text_columns does. data_log_bytes then
 * gives lines their stored form, for adding one line at the end as well as for replacing the log
 * by a fresh header. Both ways of writing return a file error number, which data_log_error_text
 * puts into words. No state is kept between calls.
 */
#include "records/data_log.h"

#include "core/atomic_file.h"
#include "core/file_errors.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <iterator>
#include <utility>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sq {

namespace {

const QByteArray line_end_bytes("\r\n");

// Characters that a fixed-width font shows two columns wide (East Asian wide and full-width
// characters, and the emoji shown as pictures), first and last code point.
constexpr std::pair<char32_t, char32_t> wide_ranges[] = {
    {0x1100, 0x115F},   {0x231A, 0x231B},   {0x2329, 0x232A},   {0x23E9, 0x23EC},
    {0x23F0, 0x23F0},   {0x23F3, 0x23F3},   {0x25FD, 0x25FE},   {0x2614, 0x2615},
    {0x2648, 0x2653},   {0x267F, 0x267F},   {0x2693, 0x2693},   {0x26A1, 0x26A1},
    {0x26AA, 0x26AB},   {0x26BD, 0x26BE},   {0x26C4, 0x26C5},   {0x26CE, 0x26CE},
    {0x26D4, 0x26D4},   {0x26EA, 0x26EA},   {0x26F2, 0x26F3},   {0x26F5, 0x26F5},
    {0x26FA, 0x26FA},   {0x26FD, 0x26FD},   {0x2705, 0x2705},   {0x270A, 0x270B},
    {0x2728, 0x2728},   {0x274C, 0x274C},   {0x274E, 0x274E},   {0x2753, 0x2755},
    {0x2757, 0x2757},   {0x2795, 0x2797},   {0x27B0, 0x27B0},   {0x27BF, 0x27BF},
    {0x2B1B, 0x2B1C},   {0x2B50, 0x2B50},   {0x2B55, 0x2B55},   {0x2E80, 0x303E},
    {0x3041, 0x33FF},   {0x3400, 0x4DBF},   {0x4E00, 0x9FFF},   {0xA000, 0xA4CF},
    {0xA960, 0xA97F},   {0xAC00, 0xD7A3},   {0xF900, 0xFAFF},   {0xFE10, 0xFE19},
    {0xFE30, 0xFE6F},   {0xFF00, 0xFF60},   {0xFFE0, 0xFFE6},   {0x16FE0, 0x16FE4},
    {0x17000, 0x18CFF}, {0x1B000, 0x1B2FF}, {0x1F004, 0x1F004}, {0x1F0CF, 0x1F0CF},
    {0x1F18E, 0x1F18E}, {0x1F191, 0x1F19A}, {0x1F200, 0x1F251}, {0x1F300, 0x1F320},
    {0x1F32D, 0x1F335}, {0x1F337, 0x1F37C}, {0x1F37E, 0x1F393}, {0x1F3A0, 0x1F3CA},
    {0x1F3CF, 0x1F3D3}, {0x1F3E0, 0x1F3F0}, {0x1F3F4, 0x1F3F4}, {0x1F3F8, 0x1F43E},
    {0x1F440, 0x1F440}, {0x1F442, 0x1F4FC}, {0x1F4FF, 0x1F53D}, {0x1F54B, 0x1F54E},
    {0x1F550, 0x1F567}, {0x1F57A, 0x1F57A}, {0x1F595, 0x1F596}, {0x1F5A4, 0x1F5A4},
    {0x1F5FB, 0x1F64F}, {0x1F680, 0x1F6C5}, {0x1F6CC, 0x1F6CC}, {0x1F6D0, 0x1F6D2},
    {0x1F6D5, 0x1F6D7}, {0x1F6DC, 0x1F6DF}, {0x1F6EB, 0x1F6EC}, {0x1F6F4, 0x1F6FC},
    {0x1F7E0, 0x1F7EB}, {0x1F7F0, 0x1F7F0}, {0x1F90C, 0x1F93A}, {0x1F93C, 0x1F945},
    {0x1F947, 0x1F9FF}, {0x1FA70, 0x1FAFF}, {0x20000, 0x2FFFD}, {0x30000, 0x3FFFD},
};

// Variation selector 16, which asks for the picture form of the character before it. U+2764 (a
// heart) is not in wide_ranges, but followed by this it takes two columns.
constexpr char16_t emoji_presentation = 0xFE0F;

} // namespace

int character_columns(QStringView character)
{
    if (character.contains(QChar(emoji_presentation)))
        return 2;
    if (character.isEmpty())
        return 1;
    // The table holds code points, so a surrogate pair is joined first: D83D DE00 becomes 1F600,
    // which lies in 1F5FB to 1F64F and is wide. A lone surrogate matches no range and counts as
    // one column. Marks after the first code point add nothing.
    const char32_t first =
        character.size() > 1 && character[0].isHighSurrogate() && character[1].isLowSurrogate()
        ? QChar::surrogateToUcs4(character[0], character[1])
        : character[0].unicode();
    const bool wide =
        std::any_of(std::begin(wide_ranges), std::end(wide_ranges), [first](const auto& range) {
            return first >= range.first && first <= range.second;
        });
    return wide ? 2 : 1;
}

int text_columns(const QString& text)
{
    int columns = 0;
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    // toNextBoundary() returns -1 past the last boundary, which ends the loop; an empty text
    // therefore has 0 columns.
    for (qsizetype end = characters.toNextBoundary(); end > start;
         end = characters.toNextBoundary()) {
        columns += character_columns(text.mid(start, end - start));
        start = end;
    }
    return columns;
}

QString fixed_columns(const QString& text, int columns)
{
    QString kept;
    int used = 0;
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    for (qsizetype end = characters.toNextBoundary(); end > start;
         end = characters.toNextBoundary()) {
        const QString character = text.mid(start, end - start);
        const int width = character_columns(character);
        // Stops at the first character that does not fit instead of trying narrower ones after it.
        // With 5 columns, three wide characters give 2 + 2, the third would make 6, and one blank
        // fills the rest.
        if (used + width > columns)
            break;
        kept += character;
        used += width;
        start = end;
    }
    return kept + QString(columns - used, QLatin1Char(' '));
}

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
    // Drops two characters without looking at them, so the title must begin with its "- ": "-
    // Addition" gives "Addition".
    const QString activity = run.activity_title.mid(2);
    return run.is_game_run ? activity + QStringLiteral("-Game") : activity;
}

QString score_field(int score)
{
    // The second percent sign has no digit after it, so arg() leaves it in the text. A score up to
    // 999 fills seven columns.
    return QStringLiteral("%1%   ").arg(score, 3);
}

QString data_log_entry(const RunResult& run, const QDate& date)
{
    QStringList missed;
    for (int index : run.questions_answered(false))
        missed << marked_question(run, index);
    // The date and two blanks take 12 columns, the name 21 and the activity 33, so the score
    // starts after 66 columns and the level after 73. The missed questions come last because their
    // length has no limit.
    return log_date_text(date) + QStringLiteral("  ")
        + fixed_columns(run.student_name, log_name_width)
        + fixed_columns(log_activity_text(run), log_activity_width)
        + score_field(score_percent(run)) + str_number(run.user_level) + QStringLiteral("    ")
        + missed.join(QStringLiteral(", "));
}

QStringList data_log_refresh_lines(const QDate& date, const QTime& time)
{
    // The captions are fixed text: a change to log_name_width or log_activity_width has to be
    // carried into both caption rows by hand.
    return {
        QStringLiteral("DATA LOG REFRESH - ") + log_date_text(date) + QStringLiteral(" - ")
            + log_time_text(time),
        QString(),
        QStringLiteral(
            "DATE        NAME                 ACTIVITY                        SCORE  LEVEL  "
            "INCORRECT QUESTIONS (* = hint given before first attempt)"),
        QStringLiteral(
            "----        ----                 --------                        -----  -----  "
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
    struct stat info { };
    // Turns away a folder, pipe or device before it is opened. When stat() fails, as for a missing
    // file, open() below creates the file or gives the reason.
    if (::stat(name.constData(), &info) == 0 && !S_ISREG(info.st_mode))
        return file_error::not_a_file_error(info.st_mode);
    // Appending: every write goes to the end, whoever else writes to the log.
    const int fd = ::open(name.constData(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
        return file_error::from_errno(errno);
    QByteArray bytes = data_log_bytes({line});
    int error = file_error::none;
    // The size serves twice: to find the last byte, and as the length to go back to when a write
    // fails partway.
    const off_t size = ::lseek(fd, 0, SEEK_END);
    // Starts as a line end so that an empty or new file, where nothing is read, gets no blank line
    // in front. A bare LF also counts as a finished line.
    char last = '\n';
    if (size < 0 || (size > 0 && ::pread(fd, &last, 1, size - 1) != 1))
        error = file_error::from_errno(errno);
    else if (last != '\n')
        // A log edited by hand may end without a line end: the new line starts on its own.
        bytes.prepend(line_end_bytes);
    qint64 written = 0;
    while (error == file_error::none && written < bytes.size()) {
        // A write may take fewer bytes than asked: if 50 of 80 go out, the next call starts at
        // byte 50 and asks for 30. An interrupted call is repeated, and one that writes nothing
        // counts as a full disk, so the loop cannot spin.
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
    // Closing can be the first to report a failed write, on a network file system for instance. An
    // error found earlier is kept, since it is nearer to the cause.
    if (::close(fd) != 0 && error == file_error::none)
        error = file_error::from_errno(errno);
    return error;
}

int refresh_data_log(const QString& path, const QDate& date, const QTime& time)
{
    // A log the user made read-only stays as it is.
    const QFileInfo info(path);
    // Checked here because a new file takes the old one's place, and that depends on the folder's
    // permissions, not on the file's own. A missing log passes and is created.
    if (info.isFile() && !info.isWritable())
        return file_error::permission_denied;
    return write_file_atomically(path, data_log_bytes(data_log_refresh_lines(date, time)));
}

QString data_log_error_text(int error_number)
{
    //: %1 is the error number
    return QCoreApplication::translate("DataLog", "Data Log Write Error  %1").arg(error_number);
}

} // namespace sq
