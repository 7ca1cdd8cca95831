#pragma once

#include "core/settings_file.h"
#include "audio/wave_settings_file.h"

#include <QDate>
#include <QString>

namespace sq {

// What start-up has to report: the settings file's read, and the wave description file's
// when the user's own voices are chosen.
struct StartupReads {
    SettingsLoad settings;
    WaveSettingsRead wave_settings;
};

// Start-up of the core records, the steps that need no window: about-box lines, line
// breaks, the program folder, the settings file, the password, the voice lists, the
// worksheet choices and the operating system text. The caller reports the reads' errors.
StartupReads init_program(const QString& program_folder, const QDate& today);

} // namespace sq
