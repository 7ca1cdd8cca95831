#pragma once
// The sound engine, looked for on its first use: the module skyquill-sound.so beside the
// program, or the engine itself where a test program links it.

namespace sq {

class SoundEngine;

// nullptr when the module is missing or does not load: the program then stays silent, as on
// a machine without a sound output, and the log says why (once).
SoundEngine* sound_engine();
// Whether the engine was looked for yet; the start of the program does not.
bool sound_engine_looked_for();

} // namespace sq
