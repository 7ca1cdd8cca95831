#pragma once
// The one printer that all printouts of the program share.

#include "printer/printer.h"

#include <functional>

namespace sq {

// The printer every printout writes to: the system's printer, unless a stand-in was set.
Printer& program_printer();

// The system's printer itself, made on its first use: making it asks the print system for
// its queues, which is slow enough to hold up the start of the program, and it comes from
// the print module (system_printer_loader.h).
Printer& system_printer();
bool system_printer_made();

// Runs step on the program printer as soon as it serves: at once on a stand-in or on a
// system printer already made; otherwise when the system's printer is made, before anything
// is printed on it.
void with_program_printer(std::function<void(Printer&)> step);

// Puts a printer in the place of the system's one for all printouts (a test's recording
// printer); nullptr returns to the system's printer.
void replace_program_printer(Printer* printer);

} // namespace sq
