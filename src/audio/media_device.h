#pragma once
// What the program asks of a sound device: a wave player, a MIDI tune player or a wave
// recorder. The windows drive it with a few commands and hear back when a play has ended.

#include <QObject>
#include <QString>

namespace sq {

class MediaDevice : public QObject {
    Q_OBJECT
public:
    explicit MediaDevice(QObject* parent = nullptr);
    ~MediaDevice() override;

    // The full path that the next open() works on.
    virtual QString file_name() const = 0;
    virtual void set_file_name(const QString& path) = 0;

    // Opens the device on file_name(). An unusable file still opens: its play ends at once.
    virtual void open() = 0;
    // Starts playing the opened file and returns at once. Every play that is started ends in
    // exactly one done(), also when the file cannot be played, unless close() comes first.
    // A play while one runs changes nothing.
    virtual void play() = 0;
    // Starts recording from the sound input, until stop(). Only a recorder records; false
    // when the recording did not start (no sound input, or the input refused).
    virtual bool record() = 0;
    // The system has a sound input (a microphone) to record from.
    virtual bool has_sound_input() const = 0;
    // Stops playing (done() follows) or recording (the recording is kept for save()).
    virtual void stop() = 0;
    // Writes what was recorded to the opened file.
    virtual void save() = 0;
    // Ends whatever runs, without done(), and forgets the recording.
    virtual void close() = 0;
    // The mode: anything but not-open.
    virtual bool is_open() const = 0;

signals:
    // A play has ended: run out, failed, cut short by stop() or by its time limit. Always
    // delivered later through the event loop, never from inside a command.
    void done();
};

} // namespace sq
