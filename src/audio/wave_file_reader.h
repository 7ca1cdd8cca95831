#pragma once
// Reads the samples of a sound file (WAV and the other formats libsndfile knows) as 16-bit
// mono or stereo frames for an audio sink.

#include <QAudioFormat>
#include <QString>
#include <vector>

struct sf_private_tag;

namespace sq {

class WaveFileReader final {
public:
    WaveFileReader() = default;
    ~WaveFileReader();
    WaveFileReader(const WaveFileReader&) = delete;
    WaveFileReader& operator=(const WaveFileReader&) = delete;

    // False for a missing, empty or unreadable file and for one without a single frame.
    bool open(const QString& path);
    void close();
    bool is_open() const { return file_ != nullptr; }

    // 16-bit samples at the file's rate; more than two channels are cut to the first two.
    QAudioFormat format() const;
    qint64 length_ms() const;
    // Fills whole frames up to max_bytes; 0 at the end of the file.
    qint64 read(char* data, qint64 max_bytes);

private:
    sf_private_tag* file_ = nullptr;
    int channels_ = 0;
    int sample_rate_ = 0;
    qint64 frames_ = 0;
    std::vector<short> scratch_;
};

} // namespace sq
