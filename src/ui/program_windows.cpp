/*
 * Wires the main menu's items to the actions that serve them. An item with a protection setting
 * first passes gate_allows, which asks for the password when that setting is on; the setting is
 * read at the click, so a change counts from the next click without connecting anything again. One
 * Launcher serves both the activities and the worksheets, and its finished runs go on to the
 * records. The handler for notes about the printer is set here too.
 */
#include "ui/program_windows.h"

#include "core/settings_store.h"
#include "print/math_table_form.h"
#include "printer/remembered_printer.h"
#include "records/data_log_form.h"
#include "records/hall_of_fame.h"
#include "records/progress_window.h"
#include "records/run_end.h"
#include "sound/wave_file_usage.h"
#include "ui/help_actions.h"
#include "ui/launcher.h"
#include "ui/main_menu.h"
#include "ui/main_window.h"
#include "ui/password_actions.h"
#include "ui/setup_form.h"
#include "ui/worksheet_action.h"
#include "widgets/program_message_box.h"

#include <QAction>
#include <QApplication>
#include <QPointer>

#include <memory>

namespace sq {

namespace {

// A protected option goes on only when it is not protected or the password is given.
bool gate_allows(bool protected_option, QWidget* parent)
{
    // The || stops at an unprotected option, so the password is asked for just when the option is
    // protected.
    return !protected_option || check_password(parent);
}

// The data log and the progress drawn from it are behind the same password.
bool data_log_allowed(QWidget* parent)
{
    return gate_allows(settings_store().values().protect_data_log, parent);
}

} // namespace

void connect_program_windows(MainWindow& main_window)
{
    // The lambdas below copy this pointer and run long after this function has returned, so the
    // window has to outlive its menu connections.
    MainWindow* const form = &main_window;
    auto* launcher = new Launcher(form, form);
    main_window.set_activity_launcher(
        [launcher, form](int index) { launcher->launch_activity(index, form->student_name()); });
    // Every finished run ends with the hall of fame and the report card.
    QObject::connect(
        launcher, &Launcher::run_ended, form,
        [](QWidget* run_window, const RunResult& run) { record_finished_run(run_window, run); });
    // A remembered printer that is gone is told of after the printout that found it out,
    // over whichever window printed.
    set_printer_note_handler([owner = QPointer<QWidget>(form)](const QString& text) {
        // The handler can still be set after the main window is destroyed; the QPointer is then
        // null and the note is dropped.
        if (!owner)
            return;
        // Queued, the box opens once control is back in an event loop, after the code that
        // reported the printer has returned. The call is bound to owner and is discarded if owner
        // is destroyed first.
        QMetaObject::invokeMethod(
            owner,
            [owner, text] {
                // Looked up when the box opens, as another window may have become active since the
                // note was reported.
                QWidget* active = QApplication::activeWindow();
                show_program_message_box(active ? active : owner.data(), QMessageBox::Information,
                                         text);
            },
            Qt::QueuedConnection);
    });
    const MainMenu& menu = main_window.main_menu();
    main_window.connect_menu_item(menu.help_contents, [form] {
        show_help_contents(form);
        form->start_pointer_timer();
    });
    main_window.connect_menu_item(menu.about, [form] { show_about_box(form); });
    main_window.connect_menu_item(menu.web_site, [form] { open_web_page(form); });
    main_window.connect_menu_item(menu.allow_options,
                                  [form] { open_password_allow_options(form); });
    main_window.connect_menu_item(menu.set_password, [form] { open_set_password(form); });
    main_window.connect_menu_item(menu.setup, [form] {
        if (gate_allows(settings_store().values().protect_options_setup, form))
            open_setup_dialog(form);
    });
    // The worksheet window's choices, remembered from one opening to the next.
    auto worksheet_choices = std::make_shared<WorksheetChoices>();
    // The lambda's copy of the shared pointer keeps the choices alive after this function returns.
    main_window.connect_menu_item(menu.print_worksheet, [form, launcher, worksheet_choices] {
        if (gate_allows(settings_store().values().protect_worksheet, form))
            print_worksheet_action(form, *worksheet_choices,
                                   [form, launcher](const WorksheetChoices& choices) {
                                       launcher->print_worksheet(choices);
                                       form->clear_activity_highlight();
                                   });
    });
    // kind is captured by value: a reference would point to a loop variable that is gone by the
    // time of the click.
    for (int kind = 0; kind < table_kind_count; ++kind)
        main_window.connect_menu_item(menu.tables.at(kind),
                                      [form, kind] { math_table(form, kind); });
    main_window.connect_menu_item(menu.data_log, [form] {
        if (data_log_allowed(form))
            open_data_log_form(form);
    });
    main_window.connect_menu_item(menu.progress, [form] {
        if (data_log_allowed(form))
            open_progress_window(form, form->student_name());
    });
    for (int type = 0; type < 3; ++type)
        main_window.connect_menu_item(menu.hall_of_fame_types.at(type),
                                      [form, type] { show_hall_of_fame(form, type); });
    main_window.connect_menu_item(menu.wave_file_usage, [form] {
        if (gate_allows(settings_store().values().protect_wave_file_usage, form))
            open_wave_file_usage(form, form->screen_type());
    });
}

} // namespace sq
