#pragma once
// Renders a MIDI tune to 16-bit stereo samples with FluidSynth and a General MIDI soundfont.
// The synthesizer with its soundfont is made for each tune and let go when the tune is
// unloaded: it is by far the largest thing the program would hold (some 15 MB), tunes are
// few, and making it takes a hundredth of a second or two.

#include <QAudioFormat>
#include <QString>
#include <fluidsynth/types.h>

namespace sq {

class FluidTuneRenderer final {
public:
    FluidTuneRenderer() = default;
    ~FluidTuneRenderer();
    FluidTuneRenderer(const FluidTuneRenderer&) = delete;
    FluidTuneRenderer& operator=(const FluidTuneRenderer&) = delete;

    // False when the file is no MIDI file or no soundfont can be loaded.
    bool load(const QString& path);
    // Lets go of the tune and of the synthesizer with its soundfont.
    void unload();
    bool holds_soundfont() const { return synth_ != nullptr; }

    QAudioFormat format() const;
    // The tune's length by its notes, without the fading of the last ones.
    qint64 length_ms() const { return length_ms_; }
    // Fills whole frames up to max_bytes; 0 once the last note has died away.
    qint64 read(char* data, qint64 max_bytes);

private:
    bool make_synth();
    void release_synth();
    bool tune_has_ended();

    fluid_settings_t* settings_ = nullptr;
    fluid_synth_t* synth_ = nullptr;
    fluid_player_t* player_ = nullptr;
    bool synth_failed_ = false;
    qint64 length_ms_ = 0;
};

} // namespace sq
