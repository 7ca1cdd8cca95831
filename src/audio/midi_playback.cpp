/*
 * Plays a tune by letting the output pull samples from the renderer through a callback. The
 * renderer is unloaded when the output finishes, fails to start or is stopped.
 */
#include "audio/midi_playback.h"

#include <QAudioDevice>
#include <QMediaDevices>

namespace sq {

MidiPlayback::MidiPlayback(QObject* parent)
    : SoundPlayback(parent)
{
    // Unloads before the signal, so that a tune started by a receiver of finished() is not
    // unloaded again.
    connect(&output_, &PcmOutput::finished, this, [this] {
        renderer_.unload();
        emit finished();
    });
}

MidiPlayback::~MidiPlayback()
{
    stop();
}

bool MidiPlayback::start(const QString& path)
{
    stop();
    // Loading the soundfont is wasted work when nothing can sound.
    if (QMediaDevices::defaultAudioOutput().isNull() || !renderer_.load(path))
        return false;
    // Copied because unload() sets the renderer's own length to 0.
    length_ms_ = renderer_.length_ms();
    const bool started = output_.start(renderer_.format(), [this](char* data, qint64 max_bytes) {
        return renderer_.read(data, max_bytes);
    });
    if (!started)
        renderer_.unload();
    return started;
}

void MidiPlayback::stop()
{
    output_.stop();
    renderer_.unload();
}

} // namespace sq
