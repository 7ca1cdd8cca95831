#pragma once
// A sound device that plays nothing and writes down every command it gets, for tests of the
// windows and procedures that drive players.

#include "audio/media_device.h"

#include <QStringList>

namespace sq::test {

class RecordingMediaDevice final : public MediaDevice {
    Q_OBJECT
public:
    using MediaDevice::MediaDevice;

    QString file_name() const override { return file_name_; }
    void set_file_name(const QString& path) override;
    void open() override;
    void play() override;
    bool record() override;
    bool has_sound_input() const override { return sound_input; }
    void stop() override;
    void save() override;
    void close() override;
    bool is_open() const override { return open_; }

    // Every command in order: "file <path>", "open <path>", "play", "record", "stop",
    // "save <path>", "close".
    QStringList commands;
    // The opened file of each play, in order.
    QStringList played_files;
    // Whether the machine it stands for has a microphone; without one record() starts nothing.
    bool sound_input = true;

    bool is_playing() const { return playing_; }
    bool is_recording() const { return recording_; }
    // Ends the running play as a real device does when the file has played out: done()
    // follows at once. Returns false when nothing plays.
    bool finish_play();
    // How often done() has been emitted.
    int done_count() const { return done_count_; }
    void clear_log();

private:
    QString file_name_;
    QString opened_file_;
    bool open_ = false;
    bool playing_ = false;
    bool recording_ = false;
    int done_count_ = 0;
};

} // namespace sq::test
