#pragma once
// The progress window's chart, code of the chart module (skyquill-chart.so): the score of every
// run over time, a point's colour and marker telling its level, and under it the runs and
// questions of each week. Drawn with Qt Charts, which only the module links.

#include "records/progress_chart_data.h"

#include <QWidget>

namespace sq {

class ProgressChart final : public QWidget {
public:
    explicit ProgressChart(const ProgressChartData& data, QWidget* parent = nullptr);
};

} // namespace sq
