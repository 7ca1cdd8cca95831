#pragma once
// Writes recorded samples as a 16-bit PCM wave file.

#include <QAudioFormat>
#include <QByteArray>
#include <QString>

namespace sq {

// pcm holds interleaved samples in format; 8-, 16-, 32-bit and float samples are accepted.
// False when the format is unusable or the file cannot be written whole; a file cut short is
// not left behind.
bool write_wave_file(const QString& path, const QAudioFormat& format, const QByteArray& pcm);

} // namespace sq
