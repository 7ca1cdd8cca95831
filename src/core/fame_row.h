#pragma once

#include "core/value_types.h"

#include <array>

namespace sq {

// One place in a hall of fame; an empty row has empty texts and score 0.
struct FameRow {
    Text name;
    Integer score = 0;
    Text level_tag; // "L3 Q20": user level and number of questions

    bool operator==(const FameRow&) const = default;
};

inline constexpr int fame_row_count = 10;
using FameTable = std::array<FameRow, fame_row_count>;

} // namespace sq
