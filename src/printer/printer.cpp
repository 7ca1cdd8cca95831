/*
 * Holds what printers share: the text form of numbers, the names of failures for the log, and the
 * recording of a failure. Derived printers return through fail, which calls back into their
 * discard_document.
 */
#include "printer/printer.h"

#include "printer/print_log.h"

namespace sq {

QString printed_number_text(int value)
{
    // The sign takes the place of the leading blank, so columns of numbers line up.
    const QString digits = QString::number(value);
    return value < 0 ? digits + QLatin1Char(' ') : QLatin1Char(' ') + digits + QLatin1Char(' ');
}

const char* printer_failure_name(PrinterFailure failure)
{
    // Without a default case, compilers can warn when a new failure has no name here.
    switch (failure) {
    case PrinterFailure::none:
        return "none";
    case PrinterFailure::no_printer:
        return "no_printer";
    case PrinterFailure::printer_unavailable:
        return "printer_unavailable";
    case PrinterFailure::printer_stopped:
        return "printer_stopped";
    case PrinterFailure::font_unavailable:
        return "font_unavailable";
    case PrinterFailure::printer_error:
        return "printer_error";
    }
    return "unknown";
}

bool Printer::fail(PrinterFailure failure, const QString& text)
{
    // The state is recorded before the document is discarded, so discard_document already sees
    // failed() as true; an override must leave that state alone.
    failed_ = true;
    failure_ = failure;
    failure_text_ = text;
    qCWarning(print_log) << "printing failed:" << printer_failure_name(failure) << text;
    discard_document();
    return false;
}

void Printer::tell_remembered_queue_gone(const QString& queue_name)
{
    qCWarning(print_log) << "the remembered printer is no longer installed:" << queue_name;
    // The handler is optional; the log entry is written either way.
    if (remembered_queue_gone_)
        remembered_queue_gone_(queue_name);
}

} // namespace sq
