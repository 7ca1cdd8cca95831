#include "core/font_map.h"
#include "ui/math_form.h"
#include "ui/program_windows.h"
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

    // The program folder is the folder the program is started from.
    sq::MathForm math_form;
    math_form.load(QDir::currentPath());
    sq::connect_program_windows(math_form);
    math_form.showMaximized();
    return app.exec();
}
