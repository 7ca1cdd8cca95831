#include "records/progress_chart.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QDateTimeAxis>
#include <QLegendMarker>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <map>

namespace sq {

namespace {

// Level 1..7: a colour and a marker each, so that the levels are told apart also in grey
// print and by those who do not tell red from green.
struct LevelLook {
    QRgb colour;
    QScatterSeries::MarkerShape shape;
};
constexpr std::array<LevelLook, 7> level_looks{{
    {0x1F77B4, QScatterSeries::MarkerShapeCircle},
    {0xD62728, QScatterSeries::MarkerShapeRectangle},
    {0x2CA02C, QScatterSeries::MarkerShapeTriangle},
    {0x9467BD, QScatterSeries::MarkerShapeRotatedRectangle},
    {0xFF7F0E, QScatterSeries::MarkerShapeStar},
    {0x17BECF, QScatterSeries::MarkerShapePentagon},
    {0x000000, QScatterSeries::MarkerShapeCircle},
}};
// The weeks shown as bars: the last ones; the window's table holds them all.
constexpr size_t weeks_in_chart = 16;

LevelLook level_look(int level)
{
    const auto index = static_cast<size_t>(std::clamp(level, 1, 7) - 1);
    return level_looks.at(index);
}

// The axis from 0 to a little above top, with a line and a whole number every interval up to
// top: a point at the top is drawn whole, not cut by the edge of the chart.
void show_up_to(QValueAxis* axis, double top, double interval)
{
    axis->setLabelFormat(QStringLiteral("%d"));
    axis->setRange(0, top * 1.1);
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(0);
    axis->setTickInterval(interval);
}

QChartView* view_of(QChart* chart, QWidget* parent)
{
    chart->setMargins(QMargins(4, 4, 4, 4));
    chart->legend()->setAlignment(Qt::AlignRight);
    auto* view = new QChartView(chart, parent);
    view->setRenderHint(QPainter::Antialiasing);
    view->setFocusPolicy(Qt::NoFocus);
    return view;
}

QChartView* scores_view(const ProgressChartData& data, QWidget* parent)
{
    auto* chart = new QChart;
    chart->setTitle(data.texts.scores_title);

    auto* time_axis = new QDateTimeAxis;
    time_axis->setFormat(data.date_format);
    time_axis->setTitleText(data.texts.date_axis);
    auto* score_axis = new QValueAxis;
    show_up_to(score_axis, 100, 20);
    score_axis->setTitleText(data.texts.score_axis);
    chart->addAxis(time_axis, Qt::AlignBottom);
    chart->addAxis(score_axis, Qt::AlignLeft);

    // The line joins the runs in time; the points on it show the levels.
    auto* line = new QLineSeries;
    line->setColor(QColor(0x80, 0x80, 0x80));
    std::map<int, QScatterSeries*> levels;
    for (const ChartRun& run : data.runs) {
        const auto x = static_cast<qreal>(run.when.toMSecsSinceEpoch());
        line->append(x, run.score);
        QScatterSeries*& points = levels[run.level];
        if (!points) {
            const LevelLook look = level_look(run.level);
            points = new QScatterSeries;
            points->setName(data.texts.level_name.arg(run.level));
            points->setColor(QColor::fromRgb(look.colour));
            points->setBorderColor(QColor::fromRgb(look.colour).darker(150));
            points->setMarkerShape(look.shape);
            points->setMarkerSize(11);
        }
        points->append(x, run.score);
    }
    chart->addSeries(line);
    line->attachAxis(time_axis);
    line->attachAxis(score_axis);
    for (const auto& [level, points] : levels) {
        chart->addSeries(points);
        points->attachAxis(time_axis);
        points->attachAxis(score_axis);
    }
    // The line is no level: the legend names the levels only.
    for (QLegendMarker* marker : chart->legend()->markers(line))
        marker->setVisible(false);
    if (!data.runs.empty()) {
        // A day on either side, so that the first and last points are not cut at the edge.
        const QDateTime first = data.runs.front().when.addDays(-1);
        const QDateTime last = data.runs.back().when.addDays(1);
        time_axis->setRange(first, last);
        time_axis->setTickCount(std::clamp(static_cast<int>(first.daysTo(last)) + 1, 2, 7));
    }
    return view_of(chart, parent);
}

// The step of a counts axis: 1, 2 or 5 times a power of ten, so that at most four steps
// reach most. The weekly chart is low, and Qt cuts labels that stand closer than their
// height to "...".
int count_step(int most)
{
    for (int scale = 1;; scale *= 10)
        for (const int step : {1, 2, 5})
            if (step * scale * 4 >= most)
                return step * scale;
}

// An axis of counts from 0 that shows whole numbers only, its labels in its series' colour.
QValueAxis* counts_axis(int most, const QColor& colour)
{
    auto* axis = new QValueAxis;
    axis->setLabelsColor(colour.darker(130));
    const int step = count_step(most);
    show_up_to(axis, (most + step - 1) / step * step, step);
    return axis;
}

QChartView* weeks_view(const ProgressChartData& data, QWidget* parent)
{
    auto* chart = new QChart;
    chart->setTitle(data.texts.weeks_title);
    const size_t first =
        data.weeks.size() > weeks_in_chart ? data.weeks.size() - weeks_in_chart : 0;

    auto* runs = new QBarSet(data.texts.runs_name);
    runs->setColor(QColor::fromRgb(0x1F77B4));
    auto* questions = new QLineSeries;
    questions->setName(data.texts.questions_name);
    questions->setColor(QColor::fromRgb(0xD62728));
    questions->setPointsVisible(true);
    questions->setMarkerSize(7);
    QStringList weeks;
    int most_runs = 1;
    int most_questions = 1;
    for (size_t i = first; i < data.weeks.size(); ++i) {
        const ChartWeek& week = data.weeks[i];
        weeks.append(week.week_start.toString(data.date_format));
        runs->append(week.runs);
        questions->append(static_cast<qreal>(i - first), week.questions);
        most_runs = std::max(most_runs, week.runs);
        most_questions = std::max(most_questions, week.questions);
    }
    auto* bars = new QBarSeries;
    bars->setBarWidth(0.6);
    bars->append(runs);
    chart->addSeries(bars);
    chart->addSeries(questions);

    auto* week_axis = new QBarCategoryAxis;
    week_axis->append(weeks);
    // Whole numbers on both sides; the legend says which side is which.
    auto* runs_axis = counts_axis(most_runs, runs->color());
    auto* questions_axis = counts_axis(most_questions, questions->color());
    chart->addAxis(week_axis, Qt::AlignBottom);
    chart->addAxis(runs_axis, Qt::AlignLeft);
    chart->addAxis(questions_axis, Qt::AlignRight);
    bars->attachAxis(week_axis);
    bars->attachAxis(runs_axis);
    questions->attachAxis(week_axis);
    questions->attachAxis(questions_axis);
    return view_of(chart, parent);
}

} // namespace

ProgressChart::ProgressChart(const ProgressChartData& data, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("progress_chart"));
    setAccessibleName(data.texts.accessible_name);
    setAccessibleDescription(data.texts.accessible_description);
    QChartView* scores = scores_view(data, this);
    scores->setAccessibleName(data.texts.scores_title);
    scores->setAccessibleDescription(data.texts.accessible_description);
    QChartView* weeks = weeks_view(data, this);
    weeks->setAccessibleName(data.texts.weeks_title);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scores, 3);
    layout->addWidget(weeks, 2);
}

} // namespace sq
