/*
 * Joins a tune renderer to a sample output behind the SoundPlayback interface, one tune at a time.
 */
#pragma once
// Plays MIDI tunes through the software synthesizer.

#include "audio/fluid_tune_renderer.h"
#include "audio/pcm_output.h"
#include "audio/sound_playback.h"

namespace sq {

class MidiPlayback final : public SoundPlayback {
    Q_OBJECT
public:
    explicit MidiPlayback(QObject* parent = nullptr);
    ~MidiPlayback() override;

    bool start(const QString& path) override;
    void stop() override;
    qint64 length_ms() const override { return length_ms_; }

private:
    // Declared before the output and so destroyed after it, since the output's callback reads from
    // it.
    FluidTuneRenderer renderer_;
    PcmOutput output_;
    qint64 length_ms_ = 0;
};

} // namespace sq
