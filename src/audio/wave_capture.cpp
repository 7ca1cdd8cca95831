/*
 * Records the default input into samples_, which the audio source fills through buffer_. start()
 * drops any earlier recording, stop() ends the source but keeps the bytes, save() writes them out
 * and clear() discards them. format_ is chosen anew at each start and belongs to the samples,
 * since save() needs it to describe them.
 */
#include "audio/wave_capture.h"

#include "audio/sound_log.h"
#include "audio/wave_file_writer.h"

#include <QAudioDevice>
#include <QAudioSource>
#include <QMediaDevices>

namespace sq {

namespace {

// Voices need no more than CD quality mono.
QAudioFormat wanted_format(const QAudioDevice& device)
{
    QAudioFormat format;
    format.setSampleRate(44100);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    // The preferred format may have another rate, channel count or sample type, and may be
    // invalid, which start() checks.
    return device.isFormatSupported(format) ? format : device.preferredFormat();
}

} // namespace

WaveCapture::WaveCapture(QObject* parent)
    : QObject(parent)
{
}

WaveCapture::~WaveCapture()
{
    clear();
}

bool WaveCapture::start()
{
    clear();
    const QAudioDevice device = QMediaDevices::defaultAudioInput();
    if (device.isNull()) {
        qCWarning(sound_log) << "no microphone to record from";
        return false;
    }
    format_ = wanted_format(device);
    if (!format_.isValid()) {
        qCWarning(sound_log) << "the microphone offers no format to record in:"
                             << device.description();
        return false;
    }
    // QBuffer refuses a new array while it is open; the clear() above has closed it through stop()
    // if a recording was running.
    buffer_.setBuffer(&samples_);
    buffer_.open(QIODevice::WriteOnly);
    auto* source = new QAudioSource(device, format_, this);
    source->start(&buffer_);
    if (source->state() == QAudio::StoppedState) {
        qCWarning(sound_log) << "recording did not start:" << device.description()
                             << source->error();
        buffer_.close();
        delete source;
        return false;
    }
    // Set only once the source runs, so a failed start leaves recording() and has_recording()
    // false.
    source_ = source;
    has_recording_ = true;
    return true;
}

void WaveCapture::stop()
{
    if (!source_)
        return;
    QAudioSource* source = source_;
    source_ = nullptr;
    // The source writes into buffer_, so it is stopped before the buffer is closed.
    source->stop();
    source->deleteLater();
    buffer_.close();
}

bool WaveCapture::save(const QString& path)
{
    stop();
    if (!has_recording_)
        return false;
    // Whole frames only: a recording may end in the middle of one.
    const qsizetype frame_bytes = format_.bytesPerFrame();
    // With 4-byte frames, 1003 bytes are cut to 1000. The test keeps the remainder from dividing
    // by zero.
    if (frame_bytes > 0)
        samples_.truncate(samples_.size() - samples_.size() % frame_bytes);
    const bool written = write_wave_file(path, format_, samples_);
    if (!written)
        qCWarning(sound_log) << "recording not written:" << path;
    return written;
}

void WaveCapture::clear()
{
    stop();
    samples_.clear();
    has_recording_ = false;
}

} // namespace sq
