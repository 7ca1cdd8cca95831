#pragma once
// The part of the sound device that needs the system's sound, sound-file and synthesizer
// libraries (Qt Multimedia, libsndfile, FluidSynth). It is built as a module of its own,
// beside the program, and loaded on the first sound (sound_engine_loader.h): the start does
// not wait for those libraries.

#include "audio/file_player.h"
#include "audio/sound_recorder.h"

#include <QString>
#include <memory>

namespace sq {

class SoundEngine {
public:
    virtual ~SoundEngine() = default;

    virtual std::unique_ptr<FilePlayer> make_wave_player() = 0;
    virtual std::unique_ptr<FilePlayer> make_midi_player() = 0;
    virtual std::unique_ptr<SoundRecorder> make_recorder() = 0;
    // The system has a sound input (a microphone) for a recorder to record from.
    virtual bool has_sound_input() = 0;
    // A sound file that opens and holds at least one frame.
    virtual bool is_playable_wave(const QString& path) = 0;
};

} // namespace sq

// The function the module exports, and test programs link: the engine, which lives as long as
// the module.
#define SKYQUILL_SOUND_ENGINE_ENTRY "skyquill_sound_engine"
