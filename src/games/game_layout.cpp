#include "games/game_layout.h"

#include <algorithm>

namespace sq {

namespace {

constexpr double designed_width = 1024.0;
constexpr double designed_height = 768.0;
// Up to four times: a 4096-pixel-wide screen without scaling shows the game as 1024 does.
constexpr double largest_scale = 4.0;

} // namespace

double game_scale(QSize outer)
{
    const double by_size =
        std::min(outer.width() / designed_width, outer.height() / designed_height);
    return std::clamp(by_size, 1.0, largest_scale);
}

int centred_left(int area_width, int width)
{
    return (area_width - width) / 2;
}

} // namespace sq
