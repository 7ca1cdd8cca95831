/*
 * Turns logged runs into the figures of the progress view: names and activities to choose from,
 * weekly totals, the facts missed most and a grid of missed factors. The functions keep no state;
 * a caller narrows the reading with runs_of and hands that list to the others. Missed questions
 * are stored as text, so the fact list and the grid first count equal texts and then parse them
 * with parsed_question, leaving out those it can't read.
 */
#include "records/progress_figures.h"

#include "core/run_result.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <optional>

namespace sq {

namespace {

constexpr int fewest_questions = 5;
constexpr int most_questions = 50;

// Each text once, sorted without regard to case (then with it).
QStringList sorted_unique(const QSet<QString>& unique)
{
    // A set gives its texts in no fixed order, so the list has to be sorted to look the same at
    // each call.
    QStringList texts(unique.begin(), unique.end());
    // "Anna" and "anna" are equal without case; the second comparison gives such pairs a fixed
    // order, "Anna" first.
    std::sort(texts.begin(), texts.end(), [](const QString& a, const QString& b) {
        const int order = a.compare(b, Qt::CaseInsensitive);
        return order != 0 ? order < 0 : a < b;
    });
    return texts;
}

// A question as the program writes it: "7 + 5 = 12", "-3 * -4 = 12", "12 / 3 = 4".
struct ParsedQuestion {
    int first = 0;
    QChar op;
    int second = 0;
    int result = 0;
    QString question; // "7 + 5"
    QString answer;   // "12"
};

// Empty when the text is not a whole number or does not fit an int, so that a failed reading is
// not taken for a real 0.
std::optional<int> integer(QStringView text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

std::optional<ParsedQuestion> parsed_question(const Text& text)
{
    // The parts are views into text, which has to outlive them; what is returned is copied out. A
    // minus sign stays with its number, so "-3 * -4 = 12" gives five parts as well.
    const QList<QStringView> parts = QStringView(text).split(u' ', Qt::SkipEmptyParts);
    // The count is tested first, because the tests after it index into the parts.
    if (parts.size() != 5 || parts[1].size() != 1 || parts[3] != u"=")
        return std::nullopt;
    const QChar op = parts[1].front();
    const auto first = integer(parts[0]);
    const auto second = integer(parts[2]);
    const auto result = integer(parts[4]);
    if (!QStringView(u"+-*/").contains(op) || !first || !second || !result)
        return std::nullopt;
    // Put together anew with single spaces, so that texts differing only in their spacing give the
    // same question and count as one fact.
    QString without_answer = parts[0].toString();
    without_answer += u' ';
    without_answer += op;
    without_answer += u' ';
    without_answer += parts[2];
    return ParsedQuestion{*first, op, *second, *result, without_answer, parts[4].toString()};
}

QDate monday_of(const QDate& date)
{
    return date.addDays(1 - date.dayOfWeek());
}

// A fact's counts while they are gathered, with the place of its latest miss; latest_run stays -1
// until a miss is entered.
struct FactTally {
    PractiseFact fact;
    QDate latest;
    qsizetype latest_run = -1; // the run's place in the list, for misses of the same day
};

} // namespace

QStringList child_names(const DataLogReading& reading)
{
    QSet<QString> names;
    for (const LoggedRun& run : reading.runs)
        names.insert(run.name);
    return sorted_unique(names);
}

QStringList logged_activities(const DataLogReading& reading)
{
    QSet<QString> activities;
    for (const LoggedRun& run : reading.runs)
        activities.insert(run.activity);
    return sorted_unique(activities);
}

QList<LoggedRun> runs_of(const DataLogReading& reading, const Text& name, const Text& activity)
{
    QList<LoggedRun> runs;
    for (const LoggedRun& run : reading.runs) {
        if (run.name == name && (activity.isEmpty() || run.activity == activity))
            runs.append(run);
    }
    return runs;
}

int highest_level(const QList<LoggedRun>& runs)
{
    int level = 1;
    for (const LoggedRun& run : runs)
        level = std::max(level, run.level);
    return level;
}

int guessed_question_count(const LoggedRun& run, int question_count_guess)
{
    const int missed = int(run.missed.size());
    if (missed > 0) {
        // Tries counts upwards and takes the first that fits: 2 missed at a score of 80 fails from
        // 5 to 9 (7 right of 9 is about 78) and fits at 10, with 8 right. With more than 50 missed
        // the loop does not run.
        for (int count = std::max(fewest_questions, missed); count <= most_questions; ++count) {
            if (score_percent(count - missed, count) == run.score)
                return count;
        }
    }
    return std::max(question_count_guess, missed);
}

QList<WeekCount> weekly_counts(const QList<LoggedRun>& runs, int question_count_guess)
{
    if (runs.isEmpty())
        return {};
    // Looks for both ends by date and so does not rely on the order of the runs. The list must not
    // be empty here, as both iterators are dereferenced below.
    const auto [earliest, latest] =
        std::minmax_element(runs.begin(), runs.end(),
                            [](const LoggedRun& a, const LoggedRun& b) { return a.date < b.date; });
    const QDate first_week = monday_of(earliest->date);
    QList<WeekCount> weeks;
    // Every week gets its entry before the counting, so a week's place in the list follows from
    // its distance to the first.
    for (QDate week = first_week; week <= latest->date; week = week.addDays(7))
        weeks.append({week, 0, 0});
    for (const LoggedRun& run : runs) {
        // Monday to Monday is a multiple of 7 days: a run 9 days after the first Monday has its
        // own Monday at 7, so index 1.
        WeekCount& week = weeks[first_week.daysTo(monday_of(run.date)) / 7];
        ++week.runs;
        week.questions += guessed_question_count(run, question_count_guess);
    }
    return weeks;
}

QList<PractiseFact> facts_to_practise(const QList<LoggedRun>& runs, int limit)
{
    // Counted by the text as logged first (a log repeats a few hundred texts), then each
    // text read once and its counts added to its fact.
    QHash<QString, FactTally> by_text;
    for (qsizetype index = 0; index < runs.size(); ++index) {
        const LoggedRun& run = runs[index];
        for (const LoggedQuestion& missed : run.missed) {
            FactTally& tally = by_text[missed.text];
            ++tally.fact.misses;
            tally.fact.misses_with_help += missed.hint_given ? 1 : 0;
            // The newest miss decides the activity shown; on the same day the run further down the
            // list counts as newer.
            if (tally.latest_run < 0 || run.date > tally.latest
                || (run.date == tally.latest && index > tally.latest_run)) {
                tally.latest = run.date;
                tally.latest_run = index;
                tally.fact.activity = run.activity;
            }
        }
    }
    // Different texts can hold the same question, so their tallies are added up here under the
    // question without its answer.
    QHash<QString, FactTally> by_question;
    for (auto text = by_text.cbegin(); text != by_text.cend(); ++text) {
        const auto question = parsed_question(text.key());
        if (!question)
            continue;
        FactTally& tally = by_question[question->question];
        // A hash is walked in no fixed order, so which text was missed last has to be compared
        // again; the answer and the activity come from that one.
        const bool later = tally.latest_run < 0 || text->latest > tally.latest
            || (text->latest == tally.latest && text->latest_run > tally.latest_run);
        tally.fact.question = question->question;
        tally.fact.misses += text->fact.misses;
        tally.fact.misses_with_help += text->fact.misses_with_help;
        if (later) {
            tally.fact.answer = question->answer;
            tally.fact.activity = text->fact.activity;
            tally.latest = text->latest;
            tally.latest_run = text->latest_run;
        }
    }
    QList<FactTally> ordered = by_question.values();
    // The question is unique among the tallies, so as the last criterion it leaves no ties and the
    // order does not depend on the hash.
    std::sort(ordered.begin(), ordered.end(), [](const FactTally& a, const FactTally& b) {
        if (a.fact.misses != b.fact.misses)
            return a.fact.misses > b.fact.misses;
        if (a.latest != b.latest)
            return a.latest > b.latest;
        if (a.latest_run != b.latest_run)
            return a.latest_run > b.latest_run;
        return a.fact.question < b.fact.question;
    });
    QList<PractiseFact> facts;
    for (const FactTally& tally : ordered) {
        if (facts.size() >= limit)
            break;
        facts.append(tally.fact);
    }
    return facts;
}

FactGrid multiplication_grid(const QList<LoggedRun>& runs)
{
    QHash<QString, int> misses_by_text;
    for (const LoggedRun& run : runs) {
        for (const LoggedQuestion& missed : run.missed)
            ++misses_by_text[missed.text];
    }
    FactGrid grid;
    // Keeps the indexes below within the array; a factor of 0 or 13 leaves the question out.
    const auto in_grid = [](int factor) { return factor >= 1 && factor <= fact_grid_size; };
    for (auto text = misses_by_text.cbegin(); text != misses_by_text.cend(); ++text) {
        const auto question = parsed_question(text.key());
        if (!question || (question->op != u'*' && question->op != u'/'))
            continue;
        // "a * b = c" at (a, b); "c / a = b" at (a, b).
        const int a = question->op == u'*' ? question->first : question->second;
        // "12 / 3 = 4" gives a = 3 and b = 4, the cell misses[2][3], which "3 * 4 = 12" shares; "4
        // * 3 = 12" has its own.
        const int b = question->op == u'*' ? question->second : question->result;
        if (!in_grid(a) || !in_grid(b))
            continue;
        // Several texts can add to one cell. Cells only grow, so comparing after each addition
        // leaves the largest in most.
        int& cell = grid.misses[a - 1][b - 1];
        cell += *text;
        grid.most = std::max(grid.most, cell);
    }
    return grid;
}

} // namespace sq
