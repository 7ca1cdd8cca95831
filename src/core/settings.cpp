/*
 * Turns a hall number into its table; any number but 1 and 2 gets the activity table.
 */
#include "core/settings.h"

namespace sq {

FameTable& Settings::fame_table(int hall_of_fame_type)
{
    switch (hall_of_fame_type) {
    case 1:
        return riri_dove_fame;
    case 2:
        return duru_vevodudi_fame;
    default:
        return activity_fame;
    }
}

const FameTable& Settings::fame_table(int hall_of_fame_type) const
{
    // Shares the switch above, which only picks a member and changes nothing.
    return const_cast<Settings*>(this)->fame_table(hall_of_fame_type);
}

} // namespace sq
