#include "core/palette_colour.h"

namespace sq {

QColor palette_colour(int index)
{
    return QColor::fromRgb(palette_rgb(index));
}

} // namespace sq
