#pragma once
// Records from the system's default sound input into memory, to be saved as a wave file.

#include "audio/sound_recorder.h"

#include <QAudioFormat>
#include <QBuffer>
#include <QByteArray>
#include <QObject>
#include <QPointer>

#include <QAudioSource>

namespace sq {

class WaveCapture final : public QObject, public SoundRecorder {
    Q_OBJECT
public:
    explicit WaveCapture(QObject* parent = nullptr);
    ~WaveCapture() override;

    // Starts a new recording; false when there is no sound input.
    bool start() override;
    // Ends the recording and keeps what came in.
    void stop() override;
    bool recording() const override { return source_ != nullptr; }
    // A recording was started since the last clear().
    bool has_recording() const override { return has_recording_; }
    // Writes the kept recording as a wave file; false when there is none or writing fails.
    bool save(const QString& path) override;
    void clear() override;

private:
    QPointer<QAudioSource> source_;
    QByteArray samples_;
    QBuffer buffer_;
    QAudioFormat format_;
    bool has_recording_ = false;
};

} // namespace sq
