#pragma once
// The colours of the on-screen number pad's keys, drawn anew for every key.

#include "core/random_source.h"

namespace sq {

// Palette indexes (0..15) of one key.
struct PadKeyColours {
    int back = 0;
    int fore = 15;
    bool operator==(const PadKeyColours&) const = default;
};

// The back colour is any palette colour but the two greys (7 and 8). The digits take a
// colour from the other brightness half of the palette, never a grey and never the light or
// dark twin of the back colour, so that they always stand out. A pair that still reads
// badly (a contrast below 3:1, such as green on red) is drawn again, back and digits.
PadKeyColours draw_pad_key_colours(RandomSource& random);
// The same rule with one more palette index that neither colour may take (a window's own
// ground, on which a piece of that colour would vanish); -1 avoids nothing more.
PadKeyColours draw_colours_avoiding(RandomSource& random, int avoided);

} // namespace sq
