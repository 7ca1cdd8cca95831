#include "ui/program_windows.h"

#include "core/menu_item_names.h"
#include "core/shared_state.h"
#include "sound/wave_file_usage.h"
#include "ui/help_actions.h"
#include "ui/launcher.h"
#include "ui/math_form.h"
#include "ui/password_actions.h"
#include "ui/setup_form.h"

#include <QAction>

namespace sq {

namespace {

// A protected option goes on only when it is not protected or the password is given.
bool gate_allows(CheckValue protection, QWidget* parent)
{
    return !is_set(protection) || check_password(parent);
}

} // namespace

void connect_program_windows(MathForm& math_form)
{
    MathForm* const form = &math_form;
    auto* launcher = new Launcher(form, form);
    math_form.set_activity_launcher([launcher](int index, bool printing) {
        launcher->launch_activity(index, to_flag(printing));
    });
    math_form.connect_menu_item(menu_item::help_contents, [form] {
        show_help_contents(form);
        form->start_pointer_timer();
    });
    math_form.connect_menu_item(menu_item::about, [form] { show_about_box(form); });
    math_form.connect_menu_item(menu_item::web_site, [form] { open_web_page(form); });
    math_form.connect_menu_item(menu_item::allow_options,
                                [form] { open_password_allow_options(form); });
    math_form.connect_menu_item(menu_item::set_password, [form] { open_set_password(form); });
    math_form.connect_menu_item(menu_item::setup, [form] {
        if (gate_allows(settings.protect_options_setup, form))
            open_setup_dialog(form);
    });
    math_form.connect_menu_item(menu_item::wave_file_usage, [form] {
        if (gate_allows(settings.protect_wave_file_usage, form))
            open_wave_file_usage(form);
    });
}

} // namespace sq
