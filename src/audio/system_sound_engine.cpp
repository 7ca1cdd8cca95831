/*
 * Supplies the concrete players and the recorder, answers whether there is an input and whether a
 * file is playable, and exports the engine to the loader. The caller owns each part it is given,
 * and the engine keeps no state between calls.
 */
#include "audio/system_sound_engine.h"

#include "audio/midi_playback.h"
#include "audio/wave_capture.h"
#include "audio/wave_file_reader.h"
#include "audio/wave_playback.h"

#include <QAudioDevice>
#include <QMediaDevices>

namespace sq {

std::unique_ptr<FilePlayer> SystemSoundEngine::make_wave_player()
{
    return std::make_unique<WavePlayback>();
}

std::unique_ptr<FilePlayer> SystemSoundEngine::make_midi_player()
{
    return std::make_unique<MidiPlayback>();
}

std::unique_ptr<SoundRecorder> SystemSoundEngine::make_recorder()
{
    return std::make_unique<WaveCapture>();
}

bool SystemSoundEngine::has_sound_input()
{
    // The recorder records from the default input, so that is the one that counts.
    return !QMediaDevices::defaultAudioInput().isNull();
}

bool SystemSoundEngine::is_playable_wave(const QString& path)
{
    WaveFileReader reader;
    return reader.open(path);
}

} // namespace sq

extern "C" Q_DECL_EXPORT sq::SoundEngine* skyquill_sound_engine()
{
    // Built on the first call and shared by later ones; the caller gets a plain pointer and must
    // not delete it.
    static sq::SystemSoundEngine engine;
    return &engine;
}
