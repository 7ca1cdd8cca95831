#pragma once
// Plays rendered 16-bit samples on the system's default sound output and says when they
// have played out.

#include "audio/pcm_stream.h"

#include <QAudio>
#include <QAudioFormat>
#include <QObject>
#include <QPointer>

#include <QAudioSink>

namespace sq {

class PcmOutput final : public QObject {
    Q_OBJECT
public:
    explicit PcmOutput(QObject* parent = nullptr);
    ~PcmOutput() override;

    // False when there is no sound output or it refuses the format; nothing sounds then.
    bool start(const QAudioFormat& format, PcmStream::RenderFunction render);
    // Cuts the sound off; finished() does not follow.
    void stop();
    bool running() const { return sink_ != nullptr; }

signals:
    // The sound has played out, or the output broke down.
    void finished();

private:
    void on_state_changed(QAudio::State state);

    QPointer<QAudioSink> sink_;
    PcmStream* stream_ = nullptr; // owned by the sink
};

} // namespace sq
