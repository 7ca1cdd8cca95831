/*
 * Runs the password window modally around protected actions. The gate's accepted flag carries the
 * mode in and the answer out: set before the form is built, it asks for a check.
 */
#include "ui/password_actions.h"

#include "ui/password_gate.h"
#include "widgets/window_procedures.h"
#include "ui/allowed_options_dialog.h"
#include "ui/password_form.h"

#include <QWidget>

namespace sq {

namespace {

void repaint_opener(QWidget* parent)
{
    if (parent)
        parent->window()->update();
}

} // namespace

bool check_password(QWidget* parent)
{
    if (password_gate().password.isEmpty())
        return true;
    // Must precede the form, whose constructor reads the flag; it is cleared after the answer is
    // read, so no pass is left over.
    password_gate().accepted = flag_true;
    show_busy_pointer();
    {
        PasswordForm form(parent);
        form.exec();
    }
    repaint_opener(parent);
    const Flag result = password_gate().accepted;
    password_gate().accepted = flag_false;
    return is_set(result);
}

void open_password_allow_options(QWidget* parent)
{
    if (!check_password(parent))
        return;
    show_busy_pointer();
    AllowedOptionsDialog form(parent);
    form.exec();
    repaint_opener(parent);
}

void open_set_password(QWidget* parent)
{
    show_busy_pointer();
    password_gate().accepted = flag_false;
    PasswordForm form(parent);
    form.exec();
    repaint_opener(parent);
}

} // namespace sq
