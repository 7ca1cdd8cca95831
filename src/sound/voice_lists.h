#pragma once

namespace sq {

// Fills correct_voices and incorrect_voices: the built-in voices of the program folder, or
// the user's own voices as "sq_wave.set" describes them.
void load_voice_lists();

} // namespace sq
