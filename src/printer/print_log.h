#pragma once
// The log of the print layer ("skyquill.print"): file and device errors are written here as
// well as told to the user. Warnings show by default; QT_LOGGING_RULES turns more on.

#include <QLoggingCategory>

namespace sq {

Q_DECLARE_LOGGING_CATEGORY(print_log)

} // namespace sq
