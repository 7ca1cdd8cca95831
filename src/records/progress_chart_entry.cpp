// The entry of the chart module (progress_chart_loader.h).

#include "records/progress_chart.h"
#include "records/progress_chart_loader.h"

extern "C" Q_DECL_EXPORT QWidget* skyquill_make_progress_chart(const sq::ProgressChartData* data,
                                                               QWidget* parent)
{
    return new sq::ProgressChart(*data, parent);
}
