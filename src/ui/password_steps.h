#pragma once
// What the password window does with each Enter: check the current password, take a new one,
// verify it, or remove the password. No window here, so every path can be tried directly.

#include "core/palette_colour.h"
#include "core/value_types.h"
#include "ui/password_gate.h"

#include <QColor>

namespace sq {

inline constexpr char invalid_password_text[] =
    QT_TRANSLATE_NOOP("PasswordSteps", "INVALID PASSWORD!");
inline constexpr char ask_password_prompt[] =
    QT_TRANSLATE_NOOP("PasswordSteps", "Please Enter Password (Hit enter when done)");
inline constexpr char ask_new_password_prompt[] =
    QT_TRANSLATE_NOOP("PasswordSteps", "Please Enter New Password (Hit enter when done)");
inline constexpr char ask_changed_password_prompt[] =
    QT_TRANSLATE_NOOP("PasswordSteps", "Please New Enter Password (Hit enter when done)");
inline constexpr char verify_password_prompt[] = QT_TRANSLATE_NOOP(
    "PasswordSteps", "Please Re-Enter Password For Verification  (Hit enter when done)");

// The prompt colours: blue at first, light magenta for the new password after the old one,
// light red for the verification.
inline constexpr QRgb prompt_colour_first = 0x0000FF;
// The palette's dark magenta and dark red: the bright ones read at 2.4:1 and 3:1 on the
// window's light grey.
inline constexpr QRgb prompt_colour_new = palette_rgb(palette_magenta);
inline constexpr QRgb prompt_colour_verify = palette_rgb(palette_red);

// The password is held in capitals. A character whose capital lies outside Latin-1 stays as
// typed, so that the settings file can always keep it.
Text upper_case_password(const Text& typed);

class PasswordSteps {
public:
    enum class MessageIcon { none, stop, exclamation };

    struct Outcome {
        Text message; // empty: no message
        MessageIcon icon = MessageIcon::none;
        bool close = false;
    };

    // A check when the gate's accepted is set on opening; otherwise the password is set,
    // changed or removed.
    explicit PasswordSteps(PasswordGate& gate);

    bool check_mode() const { return check_mode_; }
    Integer entry_step() const { return entry_step_; }
    const Text& first_entry() const { return first_entry_; }
    const Text& prompt() const { return prompt_; }
    QColor prompt_colour() const { return QColor::fromRgb(prompt_colour_); }
    bool removal_hint_shown() const { return removal_hint_shown_; }

    // Enter with the text typed so far.
    Outcome enter(const Text& typed);
    // "&Cancel" or any other way of leaving without an answer.
    void cancel();

private:
    Outcome enter_current_password(const Text& typed);
    Outcome enter_new_password(const Text& typed);
    Outcome enter_verification(const Text& typed);
    // The message of the password steps with its %1 made the blank line between its two lines.
    Text with_blank_line(const char* message) const;

    PasswordGate& gate_;
    bool check_mode_;
    Integer entry_step_ = 0;
    Text first_entry_;
    Text prompt_;
    QRgb prompt_colour_ = prompt_colour_first;
    bool removal_hint_shown_ = false;
};

} // namespace sq
