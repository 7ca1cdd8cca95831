#include "records/data_log_reader.h"

#include "core/activity_catalogue.h"
#include "core/file_errors.h"
#include "records/data_log.h"
#include "records/records_log.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <array>
#include <unordered_map>
#include <utility>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sq {

namespace {

// Where each field of an entry line starts, in display columns.
constexpr int date_width = 10;
constexpr int name_column = date_width + 2;
constexpr int activity_column = name_column + log_name_width;
constexpr int score_column = activity_column + log_activity_width;
constexpr int score_width = 7; // "100%   "
constexpr int level_column = score_column + score_width;
constexpr int level_width = 2; // " 3"
constexpr int highest_level = 7;

// A data log far larger than years of a class's runs is not read.
constexpr qint64 largest_log_bytes = qint64(1) << 30;
constexpr qint64 read_chunk_bytes = qint64(1) << 20;

const QString game_suffix = QStringLiteral("-Game");

// Characters below the combining marks are one column each and one character as a reader
// sees it, so a line made of them alone is cut at its columns by index.
constexpr char16_t first_combining_mark = 0x0300;
constexpr int finder_buffer_bytes = 512;

bool is_blank(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c == u' '; });
}

bool has_only_simple_characters(QStringView text)
{
    return std::all_of(text.begin(), text.end(),
                       [](QChar c) { return c.unicode() < first_combining_mark; });
}

// The character positions of display columns up to the level's end: for a line of simple
// characters the column is the position. Otherwise the line is walked once: a simple
// character followed by another is one column by itself (a character below the combining
// marks always ends the one before it), and the boundary finder splits only the stretches of
// other characters (with the simple one they may belong to). -1 for a column past the end or
// inside a wide character.
class ColumnMap {
public:
    explicit ColumnMap(QStringView line)
        : line_(line)
        , simple_(has_only_simple_characters(line))
    {
        if (simple_)
            return;
        positions_.fill(-1);
        positions_[0] = 0;
        const auto simple = [line](qsizetype at) {
            return at >= line.size() || line[at].unicode() < first_combining_mark;
        };
        qsizetype at = 0;
        int column = 0;
        while (at < line.size() && column < last_column) {
            if (simple(at) && simple(at + 1)) {
                positions_[++column] = ++at;
                continue;
            }
            qsizetype stretch_end = at + 1;
            while (!simple(stretch_end))
                ++stretch_end;
            const QStringView stretch = line.sliced(at, stretch_end - at);
            unsigned char attributes[finder_buffer_bytes];
            const bool fits = stretch.size() < qsizetype(sizeof attributes) / 2;
            QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, stretch,
                                           fits ? attributes : nullptr,
                                           fits ? qsizetype(sizeof attributes) : 0);
            qsizetype start = 0;
            for (qsizetype end = characters.toNextBoundary(); end > start && column < last_column;
                 end = characters.toNextBoundary()) {
                column += character_columns(stretch.sliced(start, end - start));
                if (column <= last_column)
                    positions_[column] = at + end;
                start = end;
            }
            at = stretch_end;
        }
    }

    qsizetype position(int column) const
    {
        if (column < 0 || column > last_column)
            return -1;
        if (simple_)
            return column <= line_.size() ? column : -1;
        return positions_[column];
    }

    // The text from column first to column last; empty when a column falls inside a character.
    std::optional<QStringView> field(int first, int last) const
    {
        const qsizetype from = position(first);
        const qsizetype to = position(last);
        if (from < 0 || to < 0)
            return std::nullopt;
        return line_.sliced(from, to - from);
    }

private:
    // The fields up to the level are all the reader cuts at columns.
    static constexpr int last_column = level_column + level_width;
    QStringView line_;
    bool simple_;
    std::array<qsizetype, last_column + 1> positions_;
};

std::optional<int> whole_number(QStringView text)
{
    text = text.trimmed();
    if (text.isEmpty() || text.size() > 3)
        return std::nullopt;
    int value = 0;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

std::optional<int> two_digits(QStringView text)
{
    if (text.size() != 2 || !text[0].isDigit() || !text[1].isDigit())
        return std::nullopt;
    return whole_number(text);
}

// "MM-dd-yyyy".
QDate log_date(QStringView line)
{
    if (line.size() < date_width || line[2] != u'-' || line[5] != u'-')
        return {};
    const auto month = two_digits(line.sliced(0, 2));
    const auto day = two_digits(line.sliced(3, 2));
    const auto century = two_digits(line.sliced(6, 2));
    const auto year = two_digits(line.sliced(8, 2));
    if (!month || !day || !century || !year)
        return {};
    return QDate(*century * 100 + *year, *month, *day);
}

// "  5%   ": the number right-aligned in three places.
std::optional<int> log_score(QStringView field)
{
    if (field.size() != score_width || field[3] != u'%' || !is_blank(field.sliced(4)))
        return std::nullopt;
    const auto score = whole_number(field.first(3));
    if (!score || *score > 100)
        return std::nullopt;
    return score;
}

std::optional<int> log_level(QStringView field)
{
    const auto level = whole_number(field);
    if (!level || *level < 1 || *level > highest_level || field.first(1) != u" ")
        return std::nullopt;
    return level;
}

// The texts a log repeats on every line (the names, the activities, the questions missed),
// each kept once and shared by the runs, which saves most of the reading's allocations. A
// log of ever new texts stops adding to it at its size.
class TextPool {
public:
    QString text(QStringView view)
    {
        const size_t key = qHash(view);
        auto [found, end] = texts_.equal_range(key);
        for (; found != end; ++found) {
            if (found->second == view)
                return found->second;
        }
        if (texts_.size() >= largest_pool)
            return view.toString();
        return texts_.emplace(key, view.toString())->second;
    }

private:
    static constexpr size_t largest_pool = 1 << 14;
    std::unordered_multimap<size_t, QString> texts_;
};

// "7 + 5 = 12, 9 - 4 = 5*": the questions after the level, each with "*" when help was
// given. The blanks an editor adds or takes away at the end change nothing.
QList<LoggedQuestion> missed_questions(QStringView rest, TextPool& pool)
{
    QList<LoggedQuestion> missed;
    while (!rest.isEmpty()) {
        const qsizetype comma = rest.indexOf(u',');
        QStringView item = (comma < 0 ? rest : rest.first(comma)).trimmed();
        rest = comma < 0 ? QStringView() : rest.sliced(comma + 1);
        const bool hint = item.endsWith(u'*');
        if (hint)
            item = item.chopped(1).trimmed();
        if (!item.isEmpty())
            missed.append({pool.text(item), hint});
    }
    return missed;
}

LoggedRun run_of(const QDate& date, QStringView name, QStringView activity, int score, int level,
                 QStringView rest, TextPool& pool)
{
    LoggedRun run;
    run.date = date;
    run.name = pool.text(name.trimmed());
    run.activity = pool.text(activity.trimmed());
    run.is_game = run.activity.endsWith(game_suffix);
    run.score = score;
    run.level = level;
    run.missed = missed_questions(rest, pool);
    return run;
}

// What may follow the level: nothing, or blanks and the questions missed.
bool is_rest(QStringView rest)
{
    return rest.isEmpty() || rest.front() == u' ';
}

// The line at the columns the program writes it in.
std::optional<LoggedRun> run_at_columns(QStringView line, const QDate& date, TextPool& pool)
{
    const ColumnMap columns(line);
    const auto gap = columns.field(date_width, name_column);
    const auto name = columns.field(name_column, activity_column);
    const auto activity = columns.field(activity_column, score_column);
    const auto score_text = columns.field(score_column, level_column);
    const auto level_text = columns.field(level_column, level_column + level_width);
    if (!gap || !name || !activity || !score_text || !level_text || !is_blank(*gap))
        return std::nullopt;
    const auto score = log_score(*score_text);
    const auto level = log_level(*level_text);
    const QStringView rest = line.sliced(columns.position(level_column + level_width));
    if (!score || !level || !is_rest(rest) || activity->trimmed().isEmpty())
        return std::nullopt;
    return run_of(date, *name, *activity, *score, *level, rest, pool);
}

// The activities the program logs: each activity's title, and each game's with "-Game" (a
// game on all four operations is "Mix All").
QStringList logged_activity_texts()
{
    QStringList texts;
    for (int index = 0; index < arithmetic_activity_count; ++index) {
        const QString activity = activity_title_for(index).mid(2);
        texts << activity;
        if (index != activity_mix_up)
            texts << activity + game_suffix;
    }
    texts << QStringLiteral("Mix All") + game_suffix;
    // The longest first, so that "Addition / Subtraction" is not taken for "Subtraction".
    std::sort(texts.begin(), texts.end(),
              [](const QString& a, const QString& b) { return a.size() > b.size(); });
    return texts;
}

// A line whose columns were shifted by an edit (a name shortened or lengthened by hand): the
// fields are found by their shapes instead. The score is the first "NNN%" after the date, the
// activity one the program logs at the end of the text before it, and the name what is left.
std::optional<LoggedRun> run_of_shifted_fields(QStringView line, const QDate& date, TextPool& pool)
{
    static const QStringList activities = logged_activity_texts();
    const qsizetype percent = line.indexOf(u'%', date_width);
    if (percent < 0)
        return std::nullopt;
    qsizetype score_start = percent;
    while (score_start > date_width && line[score_start - 1].isDigit())
        --score_start;
    const QStringView before = line.sliced(date_width, score_start - date_width);
    const QStringView fields = before.trimmed();
    if (before.isEmpty() || before.front() != u' ' || before.back() != u' ')
        return std::nullopt;
    const auto activity = std::find_if(activities.begin(), activities.end(),
                                       [fields](const QString& a) { return fields.endsWith(a); });
    if (activity == activities.end())
        return std::nullopt;
    const QStringView name = fields.chopped(activity->size());
    if (!name.isEmpty() && name.back() != u' ')
        return std::nullopt;
    const auto score = whole_number(line.sliced(score_start, percent - score_start));
    // After the score: blanks, the level, and blanks before the questions.
    QStringView after = line.sliced(percent + 1);
    const qsizetype blanks =
        std::find_if(after.begin(), after.end(), [](QChar c) { return c != u' '; }) - after.begin();
    if (!score || *score > 100 || blanks < 1)
        return std::nullopt;
    after = after.sliced(blanks);
    const qsizetype level_size = after.contains(u' ') ? after.indexOf(u' ') : after.size();
    const auto level = whole_number(after.first(level_size));
    if (!level || *level < 1 || *level > highest_level)
        return std::nullopt;
    return run_of(date, name, *activity, *score, *level, after.sliced(level_size), pool);
}

std::optional<LoggedRun> run_of_line(QStringView line, TextPool& pool)
{
    const QDate date = log_date(line);
    if (!date.isValid())
        return std::nullopt;
    if (auto run = run_at_columns(line, date, pool))
        return run;
    return run_of_shifted_fields(line, date, pool);
}

// The runs of a log read so far, and the texts they share.
struct LogReader {
    DataLogReading reading;
    TextPool pool;

    // Reads the lines of text, each ended by LF (CR LF) but perhaps the last.
    void read_lines(QStringView text)
    {
        while (!text.isEmpty()) {
            const qsizetype end = text.indexOf(u'\n');
            QStringView line = end < 0 ? text : text.first(end);
            if (line.endsWith(u'\r'))
                line.chop(1);
            if (auto run = run_of_line(line, pool))
                reading.runs.append(std::move(*run));
            else
                ++reading.skipped_lines;
            text = end < 0 ? QStringView() : text.sliced(end + 1);
        }
    }
};

DataLogReading failed_reading(const QString& path, int error_number)
{
    qCWarning(records_log) << "data log not read:" << path << "file error" << error_number;
    DataLogReading reading;
    reading.error_number = error_number;
    return reading;
}

} // namespace

std::optional<LoggedRun> read_data_log_line(QStringView line)
{
    TextPool pool;
    return run_of_line(line, pool);
}

DataLogReading read_data_log_text(QStringView text)
{
    LogReader reader;
    reader.read_lines(text);
    return std::move(reader.reading);
}

DataLogReading read_data_log_file(const QString& path,
                                  const std::function<bool(qint64 done, qint64 total)>& progress)
{
    // A pipe or a device in the log's place is never opened, so never waited on.
    if (const int error = file_error::open_error(path); error != file_error::none)
        return failed_reading(path, error);
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return failed_reading(path, file_error::from_errno(errno));
    struct stat info { };
    if (::fstat(fd, &info) != 0 || info.st_size > largest_log_bytes) {
        const int error = info.st_size > largest_log_bytes ? file_error::too_large
                                                           : file_error::from_errno(errno);
        ::close(fd);
        return failed_reading(path, error);
    }
    const qint64 total = info.st_size;
    LogReader reader;
    QByteArray pending;
    QByteArray chunk(read_chunk_bytes, Qt::Uninitialized);
    qint64 done = 0;
    int error = file_error::none;
    for (;;) {
        const ssize_t n = ::read(fd, chunk.data(), size_t(chunk.size()));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            error = file_error::from_errno(errno);
            break;
        }
        done += n;
        if (n == 0) {
            reader.read_lines(QString::fromUtf8(pending));
            break;
        }
        pending.append(chunk.constData(), n);
        // Whole lines only: a line end is never inside a UTF-8 character.
        const qsizetype last_end = pending.lastIndexOf('\n');
        if (last_end >= 0) {
            reader.read_lines(QString::fromUtf8(pending.first(last_end + 1)));
            pending.remove(0, last_end + 1);
        }
        if (progress && !progress(std::min(done, total), total)) {
            reader.reading.stopped = true;
            break;
        }
    }
    ::close(fd);
    if (error != file_error::none)
        return failed_reading(path, error);
    return std::move(reader.reading);
}

QString data_log_read_error_text(int error_number)
{
    //: %1 is the error number
    return QCoreApplication::translate("DataLog", "Data Log Read Error  %1").arg(error_number);
}

DataLogReading merged_readings(const QList<DataLogReading>& readings)
{
    DataLogReading merged;
    for (const DataLogReading& reading : readings) {
        merged.runs.append(reading.runs);
        merged.skipped_lines += reading.skipped_lines;
        if (merged.error_number == file_error::none)
            merged.error_number = reading.error_number;
        merged.stopped = merged.stopped || reading.stopped;
    }
    // Names are trimmed as they are read; a stable sort keeps each day's runs in log order.
    std::stable_sort(merged.runs.begin(), merged.runs.end(),
                     [](const LoggedRun& a, const LoggedRun& b) { return a.date < b.date; });
    return merged;
}

} // namespace sq
