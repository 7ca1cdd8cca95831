#include "core/setting_ranges.h"

#include <algorithm>
#include <iterator>

namespace sq {

namespace {

enum class RangeKind { clamped, choice };

struct SettingRange {
    Integer Settings::*field;
    RangeKind kind;
    int low = 0;
    int high = 0;
    Integer fallback = 0; // for a choice that names no option
};

// Counts, speeds and times are clamped to the nearest usable value: a question count of 0 or
// 1 would end a run before it starts, a level of 0 has no number bounds, a speed or interval
// of 0 or less would stall the airplane or the moving pieces.
constexpr SettingRange setting_ranges[] = {
    {&Settings::flight_speed, RangeKind::clamped, 5, 150},
    {&Settings::question_count, RangeKind::clamped, 5, 50},
    {&Settings::user_level, RangeKind::clamped, 1, 7},
    {&Settings::game_flash_seconds, RangeKind::clamped, 1, 32},
    {&Settings::duru_vevodudi_speed, RangeKind::clamped, 10, 5000},
    {&Settings::extra_numbers, RangeKind::clamped, 0, 8},
    {&Settings::sign_option, RangeKind::choice, 0, 2, 0},
    {&Settings::game_operation, RangeKind::choice, 0, 6, 2},
    {&Settings::game_view_mode, RangeKind::choice, 0, 3, 0},
    {&Settings::graphics_set, RangeKind::choice, 0, 1, 0},
    {&Settings::log_viewer_option, RangeKind::choice, 0, 1, 0},
    {&Settings::data_log_option, RangeKind::choice, 0, 1, 0},
};

Integer value_in_range(const SettingRange& range, int value)
{
    switch (range.kind) {
    case RangeKind::clamped:
        return static_cast<Integer>(std::clamp(value, range.low, range.high));
    case RangeKind::choice:
        return value >= range.low && value <= range.high ? static_cast<Integer>(value)
                                                         : range.fallback;
    }
    return static_cast<Integer>(value);
}

} // namespace

Integer in_range(Integer Settings::*field, int value)
{
    const auto range = std::find_if(std::begin(setting_ranges), std::end(setting_ranges),
                                    [field](const SettingRange& r) { return r.field == field; });
    if (range == std::end(setting_ranges))
        return static_cast<Integer>(std::clamp<int>(value, INT16_MIN, INT16_MAX));
    return value_in_range(*range, value);
}

void bring_into_range(Settings& settings)
{
    for (const SettingRange& range : setting_ranges)
        settings.*range.field = value_in_range(range, settings.*range.field);
}

} // namespace sq
