#pragma once
// The one printer that all printouts of the program share.

#include "print/printer.h"

namespace sq {

class QtPrinter;

// The printer every printout writes to: the system's printer, unless a stand-in was set.
Printer& program_printer();

// The system's printer itself; it exists once the application object does.
QtPrinter& system_printer();

// Puts a printer in the place of the system's one for all printouts (a test's recording
// printer); nullptr returns to the system's printer.
void replace_program_printer(Printer* printer);

} // namespace sq
