#pragma once
// The progress chart comes from the chart module skyquill-chart.so beside the program (where a
// test program links the chart itself, from there): Qt Charts and the OpenGL widgets it
// brings are loaded only when the progress window first draws a chart.

#include "records/progress_chart_data.h"

#include <functional>

class QWidget;

namespace sq {

// Makes the chart widget of the data, a child of parent; nullptr, with the reason in the log,
// when the module is missing or broken.
QWidget* load_progress_chart(const ProgressChartData& data, QWidget* parent);

// How a window gets its chart: load_progress_chart, or a test's stand-in.
using ChartMaker = std::function<QWidget*(const ProgressChartData& data, QWidget* parent)>;

} // namespace sq

// The function the module exports, and test programs link: a new chart widget.
#define SKYQUILL_CHART_ENTRY "skyquill_make_progress_chart"
