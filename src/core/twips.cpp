/*
 * Converts the twips of the designed geometry to whole pixels and back, and to the dots of a
 * device. The point, size and rectangle forms go through the one-number twips_to_pixels, so they
 * round alike.
 */
#include "core/twips.h"

#include <cmath>

namespace sq {

int twips_to_pixels(double twips)
{
    // Halves round away from zero: 22.5 twips give 2 pixels, -22.5 give -2.
    return static_cast<int>(std::lround(twips / twips_per_pixel));
}

double pixels_to_twips(int pixels)
{
    return pixels * twips_per_pixel;
}

QSize twips_to_pixels(double width_twips, double height_twips)
{
    return {twips_to_pixels(width_twips), twips_to_pixels(height_twips)};
}

QRect twips_rect(double left, double top, double width, double height)
{
    return {twips_to_pixels(left), twips_to_pixels(top), twips_to_pixels(width),
            twips_to_pixels(height)};
}

QPoint twips_point(double x, double y)
{
    return {twips_to_pixels(x), twips_to_pixels(y)};
}

QRect twips_rect(const QRectF& twips)
{
    return twips_rect(twips.left(), twips.top(), twips.width(), twips.height());
}

QPoint twips_point(const QPointF& twips)
{
    return twips_point(twips.x(), twips.y());
}

QSizeF pixels_to_twips(const QSize& pixels)
{
    return {pixels_to_twips(pixels.width()), pixels_to_twips(pixels.height())};
}

double twips_to_dots(double twips, int dots_per_inch)
{
    return twips * dots_per_inch / twips_per_inch;
}

double dots_to_twips(double dots, int dots_per_inch)
{
    // A resolution of zero or less gives 0 instead of a division by zero.
    return dots_per_inch > 0 ? dots * twips_per_inch / dots_per_inch : 0.0;
}

} // namespace sq
