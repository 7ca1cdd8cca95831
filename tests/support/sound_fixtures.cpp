/*
 * Builds sound for tests, listens to what is played and runs a private PulseAudio server. Tones go
 * to disk through libsndfile, while tunes are put together byte by byte in memory. The listener
 * and the server each hold a child process that their destructors end. A listener's start() must
 * succeed before stop() has anything to measure, and both work with the same sample rate. The
 * private server's environment() leads a client to the socket that its start() has the server
 * open.
 */
#include "support/sound_fixtures.h"

#include "support/test_times.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QStandardPaths>
#include <QThread>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <sndfile.h>
#include <vector>

namespace sq::test {

namespace {

// Both the rate asked of parec and the divisor that turns sample counts into seconds in stop(), so
// the two cannot drift apart.
constexpr int listen_rate = 22050;

// Seven bits a byte, highest group first, with the top bit set on every byte but the last. 240
// becomes 81 70 in hex; 0 still gives one byte.
void append_variable_length(QByteArray& out, quint32 value)
{
    QByteArray bytes;
    bytes.prepend(char(value & 0x7F));
    while (value >>= 7)
        bytes.prepend(char((value & 0x7F) | 0x80));
    out += bytes;
}

// Writes the lowest count bytes of value, highest first: 500000 in 3 bytes is 07 A1 20. Higher
// bytes are dropped.
void append_big_endian(QByteArray& out, quint32 value, int count)
{
    for (int i = count - 1; i >= 0; --i)
        out += char((value >> (8 * i)) & 0xFF);
}

} // namespace

bool write_tone_wave(const QString& path, double seconds, int sample_rate, int channels,
                     double frequency)
{
    SF_INFO info{};
    info.samplerate = sample_rate;
    info.channels = channels;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
    if (!file)
        return false;
    // A part of a frame is cut off: 0.5 seconds at 22050 gives 11025 frames.
    const auto frames = static_cast<sf_count_t>(seconds * sample_rate);
    std::vector<short> samples(static_cast<size_t>(frames * channels));
    for (sf_count_t frame = 0; frame < frames; ++frame) {
        const double value = std::sin(2 * std::numbers::pi * frequency * frame / sample_rate);
        // Every channel carries the same sample. The peak of 16000 is about half of full scale,
        // well above the 8192 that OutputListener::stop() counts as loud.
        for (int channel = 0; channel < channels; ++channel)
            samples[static_cast<size_t>(frame * channels + channel)] =
                static_cast<short>(value * 16000);
    }
    // Kept in a variable so that the file is closed even when writing fell short.
    const bool written = sf_writef_short(file, samples.data(), frames) == frames;
    return sf_close(file) == 0 && written;
}

QByteArray midi_tune_bytes(int note_count, int ticks_per_note, int quarter_microseconds)
{
    // The track is built first because its length stands before it in the file.
    QByteArray track;
    // Tempo, then a piano (program 0) on channel 0.
    append_variable_length(track, 0);
    track += QByteArray::fromHex("FF5103");
    append_big_endian(track, quint32(quarter_microseconds), 3);
    append_variable_length(track, 0);
    track += QByteArray::fromHex("C000");
    for (int note = 0; note < note_count; ++note) {
        // No ticks between the notes: each starts where the one before ended.
        append_variable_length(track, 0);
        track += char(0x90);
        // Each note lies two semitones above the last. Data bytes end at 127, so this holds for up
        // to 34 notes.
        track += char(60 + 2 * note);
        track += char(100);
        // With the defaults, 240 of 480 ticks at 500000 microseconds a quarter last a quarter of a
        // second.
        append_variable_length(track, quint32(ticks_per_note));
        track += char(0x80);
        track += char(60 + 2 * note);
        track += char(0);
    }
    append_variable_length(track, 0);
    track += QByteArray::fromHex("FF2F00");

    QByteArray file("MThd");
    append_big_endian(file, 6, 4);
    append_big_endian(file, 0, 2);   // format 0
    append_big_endian(file, 1, 2);   // one track
    append_big_endian(file, 480, 2); // ticks a quarter note
    file += "MTrk";
    append_big_endian(file, quint32(track.size()), 4);
    file += track;
    return file;
}

bool sound_server_reachable()
{
    const QString pactl = QStandardPaths::findExecutable(QStringLiteral("pactl"));
    if (pactl.isEmpty())
        return false;
    QProcess process;
    process.start(pactl, {QStringLiteral("info")});
    // Also false when pactl could not be started at all.
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(1000);
        return false;
    }
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

OutputListener::~OutputListener()
{
    if (process_.state() != QProcess::NotRunning) {
        process_.kill();
        process_.waitForFinished(2000);
    }
}

bool OutputListener::start()
{
    const QString parec = QStandardPaths::findExecutable(QStringLiteral("parec"));
    if (parec.isEmpty() || !sound_server_reachable())
        return false;
    process_.start(parec,
                   {QStringLiteral("--device=@DEFAULT_MONITOR@"), QStringLiteral("--raw"),
                    QStringLiteral("--format=s16le"), QStringLiteral("--channels=1"),
                    QStringLiteral("--rate=%1").arg(listen_rate),
                    QStringLiteral("--latency-msec=20")});
    // Waiting leaves the first samples in the process's buffer, so stop() still gets them.
    return process_.waitForStarted(5000) && process_.waitForReadyRead(scaled_ms(5000));
}

OutputListener::Heard OutputListener::stop()
{
    Heard heard;
    // A recorder that never ran or has already ended gives zeros.
    if (process_.state() == QProcess::NotRunning)
        return heard;
    process_.terminate();
    if (!process_.waitForFinished(3000)) {
        process_.kill();
        process_.waitForFinished(2000);
    }
    // Read only after the process has ended, so that the last samples are included.
    const QByteArray raw = process_.readAllStandardOutput();
    const auto* samples = reinterpret_cast<const qint16*>(raw.constData());
    constexpr int loud = 32768 / 4;
    qsizetype first_loud = -1;
    qsizetype last_loud = -1;
    for (qsizetype i = 0; i < raw.size() / 2; ++i) {
        const int level = std::abs(int(samples[i]));
        heard.peak = std::max(heard.peak, level);
        if (level > loud) {
            if (first_loud < 0)
                first_loud = i;
            last_loud = i;
        }
    }
    // Quiet stretches between the two loud samples count too: indexes 0 and 22050 give 1 second, a
    // single loud sample gives 0.
    if (first_loud >= 0)
        heard.loud_seconds = double(last_loud - first_loud) / listen_rate;
    return heard;
}

SoundServerWithoutMicrophone::~SoundServerWithoutMicrophone()
{
    // The server is ended here, before the members go and the temporary folder with its socket and
    // log is removed.
    if (process_.state() != QProcess::NotRunning) {
        process_.terminate();
        if (!process_.waitForFinished(5000)) {
            process_.kill();
            process_.waitForFinished(2000);
        }
    }
}

QString SoundServerWithoutMicrophone::socket_path() const
{
    return runtime_.filePath(QStringLiteral("native"));
}

QProcessEnvironment SoundServerWithoutMicrophone::environment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
    environment.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") + socket_path());
    return environment;
}

bool SoundServerWithoutMicrophone::start()
{
    const QString pulseaudio = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
    const QString pactl = QStandardPaths::findExecutable(QStringLiteral("pactl"));
    if (pulseaudio.isEmpty() || pactl.isEmpty() || !runtime_.isValid())
        return false;
    QProcessEnvironment server_environment = environment();
    // That variable tells clients where to connect; this process is the server itself.
    server_environment.remove(QStringLiteral("PULSE_SERVER"));
    server_environment.insert(QStringLiteral("HOME"), runtime_.path());
    process_.setProcessEnvironment(server_environment);
    process_.setProcessChannelMode(QProcess::MergedChannels);
    // The log goes to a file, as nobody here reads the server's output from a pipe.
    process_.setStandardOutputFile(runtime_.filePath(QStringLiteral("pulse.log")));
    // -n skips the default startup script, so only the two modules named here are loaded. Without
    // daemonizing, the server stays the child that process_ can end.
    process_.start(pulseaudio,
                   {QStringLiteral("-n"), QStringLiteral("--daemonize=no"),
                    QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--use-pid-file=no"),
                    QStringLiteral("--load=module-native-protocol-unix socket=") + socket_path(),
                    QStringLiteral("--load=module-null-sink sink_name=quiet_sink")});
    if (!process_.waitForStarted(5000))
        return false;
    // Waits for the server to answer, not for time to pass.
    const QDeadlineTimer deadline(scaled_ms(20000));
    while (!deadline.hasExpired() && process_.state() == QProcess::Running) {
        QProcess info;
        // Makes pactl ask this server, not the one the tests' own environment points to.
        info.setProcessEnvironment(environment());
        info.start(pactl, {QStringLiteral("info")});
        if (info.waitForFinished(5000) && info.exitStatus() == QProcess::NormalExit
            && info.exitCode() == 0)
            return true;
        QThread::msleep(100);
    }
    return false;
}

} // namespace sq::test
