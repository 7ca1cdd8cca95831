#pragma once

#include "audio/wave_settings_file.h"

namespace sq {

// Fills correct_voices and incorrect_voices: the built-in voices of the program folder, or
// the user's own voices as "sq_wave.set" describes them. Returns what reading the file
// brought (nothing is read for the built-in voices); a file that could not be read whole is
// kept beside it, and slots it did not supply use their own files.
WaveSettingsRead load_voice_lists();

} // namespace sq
