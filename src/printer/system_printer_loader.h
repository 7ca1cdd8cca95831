#pragma once
// The system's printer comes from the print module skyquill-print.so beside the program
// (where a test program links the printer itself, from there): Qt Print Support is loaded
// only when the program first prints or opens the printer set-up.

#include <memory>

namespace sq {

class Printer;

// The system's printer; without the module (missing or broken) a printer that fails every
// printout as a machine without a printer does, and the log says why.
std::unique_ptr<Printer> load_system_printer();

} // namespace sq

// The function the module exports, and test programs link: a new system printer.
#define SKYQUILL_PRINTER_ENTRY "skyquill_make_printer"
