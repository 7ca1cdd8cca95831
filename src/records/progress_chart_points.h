#pragma once
// The points of the progress chart from a child's runs: one a run while they are few enough to
// be told apart, otherwise one a day, or one a week, each with the average score and the
// highest level of its runs. The table of the runs keeps every run.

#include "records/logged_run.h"
#include "records/progress_chart_data.h"

#include <QList>

#include <vector>

namespace sq {

enum class ChartGrouping { runs, days, weeks };

struct ChartPoints {
    ChartGrouping grouping = ChartGrouping::runs;
    std::vector<ChartRun> points; // in time order
};

// The log keeps the day of a run, not its time: the runs of one day are spread over it in
// their order, so that their points stand apart; a day's point stands at its noon, a week's at
// its Monday's (the runs in date order, as the reading gives them).
ChartPoints chart_points(const QList<LoggedRun>& runs, int most_points = 400);

} // namespace sq
