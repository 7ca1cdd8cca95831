/*
 * Drives one playback object, and for the recorder kind one capture object, on the file name taken
 * at open(); a name set later waits for the next open(). A play ends in end_play(), whether it
 * finishes, fails, is stopped or times out, and done() then follows from the event loop. close()
 * alone ends a play without it.
 */
#include "sound/system_media_device.h"

#include "sound/midi_playback.h"
#include "sound/wave_capture.h"
#include "sound/wave_playback.h"

#include <algorithm>
#include <limits>

namespace sq {

SystemMediaDevice::SystemMediaDevice(MediaDeviceKind kind, QObject* parent)
    : MediaDevice(parent)
    , kind_(kind)
{
    if (kind == MediaDeviceKind::midi_player)
        playback_ = std::make_unique<MidiPlayback>();
    else
        playback_ = std::make_unique<WavePlayback>();
    if (kind == MediaDeviceKind::wave_recorder)
        capture_ = std::make_unique<WaveCapture>();

    connect(playback_.get(), &SoundPlayback::finished, this, &SystemMediaDevice::end_play);
    play_limit_.setSingleShot(true);
    connect(&play_limit_, &QTimer::timeout, this, &SystemMediaDevice::on_play_limit);
}

SystemMediaDevice::~SystemMediaDevice()
{
    close();
}

bool SystemMediaDevice::is_recording() const
{
    return capture_ && capture_->recording();
}

void SystemMediaDevice::open()
{
    if (open_)
        close();
    opened_file_ = file_name_;
    open_ = true;
}

void SystemMediaDevice::play()
{
    if (playing_)
        return; // the running play goes on and ends as usual
    if (capture_)
        capture_->stop();
    // Set before the attempt, because end_play() does nothing and sends no done() unless a play is
    // marked as running.
    playing_ = true;
    if (!open_ || !playback_->start(opened_file_)) {
        end_play();
        return;
    }
    // A file of 2000 ms with the default grace of 3000 ms gets a limit of 5000 ms. The sum is
    // capped because the timer is given an int.
    play_limit_.start(static_cast<int>(std::min<qint64>(playback_->length_ms() + play_grace_ms_,
                                                        std::numeric_limits<int>::max())));
}

void SystemMediaDevice::record()
{
    if (!capture_ || !open_)
        return;
    stop();
    capture_->start();
}

void SystemMediaDevice::stop()
{
    if (playing_) {
        playback_->stop();
        end_play();
    }
    if (capture_)
        capture_->stop();
}

void SystemMediaDevice::save()
{
    if (capture_ && open_)
        capture_->save(opened_file_);
}

void SystemMediaDevice::close()
{
    playback_->stop();
    play_limit_.stop();
    playing_ = false;
    if (capture_)
        capture_->clear();
    open_ = false;
    opened_file_.clear();
    ++session_;
}

void SystemMediaDevice::end_play()
{
    // Lets one done() through per play, even if finished() still arrives after a stop or the time
    // limit.
    if (!playing_)
        return;
    playing_ = false;
    play_limit_.stop();
    // Callers connect after play() returns and must still hear of its end.
    QMetaObject::invokeMethod(
        this,
        [this, session = session_] {
            if (session == session_)
                emit done();
        },
        Qt::QueuedConnection);
}

void SystemMediaDevice::on_play_limit()
{
    playback_->stop();
    end_play();
}

} // namespace sq
