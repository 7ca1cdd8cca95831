#pragma once
// Puts a printer in the place of the program printer for the life of the object.

#include "printer/program_printer.h"

namespace sq::test {

class ScopedProgramPrinter {
public:
    explicit ScopedProgramPrinter(Printer& printer) { replace_program_printer(&printer); }
    ~ScopedProgramPrinter() { replace_program_printer(nullptr); }
    ScopedProgramPrinter(const ScopedProgramPrinter&) = delete;
    ScopedProgramPrinter& operator=(const ScopedProgramPrinter&) = delete;
};

} // namespace sq::test
