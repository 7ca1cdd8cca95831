/*
 * Plays or records one file at a time with engine parts that are made when first needed. open()
 * fixes the file, play() or record() starts on it, and close() drops whatever is under way. A play
 * ends through end_play(), whether it played out, failed, was stopped or ran too long, and done()
 * follows from the event loop; only close() ends it silently.
 */
#include "audio/system_media_device.h"

#include "audio/sound_engine.h"
#include "audio/sound_engine_loader.h"

#include <algorithm>
#include <limits>

namespace sq {

SystemMediaDevice::SystemMediaDevice(MediaDeviceKind kind, QObject* parent)
    : MediaDevice(parent)
    , kind_(kind)
{
    play_limit_.setSingleShot(true);
    connect(&play_limit_, &QTimer::timeout, this, &SystemMediaDevice::on_play_limit);
}

SystemMediaDevice::~SystemMediaDevice()
{
    close();
}

bool SystemMediaDevice::make_engine_parts()
{
    // Asked once per device: after a failure playback_ stays null and later calls return false
    // without another try. A recorder also gets a wave player, for listening to what it saved.
    if (!engine_asked_) {
        engine_asked_ = true;
        SoundEngine* engine = sound_engine();
        if (!engine)
            return false;
        if (kind_ == MediaDeviceKind::midi_player)
            playback_ = engine->make_midi_player();
        else
            playback_ = engine->make_wave_player();
        if (kind_ == MediaDeviceKind::wave_recorder)
            capture_ = engine->make_recorder();
        playback_->set_finished_handler([this] { end_play(); });
    }
    return playback_ != nullptr;
}

bool SystemMediaDevice::is_recording() const
{
    return capture_ && capture_->recording();
}

void SystemMediaDevice::open()
{
    if (open_)
        close();
    // play() and save() use this copy, so a later set_file_name() has no effect until the next
    // open().
    opened_file_ = file_name_;
    open_ = true;
}

void SystemMediaDevice::play()
{
    if (playing_)
        return; // the running play goes on and ends as usual
    if (capture_)
        capture_->stop();
    // Set before anything can fail, because end_play() does nothing while it is false and the
    // caller would never get done().
    playing_ = true;
    if (!open_ || !make_engine_parts() || !playback_->start(opened_file_)) {
        end_play();
        return;
    }
    // A file of 10000 ms with the default grace of 3000 ms is cut off after 13000 ms; the cap
    // keeps the sum within the timer's int.
    play_limit_.start(static_cast<int>(std::min<qint64>(playback_->length_ms() + play_grace_ms_,
                                                        std::numeric_limits<int>::max())));
}

bool SystemMediaDevice::record()
{
    if (kind_ != MediaDeviceKind::wave_recorder || !open_ || !make_engine_parts())
        return false;
    stop();
    return capture_->start();
}

bool SystemMediaDevice::has_sound_input() const
{
    SoundEngine* engine = sound_engine();
    return engine && engine->has_sound_input();
}

void SystemMediaDevice::stop()
{
    if (playing_) {
        if (playback_)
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
    if (playback_)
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
    if (!playing_)
        return;
    playing_ = false;
    play_limit_.stop();
    // Callers connect after play() returns and must still hear of its end.
    QMetaObject::invokeMethod(
        this,
        [this, session = session_] {
            // An ending queued in session 4 is dropped if close() has moved the count to 5
            // meanwhile.
            if (session == session_)
                emit done();
        },
        Qt::QueuedConnection);
}

void SystemMediaDevice::on_play_limit()
{
    if (playback_)
        playback_->stop();
    end_play();
}

} // namespace sq
