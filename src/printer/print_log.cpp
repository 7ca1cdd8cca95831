/*
 * Defines the print log's category; debug and info messages start switched off.
 */
#include "printer/print_log.h"

namespace sq {

Q_LOGGING_CATEGORY(print_log, "skyquill.print", QtWarningMsg)

} // namespace sq
