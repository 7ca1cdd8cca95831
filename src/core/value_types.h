#pragma once
// The value types that every window and procedure shares.

#include <QString>
#include <cstdint>

namespace sq {

using Integer = std::int16_t; // 16-bit signed, as the settings file stores it
using Single = float;
using Text = QString;
using Flag = std::int16_t;       // true = -1, false = 0
using CheckValue = std::int16_t; // 0 or 1 from a check box; any non-zero counts as set

inline constexpr Flag flag_true = -1;
inline constexpr Flag flag_false = 0;

// A flag is toggled by its bitwise complement, so -1 and 0 swap.
constexpr Flag toggle_flag(Flag value)
{
    return static_cast<Flag>(~value);
}
constexpr Flag to_flag(bool value)
{
    return value ? flag_true : flag_false;
}
constexpr bool is_set(Integer value)
{
    return value != 0;
}

} // namespace sq
