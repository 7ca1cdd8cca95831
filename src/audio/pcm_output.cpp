#include "audio/pcm_output.h"

#include "audio/sound_log.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QMediaDevices>

namespace sq {

namespace {

// Silence after the sound, longer than the output's own buffering.
constexpr qint64 tail_microseconds = 400'000;

} // namespace

PcmOutput::PcmOutput(QObject* parent)
    : QObject(parent)
{
}

PcmOutput::~PcmOutput()
{
    stop();
}

bool PcmOutput::start(const QAudioFormat& format, PcmStream::RenderFunction render)
{
    stop();
    // No sound server: the default output is null and a sink would never play out.
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull() || !format.isValid() || !device.isFormatSupported(format))
        return false;

    auto* sink = new QAudioSink(device, format, this);
    stream_ = new PcmStream(std::move(render), format.bytesForDuration(tail_microseconds), sink);
    // Unbuffered: the sink takes only what it needs, so the end is noticed in good time.
    stream_->open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    sink_ = sink;
    connect(sink, &QAudioSink::stateChanged, this, &PcmOutput::on_state_changed);
    sink->start(stream_);
    if (sink->state() == QAudio::StoppedState) {
        stop();
        return false;
    }
    return true;
}

void PcmOutput::stop()
{
    if (!sink_)
        return;
    QAudioSink* sink = sink_;
    sink_ = nullptr;
    stream_ = nullptr;
    sink->disconnect(this);
    sink->stop();
    // The sink may be inside one of its own signals right now.
    sink->deleteLater();
}

void PcmOutput::on_state_changed(QAudio::State state)
{
    if (!sink_)
        return;
    const bool played_out = state == QAudio::IdleState && stream_->exhausted();
    const bool broke_down = state == QAudio::StoppedState && sink_->error() != QAudio::NoError;
    if (!played_out && !broke_down)
        return;
    if (broke_down)
        qCWarning(sound_log) << "sound output broke down:" << sink_->error();
    stop();
    emit finished();
}

} // namespace sq
