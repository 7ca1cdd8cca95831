/*
 * Decides what each password entry does, without touching any window. Step 0 asks for the current
 * password, step 1 for a new one and step 2 for its repetition; with no password set, it starts at
 * step 1. An outcome with close unset means that the prompt has moved on, otherwise the window is
 * done. The gate's password changes only on a removal or a matching repetition.
 */
#include "ui/password_steps.h"

#include "core/line_breaks.h"

#include <QCoreApplication>

namespace sq {

Text upper_case_password(const Text& typed)
{
    Text upper;
    upper.reserve(typed.size());
    for (const QChar c : typed) {
        const QChar capital = c.toUpper();
        // A capital beyond 0xFF is not used, so the text stays in the range the password box
        // accepts: é (0xE9) becomes É (0xC9), but ÿ (0xFF) stays, as its capital is 0x178.
        upper.append(capital.unicode() <= 0xFF ? capital : c);
    }
    return upper;
}

PasswordSteps::PasswordSteps(PasswordGate& gate)
    : gate_(gate)
    , check_mode_(is_set(gate.accepted))
{
    if (!gate_.password.isEmpty()) {
        entry_step_ = 0;
        prompt_ = QCoreApplication::translate("PasswordSteps", ask_password_prompt);
    } else {
        entry_step_ = 1;
        prompt_ = QCoreApplication::translate("PasswordSteps", ask_new_password_prompt);
    }
}

PasswordSteps::Outcome PasswordSteps::enter(const Text& typed)
{
    switch (entry_step_) {
    case 0:
        return enter_current_password(typed);
    case 1:
        return enter_new_password(typed);
    default:
        return enter_verification(typed);
    }
}

void PasswordSteps::cancel()
{
    gate_.accepted = flag_false;
}

PasswordSteps::Outcome PasswordSteps::enter_current_password(const Text& typed)
{
    const bool matches = upper_case_password(typed) == gate_.password;
    if (check_mode_) {
        // The flag was set when the check opened and is left so, which is how the caller learns of
        // the pass.
        if (matches)
            return {{}, MessageIcon::none, true};
        gate_.accepted = flag_false;
        return {QCoreApplication::translate("PasswordSteps", invalid_password_text),
                MessageIcon::stop, true};
    }
    // Outside a check, the flag plays no part; a wrong old password closes the window and leaves
    // the password as it was.
    if (!matches)
        return {QCoreApplication::translate("PasswordSteps", invalid_password_text),
                MessageIcon::stop, true};
    prompt_colour_ = prompt_colour_new;
    removal_hint_shown_ = true;
    prompt_ = QCoreApplication::translate("PasswordSteps", ask_changed_password_prompt);
    entry_step_ = 1;
    return {};
}

PasswordSteps::Outcome PasswordSteps::enter_new_password(const Text& typed)
{
    if (typed.isEmpty()) {
        gate_.password.clear();
        //: %1 is a blank line
        return {with_blank_line(
                    QT_TRANSLATE_NOOP("PasswordSteps", "Password Removed%1No Password In Effect!")),
                MessageIcon::exclamation, true};
    }
    prompt_colour_ = prompt_colour_verify;
    removal_hint_shown_ = false;
    prompt_ = QCoreApplication::translate("PasswordSteps", verify_password_prompt);
    first_entry_ = upper_case_password(typed);
    entry_step_ = 2;
    return {};
}

PasswordSteps::Outcome PasswordSteps::enter_verification(const Text& typed)
{
    const Text upper = upper_case_password(typed);
    // Both entries are compared in capitals, so "abc" followed by "ABC" matches and "ABC" is kept.
    if (upper != first_entry_)
        //: %1 is a blank line
        return {with_blank_line(QT_TRANSLATE_NOOP(
                    "PasswordSteps", "Password Not Verified%1Old Password Still In Effect!")),
                MessageIcon::stop, true};
    gate_.password = upper;
    //: %1 is a blank line
    return {with_blank_line(
                QT_TRANSLATE_NOOP("PasswordSteps", "Password Verified%1New Password Enabled!")),
            MessageIcon::exclamation, true};
}

Text PasswordSteps::with_blank_line(const char* message) const
{
    // The break is put in after translation, so the lookup uses the text with its %1.
    return QCoreApplication::translate("PasswordSteps", message).arg(double_line_break);
}

} // namespace sq
