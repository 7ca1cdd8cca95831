#include "printer/system_printer_loader.h"

#include "core/program_module.h"
#include "printer/missing_printer.h"
#include "printer/print_log.h"

// Test programs link the printer itself (tests/CMakeLists.txt); the program has only the
// module, and this stays null in it.
extern "C" sq::Printer* skyquill_make_printer() __attribute__((weak));

namespace sq {

std::unique_ptr<Printer> load_system_printer()
{
    if (skyquill_make_printer)
        return std::unique_ptr<Printer>(skyquill_make_printer());
    using Entry = Printer* (*)();
    const auto entry = reinterpret_cast<Entry>(
        program_module_entry(QStringLiteral("skyquill-print.so"), SKYQUILL_PRINTER_ENTRY));
    if (!entry) {
        qCWarning(print_log) << "no printer: the print module is missing or broken";
        return std::make_unique<MissingPrinter>();
    }
    return std::unique_ptr<Printer>(entry());
}

} // namespace sq
