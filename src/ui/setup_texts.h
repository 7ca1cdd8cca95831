#pragma once
// The texts of the setup dialog that are worked out from values.

#include <QString>

namespace sq {

// The speed bar keeps the stored speed; people are shown four times as much.
inline constexpr int shown_speed_factor = 4;

// "Flight Speed:" and the shown speed with a blank before it: 6 gives "Flight Speed: 24".
QString flight_speed_text(int bar_value);
// "# of Questions:" and the number with a blank before it: "# of Questions: 10".
QString question_count_text(int bar_value);
// The range of operands up to largest: "0 - 25".
QString number_range_text(int largest);

} // namespace sq
