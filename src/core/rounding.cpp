#include "core/rounding.h"

#include <cmath>

namespace sq {

int rounded(double x)
{
    // std::nearbyint follows the current rounding mode, which a library could have changed;
    // this does not.
    const double down = std::floor(x);
    const double fraction = x - down;
    if (fraction > 0.5)
        return static_cast<int>(down) + 1;
    if (fraction < 0.5)
        return static_cast<int>(down);
    const int lower = static_cast<int>(down);
    return lower % 2 == 0 ? lower : lower + 1;
}

int whole_part(double x)
{
    return static_cast<int>(std::floor(x));
}

int rounded_half_up(double x)
{
    return whole_part(x + 0.5);
}

} // namespace sq
