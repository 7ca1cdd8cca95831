// The sounds and default voice descriptions that ship in assets/: every voice is a short,
// audible, evenly levelled PCM wave; both tunes are well-formed Standard MIDI Files that
// sound for a few seconds; sq_wave.def reads back whole and is laid out as the program
// writes it.

#include "core/voice_count.h"
#include "audio/wave_descriptions.h"
#include "support/temp_program_folder.h"

#include <QCryptographicHash>
#include <QFile>
#include <QMap>
#include <QtTest>

#include <fluidsynth.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace sq;
using sq::test::asset_path;

namespace {

constexpr double voice_limit_seconds = 2.0;
constexpr double greeting_limit_seconds = 4.0;
// Both the check for the soundfont and the rendering use this one path, so the levels and lengths
// measured come from a single known soundfont.
const char* const sound_font = "/usr/share/sounds/sf2/TimGM6mb.sf2";

// Turns a level, with 1.0 as full scale, into decibels: 1.0 gives 0, 0.5 about -6 and 0.1 gives
// -20. Zero has no logarithm, so silence is given as -200, the same value WaveFacts starts with.
double to_db(double level)
{
    return level > 0 ? 20.0 * std::log10(level) : -200.0;
}

// The levels and the digest count only when error is empty: after a short read the format fields
// are filled, but the levels are still -200 and the digest is empty.
struct WaveFacts {
    QString error; // empty when the file was read
    int format = 0;
    int channels = 0;
    int sample_rate = 0;
    double seconds = 0;
    double peak_db = -200;
    double rms_db = -200;
    QByteArray digest;
};

WaveFacts read_wave(const QString& path)
{
    WaveFacts facts;
    SF_INFO info{};
    SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
    if (!file) {
        // There is no handle after a failed open, so the null argument asks libsndfile for the
        // error of that last open.
        facts.error = QString::fromUtf8(sf_strerror(nullptr));
        return facts;
    }
    facts.format = info.format;
    facts.channels = info.channels;
    facts.sample_rate = info.samplerate;
    facts.seconds = info.samplerate > 0 ? double(info.frames) / info.samplerate : 0;
    // One float for each channel of each frame. The read below counts in frames, not floats, so
    // its result is compared with info.frames.
    std::vector<float> samples(static_cast<size_t>(info.frames) * std::max(info.channels, 1));
    const sf_count_t read = sf_readf_float(file, samples.data(), info.frames);
    sf_close(file);
    if (read != info.frames) {
        facts.error = QStringLiteral("read %1 of %2 frames").arg(read).arg(info.frames);
        return facts;
    }
    double peak = 0, sum = 0;
    for (float s : samples) {
        peak = std::max(peak, double(std::fabs(s)));
        sum += double(s) * s;
    }
    facts.peak_db = to_db(peak);
    // Root mean square over all samples of all channels. A sine with a peak of 0.5 has about
    // 0.354, or -9 dB. An empty wave is caught first, as it would divide by zero.
    facts.rms_db = samples.empty() ? -200 : to_db(std::sqrt(sum / samples.size()));
    // The digest is taken from the decoded samples, not the file's bytes, so two files that differ
    // only in their headers still count as the same sound.
    facts.digest =
        QCryptographicHash::hash(QByteArray(reinterpret_cast<const char*>(samples.data()),
                                            qsizetype(samples.size() * sizeof(float))),
                                 QCryptographicHash::Sha1);
    return facts;
}

// Gives KERECT0.WAV, KERECT1.WAV and so on up to voice_count - 1, the same for WRNG, then the two
// greetings. The capital .WAV matters: the length check tells numbered voices from greetings by
// it.
QStringList voice_file_names()
{
    QStringList names;
    for (const char* stem : {"KERECT", "WRNG"})
        for (int n = 0; n < voice_count; ++n)
            names << QStringLiteral("%1%2.WAV").arg(QLatin1String(stem)).arg(n);
    names << QStringLiteral("signin.wav") << QStringLiteral("introwav.wav");
    return names;
}

// What a Standard MIDI File holds, as far as playing it needs.
struct MidiFacts {
    QString error; // empty when the file parsed
    int format = -1;
    int declared_tracks = 0;
    int tracks = 0;
    int note_ons = 0;
    int notes_left_sounding = 0;
    double seconds = 0; // up to the last note-off, with the file's tempo changes
};

// Reads one file strictly and stops at the first fault. Results gather in the members while the
// tracks are walked, and nothing resets them, so an object is good for a single read().
class MidiReader {
public:
    explicit MidiReader(const QByteArray& bytes)
        : bytes_(bytes)
    {
    }

    MidiFacts read()
    {
        // 14 bytes hold the chunk's type and size and the three header numbers, so the fixed reads
        // below stay inside the array.
        if (bytes_.size() < 14 || bytes_.left(4) != "MThd")
            return fail(QStringLiteral("no MThd header"));
        const quint32 header_length = be32(4);
        facts_.format = be16(8);
        facts_.declared_tracks = be16(10);
        const int division = be16(12);
        if (header_length < 6)
            return fail(QStringLiteral("header too short"));
        // With the high bit set the division counts time-code frames, and ticks would no longer
        // depend on the tempo as seconds_at() takes them to. Zero would be divided by there.
        if (division & 0x8000 || division == 0)
            return fail(QStringLiteral("not a ticks-per-quarter division"));
        // The first track is found by the header's own length, so a header longer than 6 bytes is
        // accepted and its extra bytes are skipped.
        qsizetype pos = 8 + header_length;
        while (pos + 8 <= bytes_.size()) {
            const QByteArray id = bytes_.mid(pos, 4);
            const qsizetype length = be32(pos + 4);
            const qsizetype body = pos + 8;
            if (body + length > bytes_.size())
                return fail(QStringLiteral("chunk runs past the end of the file"));
            // A chunk of another type is passed over, but it must still fit in the file.
            if (id == "MTrk") {
                ++facts_.tracks;
                // read_track() has already stored the reason in facts_.error, so the facts go back
                // as they are.
                if (!read_track(body, body + length))
                    return facts_;
            }
            pos = body + length;
        }
        // The loop needs 8 bytes to start a chunk, so 1 to 7 left over end up here.
        if (pos != bytes_.size())
            return fail(QStringLiteral("trailing bytes after the last chunk"));
        if (facts_.tracks == 0 || facts_.tracks != facts_.declared_tracks)
            return fail(QStringLiteral("%1 track chunks, header says %2")
                            .arg(facts_.tracks)
                            .arg(facts_.declared_tracks));
        // Ticks become seconds only now, because a tempo event in one track governs the others too
        // and all of them must be known first.
        facts_.seconds = seconds_at(last_note_off_, division);
        return facts_;
    }

private:
    // Keeps what was gathered so far next to the reason. read() returns the result directly;
    // read_track() ignores it and returns false.
    MidiFacts fail(const QString& why)
    {
        facts_.error = why;
        return facts_;
    }
    // The cast matters where char is signed: 0xFF would otherwise come out as -1. Neither this nor
    // the two readers below check the range; callers do so first.
    quint8 byte(qsizetype at) const { return quint8(bytes_[at]); }
    quint32 be16(qsizetype at) const { return (byte(at) << 8) | byte(at + 1); }
    quint32 be32(qsizetype at) const { return (be16(at) << 16) | be16(at + 2); }

    // Reads a variable-length number: seven bits a byte, highest first, with the top bit set while
    // more follow. 83 60 gives 3 * 128 + 96 = 480. It fails when the range ends early or a fourth
    // byte still has the top bit set, and pos has then already moved.
    bool read_number(qsizetype& pos, qsizetype end, quint32& value)
    {
        value = 0;
        for (int i = 0; i < 4 && pos < end; ++i) {
            const quint8 b = byte(pos++);
            value = (value << 7) | (b & 0x7F);
            if (!(b & 0x80))
                return true;
        }
        return false;
    }

    bool read_track(qsizetype pos, qsizetype end)
    {
        // Each track counts its ticks from zero, since the tracks play side by side.
        quint64 tick = 0;
        quint8 running = 0;
        QMap<int, int> sounding; // channel * 128 + note -> open note-ons
        bool ended = false;
        while (pos < end) {
            // Tested at the top of the loop, so an end-of-track event that closes the chunk
            // exactly passes and anything after it fails.
            if (ended) {
                fail(QStringLiteral("events after the end-of-track event"));
                return false;
            }
            quint32 delta = 0;
            // A delta time with no event behind it is refused as well, so the status byte can be
            // read below.
            if (!read_number(pos, end, delta) || pos >= end) {
                fail(QStringLiteral("broken delta time"));
                return false;
            }
            tick += delta;
            quint8 status = byte(pos);
            // Running status: a byte below 0x80 is already the first data byte of another message
            // of the last kind. pos then stays on it, and the earlier status is used again.
            if (status & 0x80)
                ++pos;
            else if (running)
                status = running;
            else {
                fail(QStringLiteral("data byte without a status"));
                return false;
            }
            if (status == 0xFF) {
                if (pos >= end) {
                    fail(QStringLiteral("cut meta event"));
                    return false;
                }
                const quint8 type = byte(pos++);
                quint32 length = 0;
                if (!read_number(pos, end, length) || pos + length > end) {
                    fail(QStringLiteral("broken meta event"));
                    return false;
                }
                // The three bytes are the microseconds in a quarter: 0F 42 40 is 1000000, one
                // second. Any other length is skipped without changing the tempo.
                if (type == 0x51 && length == 3)
                    tempos_.append({tick, quint32((byte(pos) << 16) | be16(pos + 1))});
                if (type == 0x2F)
                    ended = true;
                pos += length;
                // Meta and system exclusive events end running status, so the next event must
                // bring its own status byte.
                running = 0;
            } else if (status == 0xF0 || status == 0xF7) {
                quint32 length = 0;
                if (!read_number(pos, end, length) || pos + length > end) {
                    fail(QStringLiteral("broken system exclusive event"));
                    return false;
                }
                pos += length;
                running = 0;
            } else if (status >= 0x80 && status < 0xF0) {
                running = status;
                const int kind = status & 0xF0;
                // Program change (0xC0) and channel pressure (0xD0) carry one data byte; the other
                // channel messages carry two.
                const int data_bytes = (kind == 0xC0 || kind == 0xD0) ? 1 : 2;
                if (pos + data_bytes > end) {
                    fail(QStringLiteral("cut channel message"));
                    return false;
                }
                // Note 60 on the second channel (status 0x91) gets 1 * 128 + 60 = 188, so the same
                // note on two channels is kept apart.
                const int key = (status & 0x0F) * 128 + byte(pos);
                // A note-on with velocity 0 is a note-off. The kind is tested first, so the second
                // data byte is looked at only for messages that have one.
                const bool note_on = kind == 0x90 && byte(pos + 1) > 0;
                const bool note_off = kind == 0x80 || (kind == 0x90 && byte(pos + 1) == 0);
                if (note_on) {
                    ++facts_.note_ons;
                    ++sounding[key];
                } else if (note_off && sounding.value(key) > 0) {
                    // The same note may be open more than once, and each note-off closes one. A
                    // note-off with nothing open is ignored and does not lengthen the tune.
                    --sounding[key];
                    // The maximum runs over all tracks, so the longest one sets the length.
                    last_note_off_ = std::max(last_note_off_, tick);
                }
                pos += data_bytes;
            } else {
                // Left over are 0xF1 to 0xF6 and 0xF8 to 0xFE, which have no place as events in a
                // file.
                fail(QStringLiteral("unexpected status byte %1").arg(status, 2, 16));
                return false;
            }
        }
        if (!ended) {
            fail(QStringLiteral("track without an end-of-track event"));
            return false;
        }
        // Open notes are added up rather than treated as a fault, so the caller decides. The map
        // belongs to one track: a note must be closed in the track that opened it.
        for (int open : sounding)
            facts_.notes_left_sounding += open;
        return true;
    }

    // Adds up the stretches between tempo changes, each at its own tempo. With 480 ticks a
    // quarter, a change from 500000 to 1000000 at tick 480 puts tick 960 at 0.5 + 1.0 = 1.5 s.
    double seconds_at(quint64 tick, int division) const
    {
        QList<QPair<quint64, quint32>> tempos = tempos_;
        // Tempo events were gathered track by track, so they may be out of order. The stable sort
        // keeps the reading order of changes on the same tick: the first then covers zero ticks
        // and the last one holds.
        std::stable_sort(tempos.begin(), tempos.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        double seconds = 0;
        quint64 at = 0;
        quint32 tempo = 500000; // microseconds a quarter until the first tempo event
        for (const auto& [change_tick, new_tempo] : tempos) {
            // A change at or after the wanted tick has no effect on the time before it.
            if (change_tick >= tick)
                break;
            seconds += double(change_tick - at) * tempo / division / 1e6;
            at = change_tick;
            tempo = new_tempo;
        }
        // The stretch from the last change that counted, or the whole tune when there was none.
        return seconds + double(tick - at) * tempo / division / 1e6;
    }

    const QByteArray bytes_;
    MidiFacts facts_;
    QList<QPair<quint64, quint32>> tempos_;
    quint64 last_note_off_ = 0;
};

struct Rendering {
    QString error;
    double peak = 0;            // of full scale
    double audible_seconds = 0; // up to the last sample within 40 dB of the peak
};

// Plays a tune through FluidSynth with the General MIDI soundfont, as fast as it renders.
Rendering render_tune(const QString& path)
{
    Rendering result;
    constexpr int rate = 44100;
    constexpr int block = 1024;
    constexpr int most_frames = 30 * rate; // a tune that never ends stops the test here
    fluid_settings_t* settings = new_fluid_settings();
    fluid_settings_setnum(settings, "synth.sample-rate", rate);
    // The player's clock follows the samples rendered, not real time. Without this the loop below
    // would outrun the tune, and the result would depend on the machine's speed.
    fluid_settings_setstr(settings, "player.timing-source", "sample");
    fluid_synth_t* synth = new_fluid_synth(settings);
    fluid_player_t* player = nullptr;
    std::vector<qint16> left, right;
    if (fluid_synth_sfload(synth, sound_font, 1) == FLUID_FAILED) {
        result.error = QStringLiteral("cannot load %1").arg(QLatin1String(sound_font));
    } else {
        // Created only once the soundfont is loaded; until then the pointer stays null, which the
        // clean-up tests for.
        player = new_fluid_player(synth);
        if (fluid_player_add(player, QFile::encodeName(path).constData()) != FLUID_OK
            || fluid_player_play(player) != FLUID_OK)
            result.error = QStringLiteral("FluidSynth refuses the file");
    }
    if (result.error.isEmpty()) {
        std::vector<qint16> l(block), r(block);
        // Frames come in whole blocks, so the limit of 1323000 is passed after 1292 blocks, at
        // 1323008 frames.
        while (fluid_player_get_status(player) == FLUID_PLAYER_PLAYING
               && int(left.size()) < most_frames) {
            // The pairs 0, 1 are the start and the step in each buffer, so left and right are
            // written apart, not interleaved.
            fluid_synth_write_s16(synth, block, l.data(), 0, 1, r.data(), 0, 1);
            left.insert(left.end(), l.begin(), l.end());
            right.insert(right.end(), r.begin(), r.end());
        }
        if (int(left.size()) >= most_frames)
            result.error = QStringLiteral("still playing after 30 s");
    }
    if (player) {
        // Taken down in reverse order of making: the player uses the synthesizer, and the
        // synthesizer uses the settings. This is reached after errors too.
        fluid_player_stop(player);
        delete_fluid_player(player);
    }
    delete_fluid_synth(synth);
    delete_fluid_settings(settings);

    int peak = 0;
    for (size_t i = 0; i < left.size(); ++i)
        peak = std::max({peak, std::abs(int(left[i])), std::abs(int(right[i]))});
    result.peak = peak / 32768.0;
    // 40 dB is a factor of 100 in level: a peak of 5000 gives a threshold of 50. In a silent
    // rendering no sample exceeds 0, so audible_seconds stays 0.
    const int threshold = peak / 100;
    // Runs from the end, so the first hit is the last audible frame. The decrement inside the test
    // lets the unsigned index reach 0 without wrapping round in the body.
    for (size_t i = left.size(); i-- > 0;) {
        if (std::abs(int(left[i])) > threshold || std::abs(int(right[i])) > threshold) {
            result.audible_seconds = double(i + 1) / rate;
            break;
        }
    }
    return result;
}

} // namespace

class TestShippedSounds : public QObject {
    Q_OBJECT
private slots:
    void voice_is_short_audible_pcm_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("limit");
        for (const QString& name : voice_file_names()) {
            // The comparison is case-sensitive, so the lower-case signin.wav and introwav.wav get
            // the longer limit.
            const bool greeting = !name.endsWith(QLatin1String(".WAV"));
            QTest::newRow(qPrintable(name))
                << name << (greeting ? greeting_limit_seconds : voice_limit_seconds);
        }
    }
    void voice_is_short_audible_pcm()
    {
        QFETCH(QString, name);
        QFETCH(double, limit);
        const QString path = asset_path(name);
        QVERIFY2(QFile::exists(path), qPrintable(path));
        const WaveFacts wave = read_wave(path);
        QVERIFY2(wave.error.isEmpty(), qPrintable(wave.error));
        // libsndfile packs the container and the sample coding into one number, so each part is
        // masked out and checked by itself.
        QCOMPARE(wave.format & SF_FORMAT_TYPEMASK, SF_FORMAT_WAV);
        QCOMPARE(wave.format & SF_FORMAT_SUBMASK, SF_FORMAT_PCM_16);
        QCOMPARE(wave.channels, 1);
        QCOMPARE(wave.sample_rate, 22050);
        QVERIFY2(wave.seconds > 0.3 && wave.seconds < limit,
                 qPrintable(QString::number(wave.seconds)));
        // Audible, and with headroom so that nothing clips on playback.
        QVERIFY2(wave.peak_db > -12 && wave.peak_db <= -0.9,
                 qPrintable(QString::number(wave.peak_db)));
        // The peak alone would let a single click in silence pass; the average level over the
        // whole wave does not.
        QVERIFY2(wave.rms_db > -30, qPrintable(QString::number(wave.rms_db)));
    }

    void voices_are_evenly_levelled_and_distinct()
    {
        // Each bound starts at the opposite end of the scale, so the first wave replaces it.
        double peak_low = 0, peak_high = -200, rms_low = 0, rms_high = -200;
        QMap<QByteArray, QString> seen;
        for (const QString& name : voice_file_names()) {
            const WaveFacts wave = read_wave(asset_path(name));
            QVERIFY2(wave.error.isEmpty(), qPrintable(name + QStringLiteral(": ") + wave.error));
            peak_low = std::min(peak_low, wave.peak_db);
            peak_high = std::max(peak_high, wave.peak_db);
            rms_low = std::min(rms_low, wave.rms_db);
            rms_high = std::max(rms_high, wave.rms_db);
            // Maps each digest to the first file that had it, so the message can name both files.
            QVERIFY2(!seen.contains(wave.digest),
                     qPrintable(name + QStringLiteral(" is the same sound as ")
                                + seen.value(wave.digest)));
            seen.insert(wave.digest, name);
        }
        // One voice must not sound much louder than the next.
        QVERIFY2(peak_high - peak_low <= 6.0,
                 qPrintable(QStringLiteral("peaks %1 .. %2 dBFS").arg(peak_low).arg(peak_high)));
        // 2 dB is a factor of about 1.26 in level. The average is held closer than the peaks
        // because it follows perceived loudness better.
        QVERIFY2(rms_high - rms_low <= 2.0,
                 qPrintable(QStringLiteral("RMS %1 .. %2 dBFS").arg(rms_low).arg(rms_high)));
    }

    void tune_is_a_standard_midi_file_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("report") << QStringLiteral("report.mid");
        QTest::newRow("hall of fame") << QStringLiteral("hall_of.mid");
    }
    void tune_is_a_standard_midi_file()
    {
        QFETCH(QString, name);
        const QByteArray bytes = sq::test::read_file(asset_path(name));
        QVERIFY2(!bytes.isEmpty(), qPrintable(name));
        const MidiFacts midi = MidiReader(bytes).read();
        QVERIFY2(midi.error.isEmpty(), qPrintable(midi.error));
        // Format 2 holds independent sequences, while MidiReader puts all tracks on one common
        // clock.
        QVERIFY(midi.format == 0 || midi.format == 1);
        QVERIFY(midi.tracks >= 1);
        QVERIFY(midi.note_ons > 0);
        QCOMPARE(midi.notes_left_sounding, 0);
        // This is the written length, up to the last note-off. The rendering test below measures
        // the sound itself, with its decay.
        QVERIFY2(midi.seconds >= 4.0 && midi.seconds <= 10.0,
                 qPrintable(QString::number(midi.seconds)));
    }

    // Takes the same two rows, so a tune added there is also rendered here.
    void tune_sounds_through_the_soundfont_data() { tune_is_a_standard_midi_file_data(); }
    void tune_sounds_through_the_soundfont()
    {
        QFETCH(QString, name);
        // A missing soundfont fails this test, and the message is the path that was looked for.
        QVERIFY2(QFile::exists(QLatin1String(sound_font)), sound_font);
        const Rendering rendering = render_tune(asset_path(name));
        QVERIFY2(rendering.error.isEmpty(), qPrintable(rendering.error));
        // FluidSynth's default gain is quiet; a few per cent of full scale is a clear tune.
        QVERIFY2(rendering.peak > 0.05, qPrintable(QString::number(rendering.peak)));
        QVERIFY2(rendering.audible_seconds >= 4.0 && rendering.audible_seconds <= 10.0,
                 qPrintable(QString::number(rendering.audible_seconds)));
    }

    void default_descriptions_read_back_whole()
    {
        const QString path = asset_path(QString::fromLatin1(wave_defaults_file_name));
        WaveDescriptions read;
        QVERIFY(read_wave_descriptions(path, read));
        // The sizes come first because the loop below indexes both lists up to voice_count.
        QCOMPARE(read.correct.size(), voice_count);
        QCOMPARE(read.incorrect.size(), voice_count);
        for (int n = 0; n < voice_count; ++n) {
            for (const QString& text : {read.correct[n], read.incorrect[n]}) {
                QVERIFY2(!text.isEmpty(), qPrintable(QString::number(n)));
                QVERIFY2(text.size() <= 100, qPrintable(text)); // the boxes hold 100
                // A default must never be taken for a file to play.
                QVERIFY2(!is_explicit_path(text), qPrintable(text));
            }
        }
        // Writing the descriptions out again must give the file byte for byte, spacing and line
        // ends included.
        QCOMPARE(format_wave_descriptions(read), sq::test::read_file(path));
    }

    void default_descriptions_keep_the_zone_layout()
    {
        const QByteArray bytes =
            sq::test::read_file(asset_path(QString::fromLatin1(wave_defaults_file_name)));
        QVERIFY(bytes.endsWith("\r\n"));
        // Only the last line feed is dropped, so split() leaves no empty entry at the end; each
        // line keeps its carriage return.
        const QList<QByteArray> lines = bytes.chopped(1).split('\n');
        QCOMPARE(lines.size(), voice_count);
        for (const QByteArray& line : lines) {
            QVERIFY2(line.startsWith('"') && line.endsWith("\"\r"), line.constData());
            const qsizetype close = line.indexOf('"', 1);
            const int after_quote = int(close) + 2; // 1-based column after the closing quote
            // Zones are 14 columns wide and start at 1, 15, 29 and so on. The second text starts
            // at the next zone after the closing quote. With 5 characters, close is 6, after_quote
            // 8 and the result 15. With 12 characters, after_quote is already 15, and the result
            // is 29, a whole zone further.
            const int second_column = (after_quote - 1) / 14 * 14 + 15;
            // Everything between the two texts must be spaces: 15 - 8 = 7 of them in the first
            // example.
            QCOMPARE(line.mid(close + 1, second_column - after_quote),
                     QByteArray(second_column - after_quote, ' '));
            // The column counts from 1 and at() from 0, hence the one less.
            QCOMPARE(line.at(second_column - 1), '"');
            // Two texts with two quotes each, so neither text contains a quote of its own.
            QCOMPARE(line.count('"'), 4);
        }
    }
};

QTEST_GUILESS_MAIN(TestShippedSounds)
#include "test_shipped_sounds.moc"
