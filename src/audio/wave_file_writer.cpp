#include "audio/wave_file_writer.h"

#include <QFile>
#include <sndfile.h>
#include <vector>

namespace sq {

namespace {

sf_count_t write_frames(SNDFILE* file, const QAudioFormat& format, const QByteArray& pcm)
{
    const int channels = format.channelCount();
    const sf_count_t frames = pcm.size() / format.bytesPerFrame();
    const char* data = pcm.constData();
    switch (format.sampleFormat()) {
    case QAudioFormat::Int16:
        return sf_writef_short(file, reinterpret_cast<const short*>(data), frames);
    case QAudioFormat::Int32:
        return sf_writef_int(file, reinterpret_cast<const int*>(data), frames);
    case QAudioFormat::Float:
        return sf_writef_float(file, reinterpret_cast<const float*>(data), frames);
    case QAudioFormat::UInt8: {
        std::vector<short> samples(static_cast<size_t>(frames * channels));
        for (size_t i = 0; i < samples.size(); ++i)
            samples[i] = static_cast<short>((static_cast<unsigned char>(data[i]) - 128) << 8);
        return sf_writef_short(file, samples.data(), frames);
    }
    default:
        return -1;
    }
}

} // namespace

bool write_wave_file(const QString& path, const QAudioFormat& format, const QByteArray& pcm)
{
    if (path.isEmpty() || !format.isValid() || format.bytesPerFrame() <= 0)
        return false;
    SF_INFO info{};
    info.samplerate = format.sampleRate();
    info.channels = format.channelCount();
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    const bool existed = QFile::exists(path);
    SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
    if (!file) {
        // It may have made the file before failing to write the header; a file that was
        // there before (one the user may not write, say) is not ours to remove.
        if (!existed)
            QFile::remove(path);
        return false;
    }
    const sf_count_t frames = pcm.size() / format.bytesPerFrame();
    const sf_count_t written = write_frames(file, format, pcm);
    const bool closed = sf_close(file) == 0;
    if (written == frames && closed)
        return true;
    // A recording cut short (a full disk) is no recording: it must not take the place of
    // an earlier one that plays whole.
    QFile::remove(path);
    return false;
}

} // namespace sq
