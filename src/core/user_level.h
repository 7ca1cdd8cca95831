#pragma once

#include "core/value_types.h"

#include <optional>

namespace sq {

inline constexpr int lowest_user_level = 1;
inline constexpr int highest_user_level = 7;

struct LevelBounds {
    Integer max_number; // largest operand of addition and subtraction
    Integer max_factor; // largest operand of multiplication and division
    bool operator==(const LevelBounds&) const = default;
};

// The bounds of a user level 1..7; nothing for any other level.
std::optional<LevelBounds> level_bounds(int user_level);

} // namespace sq
