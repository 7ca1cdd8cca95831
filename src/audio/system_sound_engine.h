#pragma once
// The sound engine on the system's sound output and input: wave files through libsndfile,
// tunes through FluidSynth, both played and recorded with Qt Multimedia.

#include "audio/sound_engine.h"

namespace sq {

class SystemSoundEngine final : public SoundEngine {
public:
    std::unique_ptr<FilePlayer> make_wave_player() override;
    std::unique_ptr<FilePlayer> make_midi_player() override;
    std::unique_ptr<SoundRecorder> make_recorder() override;
    bool has_sound_input() override;
    bool is_playable_wave(const QString& path) override;
};

} // namespace sq
