#include "core/user_level.h"

#include "core/shared_state.h"

#include <array>

namespace sq {

namespace {
constexpr std::array<LevelBounds, 7> level_table{{
    {5, 3}, {10, 5}, {25, 7}, {50, 10}, {100, 12}, {500, 15}, {999, 30},
}};
}

std::optional<LevelBounds> level_bounds(int user_level)
{
    if (user_level < lowest_user_level || user_level > highest_user_level)
        return std::nullopt;
    return level_table[static_cast<size_t>(user_level - 1)];
}

void set_level_bounds(int user_level, ProgramState& state)
{
    if (const auto bounds = level_bounds(user_level)) {
        state.level_max_number = bounds->max_number;
        state.level_max_factor = bounds->max_factor;
    }
}

void set_level_bounds()
{
    set_level_bounds(settings.user_level, program_state);
}

} // namespace sq
