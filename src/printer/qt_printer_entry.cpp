// The entry of the print module (system_printer_loader.h).

#include "printer/qt_printer.h"

extern "C" Q_DECL_EXPORT sq::Printer* skyquill_make_printer()
{
    return new sq::QtPrinter();
}
