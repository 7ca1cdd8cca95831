#pragma once
// Small sound files made on the spot for tests, and a listener on the test sound server's
// output.

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

namespace sq::test {

// A 16-bit wave file holding a sine tone.
bool write_tone_wave(const QString& path, double seconds, int sample_rate = 22050, int channels = 1,
                     double frequency = 440.0);

// A Standard MIDI File (format 0, 480 ticks a quarter) with notes of the given length,
// played one after another at the given tempo (microseconds a quarter note).
QByteArray midi_tune_bytes(int note_count = 2, int ticks_per_note = 240,
                           int quarter_microseconds = 500000);

// True when a sound server answers (pactl info).
bool sound_server_reachable();

// Records what the default sound output plays, through the server's monitor of it.
class OutputListener {
public:
    ~OutputListener();
    // True once the stream runs (its first samples came), so that a sound started next is
    // heard from its beginning; false when the server or its recording tool cannot be reached.
    bool start();
    struct Heard {
        int peak = 0;            // the loudest sample, 0..32767
        double loud_seconds = 0; // from the first to the last sample above a quarter of full scale
    };
    // Ends the listening and tells what was heard.
    Heard stop();

private:
    QProcess process_;
};

// A sound server of a test's own that plays but has nothing to record from, as on a machine
// without a microphone: a PulseAudio with one null output and no input (the output's monitor
// is no input to Qt).
class SoundServerWithoutMicrophone {
public:
    ~SoundServerWithoutMicrophone();
    // True once the server answers; false when it cannot be started.
    bool start();
    // The environment of a process that is to use this server.
    QProcessEnvironment environment() const;

private:
    QString socket_path() const;

    QTemporaryDir runtime_;
    QProcess process_;
};

} // namespace sq::test
