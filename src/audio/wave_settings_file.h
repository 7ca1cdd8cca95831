#pragma once
// Reading and writing "sq_wave.set" and "sq_wave.def" for the wave list, with the error
// numbers that its message shows.

#include "core/damaged_file_keeper.h"
#include "core/file_errors.h"
#include "audio/wave_descriptions.h"

#include <QString>

namespace sq {

// The files report the program's file error numbers; 62 means fewer than 39 lines of two
// descriptions.
namespace wave_settings_error = file_error;

// What a read brought: the error number, how many lines were read whole (0..39), and where
// a file that could not be read whole was kept.
struct WaveSettingsRead {
    int error = wave_settings_error::none;
    int complete_lines = 0;
    KeptFile kept;
};

// Reads path into descriptions. Lines from complete_lines on were not read; their entries
// are empty in descriptions and the caller keeps what it held for them. With keep_damaged
// (the user's own file, which "&OK" writes again), a file that could not be read whole is
// kept beside it at once.
WaveSettingsRead read_wave_settings(const QString& path, WaveDescriptions& descriptions,
                                    bool keep_damaged = false);

// Writes the 39 lines beside the old file and replaces it only when complete (a damaged old
// file is kept first). Returns 0 or the error number.
int write_wave_settings(const QString& path, const WaveDescriptions& descriptions);

// "Wave Settings File Write Error  " followed by the number; reading uses the same words.
QString wave_settings_error_text(int error_number);
// The same, followed by where a damaged file was kept.
QString wave_settings_read_message(const WaveSettingsRead& read, const QString& line_break);

} // namespace sq
