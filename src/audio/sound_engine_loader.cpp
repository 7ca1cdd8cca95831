#include "audio/sound_engine_loader.h"

#include "core/program_module.h"
#include "audio/sound_engine.h"
#include "audio/sound_log.h"

// Test programs link the engine itself (tests/CMakeLists.txt); the program has only the
// module, and this stays null in it.
extern "C" sq::SoundEngine* skyquill_sound_engine() __attribute__((weak));

namespace sq {

namespace {

bool looked_for = false;

SoundEngine* find_sound_engine()
{
    looked_for = true;
    if (skyquill_sound_engine)
        return skyquill_sound_engine();
    using Entry = SoundEngine* (*)();
    const auto entry = reinterpret_cast<Entry>(
        program_module_entry(QStringLiteral("skyquill-sound.so"), SKYQUILL_SOUND_ENGINE_ENTRY));
    if (!entry) {
        qCWarning(sound_log) << "no sound: the sound module is missing or broken";
        return nullptr;
    }
    return entry();
}

} // namespace

SoundEngine* sound_engine()
{
    static SoundEngine* const engine = find_sound_engine();
    return engine;
}

bool sound_engine_looked_for()
{
    return looked_for;
}

} // namespace sq
