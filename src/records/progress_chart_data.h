#pragma once
// What the progress chart draws, as plain values: the chart module (skyquill-chart.so) gets
// them from the progress window and draws them with Qt Charts, which the program itself does
// not link. The texts come translated from the window, so the module translates nothing.

#include <QDate>
#include <QDateTime>
#include <QString>

#include <vector>

namespace sq {

// One run: when it ended, its score in percent and the user level it was played at.
struct ChartRun {
    QDateTime when;
    int score = 0;
    int level = 0;
};

// One week from its Monday: how many runs and questions it had.
struct ChartWeek {
    QDate week_start;
    int runs = 0;
    int questions = 0;
};

struct ChartTexts {
    QString scores_title;           // "Score of every run"
    QString score_axis;             // "Score (%)"
    QString date_axis;              // "Date"
    QString level_name;             // "Level %1", the legend's name of a level's points
    QString weeks_title;            // "Runs and questions per week"
    QString runs_name;              // "Runs"
    QString questions_name;         // "Questions"
    QString accessible_name;        // the chart's name for a screen reader
    QString accessible_description; // the runs in words, for a screen reader
};

struct ProgressChartData {
    std::vector<ChartRun> runs; // in time order
    std::vector<ChartWeek> weeks;
    ChartTexts texts;
    QString date_format; // the user's short date format (QLocale::ShortFormat)
};

} // namespace sq
