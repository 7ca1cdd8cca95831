#pragma once
// One way of playing a file on the default sound output: wave files or MIDI tunes.

#include <QObject>
#include <QString>

namespace sq {

class SoundPlayback : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~SoundPlayback() override = default;

    // Starts the file; false when it cannot sound (bad file, no sound output).
    virtual bool start(const QString& path) = 0;
    // Cuts the sound off; finished() does not follow.
    virtual void stop() = 0;
    // The expected length of the file that was started.
    virtual qint64 length_ms() const = 0;

signals:
    // The file has played out, or the output broke down.
    void finished();
};

} // namespace sq
