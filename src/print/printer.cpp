#include "print/printer.h"

#include "print/print_log.h"

namespace sq {

QString printed_number_text(int value)
{
    // The sign takes the place of the leading blank, so columns of numbers line up.
    const QString digits = QString::number(value);
    return value < 0 ? digits + QLatin1Char(' ') : QLatin1Char(' ') + digits + QLatin1Char(' ');
}

bool Printer::fail(PrinterFailure failure, const QString& text)
{
    failed_ = true;
    failure_ = failure;
    failure_text_ = text;
    qCWarning(print_log) << "printing failed:" << static_cast<int>(failure) << text;
    discard_document();
    return false;
}

} // namespace sq
