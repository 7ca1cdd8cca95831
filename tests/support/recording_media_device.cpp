/*
 * Logs each command and keeps the open, playing and recording states without touching any sound
 * hardware. play() and save() log the file that open() took over, so a name set later has no
 * effect on them until the next open(). A play lasts until finish_play() or stop() ends it with
 * done(), or close() drops it without that signal.
 */
#include "support/recording_media_device.h"

namespace sq::test {

void RecordingMediaDevice::set_file_name(const QString& path)
{
    file_name_ = path;
    commands << QStringLiteral("file ") + path;
}

void RecordingMediaDevice::open()
{
    opened_file_ = file_name_;
    open_ = true;
    commands << QStringLiteral("open ") + opened_file_;
}

void RecordingMediaDevice::play()
{
    commands << QStringLiteral("play");
    played_files << opened_file_;
    recording_ = false;
    playing_ = true;
}

bool RecordingMediaDevice::record()
{
    commands << QStringLiteral("record");
    if (open_ && sound_input)
        recording_ = true;
    return recording_;
}

void RecordingMediaDevice::stop()
{
    commands << QStringLiteral("stop");
    recording_ = false;
    finish_play();
}

void RecordingMediaDevice::save()
{
    commands << QStringLiteral("save ") + opened_file_;
}

void RecordingMediaDevice::close()
{
    commands << QStringLiteral("close");
    open_ = false;
    playing_ = false;
    recording_ = false;
    opened_file_.clear();
}

bool RecordingMediaDevice::finish_play()
{
    if (!playing_)
        return false;
    // Cleared before done() goes out, so a slot that starts the next play at once keeps its
    // playing state.
    playing_ = false;
    ++done_count_;
    emit done();
    return true;
}

void RecordingMediaDevice::clear_log()
{
    commands.clear();
    played_files.clear();
    done_count_ = 0;
}

} // namespace sq::test
