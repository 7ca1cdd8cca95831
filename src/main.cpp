#include "core/day_clock.h"
#include "core/init_program.h"
#include "core/settings_file.h"

#include <QApplication>
#include <QDir>
#include <QMainWindow>
#include <QMessageBox>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Skyquill"));
    // The program folder is the folder the program is started from.
    const int error = sq::init_program(QDir::currentPath(), sq::program_clock().today());
    if (error != 0)
        QMessageBox::critical(nullptr, QStringLiteral("Skyquill "),
                              sq::settings_read_error_text(error));
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Skyquill "));
    window.showMaximized();
    const int result = app.exec();
    if (const int write_error = sq::save_settings())
        QMessageBox::critical(nullptr, QStringLiteral("Skyquill "),
                              sq::settings_write_error_text(write_error));
    return result;
}
