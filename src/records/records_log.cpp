/*
 * Defines the logging category "skyquill.records", which passes warnings and worse unless logging
 * rules change it.
 */
#include "records/records_log.h"

namespace sq {

Q_LOGGING_CATEGORY(records_log, "skyquill.records", QtWarningMsg)

} // namespace sq
