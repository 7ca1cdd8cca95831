/*
 * Stands in for a printer by failing with one fixed reason. The first step that needs a printer
 * records the failure, later steps only return false, and end_doc reports it and makes the object
 * ready for the next printout.
 */
#include "printer/missing_printer.h"

#include <QCoreApplication>

namespace sq {

// Checks failed() first, so one printout logs a single warning however many steps follow.
bool MissingPrinter::fail_for_no_printer()
{
    // The system printer's own words for a machine without a printer.
    return failed() ? false
                    : fail(PrinterFailure::no_printer,
                           QCoreApplication::translate("QtPrinter", "No printer is installed."));
}

bool MissingPrinter::set_font_name(const QString&)
{
    return fail_for_no_printer();
}

bool MissingPrinter::set_font_size(double)
{
    return fail_for_no_printer();
}

int MissingPrinter::width()
{
    fail_for_no_printer();
    return 0;
}

bool MissingPrinter::set_current_x(double)
{
    // Moving the position needs no printer, so this alone does not start a failure.
    return !failed();
}

bool MissingPrinter::print_text(const QString&)
{
    return fail_for_no_printer();
}

bool MissingPrinter::print_number(int)
{
    return fail_for_no_printer();
}

bool MissingPrinter::end_line()
{
    return fail_for_no_printer();
}

bool MissingPrinter::end_doc()
{
    if (!failed())
        return true; // nothing was printed
    clear_failure();
    return false;
}

bool MissingPrinter::print_window_image(QWidget&)
{
    return fail_for_no_printer();
}

bool MissingPrinter::show_setup_dialog(QWidget*)
{
    return fail_for_no_printer();
}

} // namespace sq
