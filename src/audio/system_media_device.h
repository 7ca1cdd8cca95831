#pragma once
// The sound device of the program: plays wave files or MIDI tunes on the system's sound
// output, or records wave files from its sound input. Failures are silent and nothing
// waits: a play that cannot sound ends at once, a play that hangs is ended by a time limit.
// The players and the recorder come from the sound engine, which is loaded on the device's
// first use; without the engine (its module missing) every play ends at once.

#include "audio/media_device.h"
#include "audio/media_device_kind.h"

#include <QTimer>
#include <memory>

namespace sq {

class FilePlayer;
class SoundRecorder;

class SystemMediaDevice final : public MediaDevice {
    Q_OBJECT
public:
    explicit SystemMediaDevice(MediaDeviceKind kind, QObject* parent = nullptr);
    ~SystemMediaDevice() override;

    MediaDeviceKind kind() const { return kind_; }

    QString file_name() const override { return file_name_; }
    void set_file_name(const QString& path) override { file_name_ = path; }
    void open() override;
    void play() override;
    bool record() override;
    bool has_sound_input() const override;
    void stop() override;
    void save() override;
    void close() override;
    bool is_open() const override { return open_; }

    bool is_playing() const { return playing_; }
    bool is_recording() const;

    // How long past its expected length a play may run before it is ended as hung.
    void set_play_grace_ms(int milliseconds) { play_grace_ms_ = milliseconds; }

private:
    bool make_engine_parts();
    void end_play();
    void on_play_limit();

    MediaDeviceKind kind_;
    QString file_name_;
    QString opened_file_;
    bool open_ = false;
    bool playing_ = false;
    // Counts the closes: an ending that is still on its way when the device closes is dropped.
    quint64 session_ = 0;
    int play_grace_ms_ = 3000;
    bool engine_asked_ = false;
    std::unique_ptr<FilePlayer> playback_;
    std::unique_ptr<SoundRecorder> capture_;
    QTimer play_limit_;
};

} // namespace sq
