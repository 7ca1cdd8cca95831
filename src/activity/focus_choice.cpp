/*
 * Works out which focus numbers a user level offers and turns a clicked option into the focus to
 * store.
 */
#include "activity/focus_choice.h"

#include "core/activity_catalogue.h"
#include "core/run_record.h"
#include "core/user_level.h"

#include <QCoreApplication>
#include <algorithm>

namespace sq {

int highest_focus_number(int user_level)
{
    // Clamped first because the bounds are dereferenced unchecked; level 9 is looked up as 7.
    const int level = std::clamp(user_level, lowest_user_level, highest_user_level);
    return std::min<int>(level_bounds(level)->max_factor, highest_offered_focus_number);
}

FocusChoice choose_focus(int current_activity, int clicked_index)
{
    if (clicked_index < lowest_focus_number || clicked_index > no_focus)
        return {no_focus, false};
    // Only the pure Division activity refuses 0; a mixed activity keeps it, since its other
    // operators can still use it.
    if (current_activity == activity_division && clicked_index == 0)
        return {no_focus, true};
    return {static_cast<Integer>(clicked_index), false};
}

QString division_by_zero_message(const QString& double_line_break)
{
    //: %1 is a blank line
    return QCoreApplication::translate("FocusChoice",
                                       "Division By Zero Not Allowed%1"
                                       "Cannot focus on zero with division activity.")
        .arg(double_line_break);
}

} // namespace sq
