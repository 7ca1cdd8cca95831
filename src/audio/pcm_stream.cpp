#include "audio/pcm_stream.h"

#include <algorithm>
#include <cstring>

namespace sq {

PcmStream::PcmStream(RenderFunction render, qint64 tail_bytes, QObject* parent)
    : QIODevice(parent)
    , render_(std::move(render))
    , tail_left_(std::max<qint64>(0, tail_bytes))
{
}

qint64 PcmStream::bytesAvailable() const
{
    // The sink asks how much it may pull; a rendered stream always has more until it ends.
    return exhausted_ ? QIODevice::bytesAvailable() : QIODevice::bytesAvailable() + (1 << 16);
}

qint64 PcmStream::readData(char* data, qint64 max_bytes)
{
    if (exhausted_ || max_bytes <= 0)
        return 0;
    if (!sound_ended_) {
        const qint64 written = render_(data, max_bytes);
        if (written > 0)
            return written;
        sound_ended_ = true;
    }
    if (tail_left_ < 4) {
        exhausted_ = true;
        return 0;
    }
    // Whole 32-bit words keep every frame of 16-bit mono and stereo intact.
    const qint64 silence = std::min(tail_left_, max_bytes) & ~qint64(3);
    if (silence == 0)
        return 0;
    std::memset(data, 0, static_cast<size_t>(silence));
    tail_left_ -= silence;
    return silence;
}

qint64 PcmStream::writeData(const char*, qint64)
{
    return -1;
}

} // namespace sq
