#pragma once
// Where every number of the settings may lie, in one place: the file's reader brings what it
// read into these ranges, and the settings store keeps every change inside them.

#include "core/settings.h"

namespace sq {

// The value the field can take that is nearest to value: a count, speed or time is clamped,
// a choice that names no option becomes the field's first choice. A field without a range
// (the reserved ones) gets the value as given.
Integer in_range(Integer Settings::*field, int value);

// Every field of settings brought into its range, the reserved fields left exactly as read.
void bring_into_range(Settings& settings);

} // namespace sq
