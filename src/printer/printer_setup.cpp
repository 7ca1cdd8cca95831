#include "printer/printer_setup.h"

#include "printer/printer.h"
#include "printer/program_printer.h"
#include "printer/remembered_printer.h"

namespace sq {

void set_printer_font(Printer& printer)
{
    printer.clear_failure();
    printer.set_font_name(QStringLiteral("Courier"));
    printer.clear_failure();
    printer.set_font_size(12);
    printer.clear_failure();
}

void set_printer_font()
{
    with_program_printer([](Printer& printer) { set_printer_font(printer); });
}

void show_printer_setup(QWidget* parent)
{
    Printer& printer = program_printer();
    // Only the system's own choice is kept for the next start, never a test's stand-in's.
    if (printer.show_setup_dialog(parent) && system_printer_made() && &printer == &system_printer())
        remember_chosen_printer(printer);
    printer.clear_failure();
}

} // namespace sq
