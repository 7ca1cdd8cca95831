#include "print/program_printer.h"

#include "print/qt_printer.h"

#include <QCoreApplication>
#include <memory>

namespace sq {

namespace {

std::unique_ptr<QtPrinter>& system_printer_slot()
{
    static std::unique_ptr<QtPrinter> printer;
    return printer;
}

Printer* stand_in = nullptr;

// Qt's print support must be let go while the application object still exists.
void release_system_printer()
{
    system_printer_slot().reset();
}

} // namespace

QtPrinter& system_printer()
{
    auto& slot = system_printer_slot();
    if (!slot) {
        slot = std::make_unique<QtPrinter>();
        qAddPostRoutine(release_system_printer);
    }
    return *slot;
}

Printer& program_printer()
{
    return stand_in ? *stand_in : system_printer();
}

void replace_program_printer(Printer* printer)
{
    stand_in = printer;
}

} // namespace sq
