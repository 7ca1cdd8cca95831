#include "audio/fluid_tune_renderer.h"

#include "core/free_memory.h"
#include "core/regular_file.h"
#include "audio/midi_duration.h"

#include <QFile>
#include <QStringList>
#include <algorithm>
#include <fluidsynth.h>

namespace sq {

namespace {

constexpr int tune_sample_rate = 44100;
constexpr int tune_channels = 2;
// Far more than any tune the program plays; a larger file is not one.
constexpr qint64 max_tune_bytes = qint64(16) << 20;
// FluidSynth's own gain leaves General MIDI tunes very quiet.
constexpr double tune_gain = 0.8;

const QStringList& soundfont_candidates()
{
    static const QStringList paths{
        QStringLiteral("/usr/share/sounds/sf2/TimGM6mb.sf2"),
        QStringLiteral("/usr/share/sounds/sf2/default-GM.sf2"),
        QStringLiteral("/usr/share/sounds/sf2/FluidR3_GM.sf2"),
    };
    return paths;
}

// Sound failures are silent, also on the terminal.
void silence_fluidsynth_messages()
{
    static const bool silenced = [] {
        for (int level : {FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
            fluid_set_log_function(level, nullptr, nullptr);
        return true;
    }();
    (void)silenced;
}

} // namespace

FluidTuneRenderer::~FluidTuneRenderer()
{
    unload();
}

bool FluidTuneRenderer::make_synth()
{
    if (synth_)
        return true;
    if (synth_failed_)
        return false;
    silence_fluidsynth_messages();
    settings_ = new_fluid_settings();
    if (settings_) {
        fluid_settings_setnum(settings_, "synth.sample-rate", tune_sample_rate);
        fluid_settings_setnum(settings_, "synth.gain", tune_gain);
        // The tune advances with the samples rendered, not with the wall clock.
        fluid_settings_setstr(settings_, "player.timing-source", "sample");
        synth_ = new_fluid_synth(settings_);
    }
    bool loaded = false;
    if (synth_) {
        for (const QString& path : soundfont_candidates()) {
            if (QFile::exists(path)
                && fluid_synth_sfload(synth_, QFile::encodeName(path).constData(), 1)
                    != FLUID_FAILED) {
                loaded = true;
                break;
            }
        }
    }
    if (!loaded) {
        // Without a soundfont every tune stays silent; do not try again for each one.
        release_synth();
        synth_failed_ = true;
    }
    return loaded;
}

void FluidTuneRenderer::release_synth()
{
    if (!synth_ && !settings_)
        return;
    if (synth_)
        delete_fluid_synth(synth_);
    if (settings_)
        delete_fluid_settings(settings_);
    synth_ = nullptr;
    settings_ = nullptr;
    // The soundfont lay in the heap in many small blocks.
    return_free_memory();
}

bool FluidTuneRenderer::load(const QString& path)
{
    unload();
    if (path.isEmpty())
        return false;
    const FileRead file = read_regular_file(path, max_tune_bytes);
    if (file.error != file_error::none)
        return false;
    const QByteArray& bytes = file.bytes;
    const auto seconds = midi_file_seconds(bytes);
    if (!seconds || !make_synth())
        return false;

    fluid_synth_system_reset(synth_);
    player_ = new_fluid_player(synth_);
    if (!player_)
        return false;
    if (fluid_player_add_mem(player_, bytes.constData(), static_cast<size_t>(bytes.size()))
            != FLUID_OK
        || fluid_player_play(player_) != FLUID_OK) {
        unload();
        return false;
    }
    length_ms_ = static_cast<qint64>(*seconds * 1000.0);
    return true;
}

void FluidTuneRenderer::unload()
{
    if (player_) {
        fluid_player_stop(player_);
        delete_fluid_player(player_);
        player_ = nullptr;
    }
    release_synth();
    length_ms_ = 0;
}

QAudioFormat FluidTuneRenderer::format() const
{
    QAudioFormat format;
    format.setSampleRate(tune_sample_rate);
    format.setChannelCount(tune_channels);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

bool FluidTuneRenderer::tune_has_ended()
{
    if (fluid_player_get_status(player_) == FLUID_PLAYER_DONE)
        return true;
    // The player reports its end only well after the last note has faded; the tune is over
    // once every tick has passed and no voice sounds any more.
    const int total = fluid_player_get_total_ticks(player_);
    return total > 0 && fluid_player_get_current_tick(player_) >= total
        && fluid_synth_get_active_voice_count(synth_) == 0;
}

qint64 FluidTuneRenderer::read(char* data, qint64 max_bytes)
{
    if (!player_ || tune_has_ended())
        return 0;
    constexpr qint64 frame_bytes = tune_channels * qint64(sizeof(short));
    // Small blocks let the end be noticed soon after the last note.
    const int frames = static_cast<int>(std::min<qint64>(max_bytes / frame_bytes, 4096));
    if (frames <= 0)
        return 0;
    if (fluid_synth_write_s16(synth_, frames, data, 0, tune_channels, data, 1, tune_channels)
        != FLUID_OK)
        return 0;
    return frames * frame_bytes;
}

} // namespace sq
