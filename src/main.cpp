#include "core/day_clock.h"
#include "core/program_folder_claim.h"
#include "core/settings_store.h"
#include "core/termination_signals.h"
#include "core/font_map.h"
#include "ui/main_window.h"
#include "ui/program_start.h"
#include "ui/program_translations.h"
#include "widgets/button_focus_marks.h"
#include "widgets/focus_return.h"
#include "widgets/radio_tab_stops.h"
#include "widgets/window_keeper.h"
#include "widgets/window_to_front.h"

#include <QApplication>
#include <QDir>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Skyquill"));
    // The desktop pairs the window with its launcher and icon: by this name under Wayland (the
    // app id), by the window class "Skyquill" (StartupWMClass) under X11.
    QApplication::setDesktopFileName(QStringLiteral("org.skyquill.Skyquill"));
    sq::install_font_substitutions();
    sq::WindowKeeper window_keeper;
    window_keeper.install();
    sq::RadioTabStops radio_tab_stops;
    radio_tab_stops.install();
    sq::FocusReturn focus_return;
    focus_return.install();
    sq::ButtonFocusMarks button_focus_marks;
    button_focus_marks.install();

    // The program folder is the folder the program is started from.
    const QString program_folder = QDir::currentPath();
    sq::install_translations(app, program_folder, QLocale::system());
    // One copy per program folder; a second start ends here without writing anything, and
    // until then a signal ends it the default way, with nothing to save.
    sq::ProgramFolderClaim claim(program_folder);
    sq::WindowToFront window_to_front;
    if (const std::optional<int> exit_code = sq::claim_program_folder(
            claim, window_to_front, program_folder, QApplication::arguments().mid(1)))
        return *exit_code;

    sq::TerminationSignals termination_signals;
    QObject::connect(&termination_signals, &sq::TerminationSignals::termination_requested, &app,
                     [] { sq::end_program_now(); });
    const std::unique_ptr<sq::MainWindow> main_window =
        sq::start_program(program_folder, sq::program_clock());
    const int exit_code = app.exec();
    // What a burst of changes still holds is written while the folder is still this copy's.
    sq::settings_store().save_now();
    return exit_code;
}
