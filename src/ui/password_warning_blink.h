#pragma once
// The blinking "Password Not Set!" line of the allow-options window: it blinks while options
// are ticked for protection but no password would guard them.

#include "core/value_types.h"

namespace sq {

inline constexpr char password_not_set_text[] =
    QT_TRANSLATE_NOOP("PasswordWarningBlink", "Password Not Set!");
inline constexpr int password_warning_interval_ms = 750;

class PasswordWarningBlink {
public:
    // One tick of the blink; protection_ticked tells whether any box that the warning watches
    // is ticked. Returns the text the warning line shows now.
    Text tick(bool protection_ticked);

    Flag warning_shown() const { return warning_shown_; }

private:
    Flag warning_shown_ = flag_false;
};

} // namespace sq
