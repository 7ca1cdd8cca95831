#include "records/progress_chart_loader.h"

#include "core/program_module.h"
#include "records/records_log.h"

// Test programs link the chart itself (tests/CMakeLists.txt); the program has only the
// module, and this stays null in it.
extern "C" QWidget* skyquill_make_progress_chart(const sq::ProgressChartData* data, QWidget* parent)
    __attribute__((weak));

namespace sq {

QWidget* load_progress_chart(const ProgressChartData& data, QWidget* parent)
{
    if (skyquill_make_progress_chart)
        return skyquill_make_progress_chart(&data, parent);
    using Entry = QWidget* (*)(const ProgressChartData*, QWidget*);
    const auto entry = reinterpret_cast<Entry>(
        program_module_entry(QStringLiteral("skyquill-chart.so"), SKYQUILL_CHART_ENTRY));
    if (!entry) {
        qCWarning(records_log) << "no chart: the chart module is missing or broken";
        return nullptr;
    }
    return entry(&data, parent);
}

} // namespace sq
