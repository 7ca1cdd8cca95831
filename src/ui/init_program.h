#pragma once

#include "core/settings_file.h"
#include "audio/wave_settings_file.h"

#include <QString>

namespace sq {

// What start-up has to report: the settings file's read, and the wave description file's
// when the user's own voices are chosen.
struct StartupReads {
    SettingsLoad settings;
    WaveSettingsRead wave_settings;
};

// Start-up of the records, the steps that need no window: the program folder, the settings
// file, the password gate and the voice lists. The caller reports the reads' errors.
StartupReads init_program(const QString& program_folder);

} // namespace sq
