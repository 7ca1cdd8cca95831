#pragma once
// Reading and writing "sq_wave.set" and "sq_wave.def" for the wave list, with the error
// numbers that its message shows.

#include "core/file_errors.h"
#include "sound/wave_descriptions.h"

#include <QString>

namespace sq {

// The files report the program's file error numbers; 62 means fewer than 39 lines of two
// descriptions.
namespace wave_settings_error = file_error;

// What a read brought: the error number, and how many lines were read whole (0..39).
struct WaveSettingsRead {
    int error = wave_settings_error::none;
    int complete_lines = 0;
};

// Reads path into descriptions. Lines from complete_lines on were not read; their entries
// are empty in descriptions and the caller keeps what it held for them.
WaveSettingsRead read_wave_settings(const QString& path, WaveDescriptions& descriptions);

// Writes the 39 lines beside the old file and replaces it only when complete. Returns 0 or
// the error number.
int write_wave_settings(const QString& path, const WaveDescriptions& descriptions);

// "Wave Settings File Write Error  " followed by the number; reading uses the same words.
QString wave_settings_error_text(int error_number);

} // namespace sq
