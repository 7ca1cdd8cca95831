#pragma once
// The program's 16-colour palette, by index.

#include <QColor>

#include <array>

namespace sq {

enum PaletteIndex : int {
    palette_black = 0,
    palette_blue = 1,
    palette_green = 2,
    palette_cyan = 3,
    palette_red = 4,
    palette_magenta = 5,
    palette_brown = 6,
    palette_light_grey = 7,
    palette_dark_grey = 8,
    palette_light_blue = 9,
    palette_light_green = 10,
    palette_light_cyan = 11,
    palette_light_red = 12,
    palette_light_magenta = 13,
    palette_yellow = 14,
    palette_white = 15,
};

inline constexpr int palette_size = 16;

inline constexpr std::array<QRgb, palette_size> palette_rgb_values{
    0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
    0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};

// The red, green and blue of palette index 0..15; an index outside the palette gives black.
constexpr QRgb palette_rgb(int index)
{
    return index >= 0 && index < palette_size ? palette_rgb_values[static_cast<size_t>(index)]
                                              : 0x000000;
}

// The colour of palette index 0..15; an index outside the palette gives black.
QColor palette_colour(int index);

// How well one colour reads on the other: the ratio of their relative luminances (each plus
// 0.05), from 1 (the same) to 21 (black and white). Text wants at least 3 to be read at a
// glance, also by those who do not tell red from green.
double contrast_ratio(QRgb first, QRgb second);
inline constexpr double least_readable_contrast = 3.0;

} // namespace sq
