/*
 * Thins a list of runs to what a chart can show: one point a run, and past most_points one a day,
 * then one a week. The grouping walks the list once and closes a group where the date or key
 * changes, so the runs must come in date order; unsorted, one day would get several points.
 */
#include "records/progress_chart_points.h"

#include <algorithm>
#include <functional>

namespace sq {

namespace {

constexpr qint64 day_ms = 24 * 3600 * 1000;

QDate monday_of(const QDate& date)
{
    return date.addDays(1 - date.dayOfWeek());
}

// One point for each run of a day, spread over it.
std::vector<ChartRun> run_points(const QList<LoggedRun>& runs)
{
    std::vector<ChartRun> points;
    for (qsizetype first = 0; first < runs.size();) {
        qsizetype end = first;
        while (end < runs.size() && runs.at(end).date == runs.at(first).date)
            ++end;
        // One part more than the day has runs keeps the points off both midnights: three runs give
        // steps of 86400000 / 4 ms, so 6, 12 and 18 hours after the day's start.
        const qint64 step = day_ms / (end - first + 1);
        const QDateTime day = runs.at(first).date.startOfDay();
        for (qsizetype i = first; i < end; ++i)
            points.push_back(
                {day.addMSecs(step * (i - first + 1)), runs.at(i).score, runs.at(i).level});
        first = end;
    }
    return points;
}

// One point for each group of runs that key puts together: the average score (rounded half
// up), the highest level.
std::vector<ChartRun> grouped_points(const QList<LoggedRun>& runs,
                                     const std::function<QDate(const QDate&)>& key)
{
    std::vector<ChartRun> points;
    for (qsizetype first = 0; first < runs.size();) {
        const QDate group = key(runs.at(first).date);
        int score_sum = 0;
        int level = 0;
        qsizetype end = first;
        for (; end < runs.size() && key(runs.at(end).date) == group; ++end) {
            score_sum += runs.at(end).score;
            level = std::max(level, runs.at(end).level);
        }
        const auto count = static_cast<int>(end - first);
        // Rounds half up in whole numbers: scores 80 and 85 give (2 * 165 + 2) / (2 * 2) = 83.
        points.push_back({group.startOfDay().addMSecs(day_ms / 2),
                          (2 * score_sum + count) / (2 * count), level});
        first = end;
    }
    return points;
}

} // namespace

ChartPoints chart_points(const QList<LoggedRun>& runs, int most_points)
{
    if (runs.size() <= most_points)
        return {ChartGrouping::runs, run_points(runs)};
    std::vector<ChartRun> days = grouped_points(runs, [](const QDate& date) { return date; });
    if (static_cast<int>(days.size()) <= most_points)
        return {ChartGrouping::days, std::move(days)};
    // Weeks are the coarsest step and are returned even when they too pass most_points.
    return {ChartGrouping::weeks, grouped_points(runs, monday_of)};
}

} // namespace sq
