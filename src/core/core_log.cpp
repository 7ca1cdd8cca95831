/*
 * Defines the core layer's logging category, with warnings as its threshold.
 */
#include "core/core_log.h"

namespace sq {

Q_LOGGING_CATEGORY(core_log, "skyquill.core", QtWarningMsg)

} // namespace sq
