#pragma once
// Records from the system's default sound input into memory, to be saved as a wave file. The
// sound engine's module makes it.

#include <QString>

namespace sq {

class SoundRecorder {
public:
    virtual ~SoundRecorder() = default;

    // Starts a new recording; false when there is no sound input.
    virtual bool start() = 0;
    // Ends the recording and keeps what came in.
    virtual void stop() = 0;
    virtual bool recording() const = 0;
    // A recording was started since the last clear().
    virtual bool has_recording() const = 0;
    // Writes the kept recording as a wave file; false when there is none or writing fails.
    virtual bool save(const QString& path) = 0;
    virtual void clear() = 0;
};

} // namespace sq
