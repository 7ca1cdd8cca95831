/*
 * Streams a sound file through libsndfile as 16-bit frames of at most two channels. Opening stores
 * the handle with its channel count, rate and frame total, and closing resets the four together,
 * so the other methods can tell an open file from a closed one. Each read moves the file position
 * on; playing again from the start needs another open.
 */
#include "audio/wave_file_reader.h"

#include "core/regular_file.h"

#include <algorithm>
#include <cstring>
#include <sndfile.h>
#include <unistd.h>

namespace sq {

namespace {

constexpr int max_output_channels = 2;

} // namespace

WaveFileReader::~WaveFileReader()
{
    close();
}

bool WaveFileReader::open(const QString& path)
{
    close();
    if (path.isEmpty())
        return false;
    // Only a regular file: a pipe or a device with a voice's name must not stop the program.
    const int fd = open_regular_file(path);
    if (fd < 0)
        return false;
    SF_INFO info{};
    // With SF_TRUE the SNDFILE owns the descriptor, so sf_close closes both.
    SNDFILE* file = sf_open_fd(fd, SFM_READ, &info, SF_TRUE);
    if (!file) {
        ::close(fd);
        return false;
    }
    // The divisions in length_ms and read rely on these values being above zero.
    if (info.frames <= 0 || info.channels <= 0 || info.samplerate <= 0) {
        sf_close(file);
        return false;
    }
    file_ = file;
    channels_ = info.channels;
    sample_rate_ = info.samplerate;
    frames_ = info.frames;
    return true;
}

void WaveFileReader::close()
{
    if (file_)
        sf_close(file_);
    file_ = nullptr;
    channels_ = 0;
    sample_rate_ = 0;
    frames_ = 0;
}

QAudioFormat WaveFileReader::format() const
{
    QAudioFormat format;
    if (!file_)
        return format;
    format.setSampleRate(sample_rate_);
    format.setChannelCount(std::min(channels_, max_output_channels));
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

qint64 WaveFileReader::length_ms() const
{
    // Whole milliseconds, rounded down: 11025 frames at 44100 give 250.
    return sample_rate_ > 0 ? frames_ * 1000 / sample_rate_ : 0;
}

qint64 WaveFileReader::read(char* data, qint64 max_bytes)
{
    if (!file_)
        return 0;
    const int out_channels = std::min(channels_, max_output_channels);
    const qint64 out_frame_bytes = out_channels * qint64(sizeof(short));
    // Rounded down to whole frames: 1023 bytes of stereo make 255 frames, 1020 bytes.
    const sf_count_t wanted = max_bytes / out_frame_bytes;
    if (wanted <= 0)
        return 0;
    if (channels_ == out_channels)
        return sf_readf_short(file_, reinterpret_cast<short*>(data), wanted) * out_frame_bytes;

    // A file of six channels needs six shorts a frame here, of which the first two are copied to
    // data.
    scratch_.resize(static_cast<size_t>(wanted * channels_));
    const sf_count_t got = sf_readf_short(file_, scratch_.data(), wanted);
    auto* out = reinterpret_cast<short*>(data);
    for (sf_count_t frame = 0; frame < got; ++frame)
        std::memcpy(out + frame * out_channels, scratch_.data() + frame * channels_,
                    out_frame_bytes);
    return got * out_frame_bytes;
}

} // namespace sq
