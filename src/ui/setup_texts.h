#pragma once
// The texts of the setup dialog that are worked out from values.

#include "core/number_text.h"

#include <QString>

namespace sq {

// The speed bar keeps the stored speed; people are shown four times as much.
inline constexpr int shown_speed_factor = 4;

// "Flight Speed:" and the shown speed with a blank before it: 6 gives "Flight Speed: 24".
QString flight_speed_text(int bar_value);

} // namespace sq
