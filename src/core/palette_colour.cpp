/*
 * Turns palette entries into colours and compares two colours by luminance, after undoing the sRGB
 * curve of each channel.
 */
#include "core/palette_colour.h"

#include <algorithm>
#include <cmath>

namespace sq {

QColor palette_colour(int index)
{
    // fromRgb ignores the alpha byte, which is 0 in the palette's values, and gives an opaque
    // colour.
    return QColor::fromRgb(palette_rgb(index));
}

namespace {

double linear_channel(int value)
{
    const double c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double relative_luminance(QRgb colour)
{
    return 0.2126 * linear_channel(qRed(colour)) + 0.7152 * linear_channel(qGreen(colour))
        + 0.0722 * linear_channel(qBlue(colour));
}

} // namespace

double contrast_ratio(QRgb first, QRgb second)
{
    const double a = relative_luminance(first);
    const double b = relative_luminance(second);
    // The larger luminance goes on top, so the order of the arguments doesn't matter.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

} // namespace sq
