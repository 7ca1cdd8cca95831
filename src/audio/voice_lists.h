#pragma once
// The voices the program speaks for a right and a wrong answer, and which of each it spoke
// last.

#include "core/value_types.h"
#include "core/voice_count.h"
#include "audio/wave_settings_file.h"

#include <QStringList>
#include <array>

namespace sq {

struct VoiceLists {
    QStringList correct;   // voice_count full file names
    QStringList incorrect; // voice_count full file names
    // The praise and the encouragement picked last, so that neither comes twice in a row.
    std::array<Integer, 2> last_pick{};
};

// The program's one set of voice lists.
VoiceLists& voice_lists();

// Fills the correct and incorrect voices: the built-in voices of the program folder, or
// the user's own voices as "sq_wave.set" describes them. Returns what reading the file
// brought (nothing is read for the built-in voices); a file that could not be read whole is
// kept beside it, and slots it did not supply use their own files.
WaveSettingsRead load_voice_lists();

} // namespace sq
