/*
 * Each tick with protection ticked flips the flag and picks its text; other ticks return empty,
 * flag untouched.
 */
#include "ui/password_warning_blink.h"

#include <QCoreApplication>

namespace sq {

Text PasswordWarningBlink::tick(bool protection_ticked)
{
    if (!protection_ticked)
        return {};
    warning_shown_ = toggle_flag(warning_shown_);
    return is_set(warning_shown_)
        ? QCoreApplication::translate("PasswordWarningBlink", password_not_set_text)
        : Text();
}

} // namespace sq
