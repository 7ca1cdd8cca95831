#include "activity/country_names.h"

#include <array>

namespace sq {

Text country_name(int n)
{
    static constexpr std::array<const char*, country_count> names{
        "Australia", "Austria", "Brazil",   "Canada",      "Denmark", "Finland",
        "France",    "Germany", "Ireland",  "Italy",       "Japan",   "Mexico",
        "Netherlands", "Norway", "New Zealand", "Portugal", "Russia",  "Spain",
        "Sweden",    "Switzerland", "Turkey", "United Kingdom", "Iceland", "U. S. A."};
    if (n < 0 || n >= country_count)
        return {};
    return QString::fromLatin1(names[n]);
}

} // namespace sq
