#include "core/day_clock.h"
#include "core/termination_signals.h"
#include "core/font_map.h"
#include "ui/math_form.h"
#include "ui/program_start.h"
#include "ui/program_translations.h"
#include "widgets/window_keeper.h"

#include <QApplication>
#include <QDir>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Skyquill"));
    sq::install_font_substitutions();
    sq::WindowKeeper window_keeper;
    window_keeper.install();
    sq::TerminationSignals termination_signals;
    QObject::connect(&termination_signals, &sq::TerminationSignals::termination_requested, &app,
                     [] { sq::end_program_now(); });

    // The program folder is the folder the program is started from.
    sq::install_translations(app, QDir::currentPath(), QLocale::system());
    const std::unique_ptr<sq::MathForm> math_form =
        sq::start_program(QDir::currentPath(), sq::program_clock());
    return app.exec();
}
