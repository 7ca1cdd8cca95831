#pragma once
// The countries of the 24 flag pictures: flag n shows country n.

#include "core/value_types.h"

namespace sq {

inline constexpr int country_count = 24;

// The name of country n (0..23), as "New Zealand"; empty for any other n.
Text country_name(int n);

} // namespace sq
