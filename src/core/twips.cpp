#include "core/twips.h"

#include <cmath>

namespace sq {

int twips_to_pixels(double twips)
{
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

} // namespace sq
