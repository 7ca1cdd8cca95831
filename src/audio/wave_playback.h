/*
 * Declares the player that joins a file reader to an audio output.
 */
#pragma once
// Plays wave files, streamed from the disk.

#include "audio/pcm_output.h"
#include "audio/sound_playback.h"
#include "audio/wave_file_reader.h"

namespace sq {

class WavePlayback final : public SoundPlayback {
    Q_OBJECT
public:
    explicit WavePlayback(QObject* parent = nullptr);
    ~WavePlayback() override;

    bool start(const QString& path) override;
    void stop() override;
    qint64 length_ms() const override { return length_ms_; }

private:
    // Declared before output_ and so destroyed after it: the output's callback uses this reader.
    WaveFileReader reader_;
    PcmOutput output_;
    qint64 length_ms_ = 0;
};

} // namespace sq
