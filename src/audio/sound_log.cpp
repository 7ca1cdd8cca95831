/*
 * Defines the log category of the sound code, warnings upward by default.
 */
#include "audio/sound_log.h"

namespace sq {

Q_LOGGING_CATEGORY(sound_log, "skyquill.sound", QtWarningMsg)

} // namespace sq
