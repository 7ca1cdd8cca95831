#pragma once
// Plays one file at a time on the default sound output: wave files or MIDI tunes. The sound
// engine's module makes it; it tells of a finished play through a handler rather than a
// signal, so that nothing of Qt's meta-objects has to cross from the module to the program.

#include <QString>
#include <functional>

namespace sq {

class FilePlayer {
public:
    virtual ~FilePlayer() = default;

    // Called when a started file has played out or the output broke down.
    virtual void set_finished_handler(std::function<void()> handler) = 0;
    // Starts the file; false when it cannot sound (bad file, no sound output).
    virtual bool start(const QString& path) = 0;
    // Cuts the sound off; the handler is not called.
    virtual void stop() = 0;
    // The expected length of the file that was started.
    virtual qint64 length_ms() const = 0;
};

} // namespace sq
