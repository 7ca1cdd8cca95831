/*
 * Connects a WaveFileReader to a PcmOutput, which pulls the samples through a callback; the reader
 * is closed again when the output finishes, is stopped or fails to start.
 */
#include "audio/wave_playback.h"

namespace sq {

WavePlayback::WavePlayback(QObject* parent)
    : SoundPlayback(parent)
{
    connect(&output_, &PcmOutput::finished, this, [this] {
        reader_.close();
        emit finished();
    });
}

WavePlayback::~WavePlayback()
{
    stop();
}

bool WavePlayback::start(const QString& path)
{
    stop();
    if (!reader_.open(path))
        return false;
    length_ms_ = reader_.length_ms();
    const bool started = output_.start(reader_.format(), [this](char* data, qint64 max_bytes) {
        return reader_.read(data, max_bytes);
    });
    if (!started)
        reader_.close();
    return started;
}

void WavePlayback::stop()
{
    // The output stops first, because its callback reads from reader_.
    output_.stop();
    reader_.close();
}

} // namespace sq
