#pragma once
// The program's 16-colour palette, by index: 0 black, 1 blue, 2 green, 3 cyan, 4 red,
// 5 magenta, 6 brown, 7 light grey, 8 dark grey, 9 light blue, 10 light green,
// 11 light cyan, 12 light red, 13 light magenta, 14 yellow, 15 white.

#include <QColor>

namespace sq {

inline constexpr int palette_size = 16;

// The colour of palette index 0..15; an index outside the palette gives black.
QColor palette_colour(int index);

} // namespace sq
