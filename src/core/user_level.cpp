/*
 * Looks up the operand bounds of a user level; level 1 is at index 0, so level 3 gives {25, 7}.
 */
#include "core/user_level.h"

#include <array>

namespace sq {

namespace {
constexpr std::array<LevelBounds, 7> level_table{{
    {5, 3},
    {10, 5},
    {25, 7},
    {50, 10},
    {100, 12},
    {500, 15},
    {999, 30},
}};
}

std::optional<LevelBounds> level_bounds(int user_level)
{
    if (user_level < lowest_user_level || user_level > highest_user_level)
        return std::nullopt;
    return level_table[static_cast<size_t>(user_level - 1)];
}

} // namespace sq
