/*
 * Draws a back and a digit colour by rejection: unsuitable palette indexes are redrawn one at a
 * time, and a pair with too little contrast is thrown away whole.
 */
#include "activity/pad_key_colours.h"

#include "core/palette_colour.h"

#include <cstdlib>

namespace sq {

namespace {

constexpr int light_grey = 7;
constexpr int dark_grey = 8;
constexpr int half = 8; // colours 0..7 are the dark half, 8..15 their light twins

bool is_grey(int colour)
{
    return colour == light_grey || colour == dark_grey;
}

} // namespace

PadKeyColours draw_pad_key_colours(RandomSource& random)
{
    // Drawn indexes start at 0, so -1 matches none.
    return draw_colours_avoiding(random, -1);
}

PadKeyColours draw_colours_avoiding(RandomSource& random, int avoided)
{
    int back = 0;
    int fore = 0;
    do {
        do {
            back = random.draw(palette_size);
        } while (is_grey(back) || back == avoided);
        do {
            // Picks from the opposite half: back 4 gives 8 to 15, where 8 is grey and 12 is the
            // twin of 4, so both are redrawn.
            fore = random.draw(half) + (back < half ? half : 0);
        } while (is_grey(fore) || std::abs(fore - back) == half || fore == avoided);
    } while (contrast_ratio(palette_rgb(back), palette_rgb(fore)) < least_readable_contrast);
    return {back, fore};
}

} // namespace sq
