/*
 * Works out the playing time of a MIDI file without rendering it. The header gives the number of
 * tracks and the time unit; each track chunk is then walked event by event to find its last tick,
 * while tempo changes from all the tracks gather in one map. The largest last tick is turned into
 * seconds, either through that map or, for time-code files, by a fixed tick rate. Malformed or
 * truncated data met on the way gives no result rather than a guess.
 */
#include "audio/midi_duration.h"

#include <algorithm>
#include <cstdint>
#include <map>

namespace sq {

namespace {

constexpr std::uint32_t default_quarter_microseconds = 500'000; // 120 beats a minute

// Reads bytes between two positions of an array it refers to but does not own, so the array must
// outlive it. byte(), peek(), skip() and big_endian() check nothing: callers ask has() or at_end()
// first.
class ByteCursor {
public:
    ByteCursor(const QByteArray& bytes, qsizetype begin, qsizetype end)
        : bytes_(bytes)
        , position_(begin)
        , end_(end)
    {
    }

    bool at_end() const { return position_ >= end_; }
    // Compares with the bytes left instead of adding to the position, so a huge count from the
    // file cannot overflow.
    bool has(qsizetype count) const { return count >= 0 && end_ - position_ >= count; }
    std::uint8_t byte() { return static_cast<std::uint8_t>(bytes_[position_++]); }
    std::uint8_t peek() const { return static_cast<std::uint8_t>(bytes_[position_]); }
    void skip(qsizetype count) { position_ += count; }
    qsizetype position() const { return position_; }

    std::uint32_t big_endian(int count)
    {
        std::uint32_t value = 0;
        for (int i = 0; i < count; ++i)
            value = (value << 8) | byte();
        return value;
    }

    // A variable-length quantity: 7 bits a byte, at most four bytes.
    std::optional<std::uint32_t> variable_length()
    {
        // The high bit of a byte says that another follows: 0x83 0x60 gives 3 * 128 + 96 = 480.
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            if (at_end())
                return std::nullopt;
            const std::uint8_t b = byte();
            value = (value << 7) | (b & 0x7F);
            if (!(b & 0x80))
                return value;
        }
        // The fourth byte still announced another one, which the format does not allow.
        return std::nullopt;
    }

private:
    const QByteArray& bytes_;
    qsizetype position_;
    qsizetype end_;
};

// Data bytes that follow a channel message of the given status.
int channel_data_bytes(std::uint8_t status)
{
    // The low four bits are the channel. Program change (0xC0) and channel pressure (0xD0) carry
    // one data byte, the other channel messages two.
    const std::uint8_t kind = status & 0xF0;
    return kind == 0xC0 || kind == 0xD0 ? 1 : 2;
}

// Walks one track; records its tempo changes and returns its last tick.
std::optional<std::uint64_t> scan_track(ByteCursor cursor,
                                        std::map<std::uint64_t, std::uint32_t>& tempos)
{
    std::uint64_t tick = 0;
    std::uint8_t running_status = 0;
    while (!cursor.at_end()) {
        const auto delta = cursor.variable_length();
        // A delta time must be followed by an event, so a track that ends right after one is
        // malformed.
        if (!delta || cursor.at_end())
            return std::nullopt;
        tick += *delta;
        std::uint8_t status = cursor.peek();
        if (status & 0x80) {
            cursor.skip(1);
        } else if (running_status) {
            // Running status: the byte just peeked is already the first data byte, so it is not
            // skipped and gets counted below.
            status = running_status;
        } else {
            return std::nullopt;
        }

        if (status == 0xFF) {
            if (!cursor.has(1))
                return std::nullopt;
            const std::uint8_t type = cursor.byte();
            const auto length = cursor.variable_length();
            if (!length || !cursor.has(*length))
                return std::nullopt;
            if (type == 0x2F)
                return tick; // end of track
            // Microseconds a quarter note: the bytes 07 A1 20 make 500,000. A zero tempo is
            // ignored, and a later change at the same tick replaces the earlier one.
            if (type == 0x51 && *length == 3) {
                const std::uint32_t quarter = cursor.big_endian(3);
                if (quarter > 0)
                    tempos[tick] = quarter;
            } else {
                cursor.skip(*length);
            }
            // Meta and system exclusive events end running status, so the next event must bring
            // its own status byte.
            running_status = 0;
        } else if (status == 0xF0 || status == 0xF7) {
            const auto length = cursor.variable_length();
            if (!length || !cursor.has(*length))
                return std::nullopt;
            cursor.skip(*length);
            running_status = 0;
        } else if (status >= 0x80 && status < 0xF0) {
            const int count = channel_data_bytes(status);
            if (!cursor.has(count))
                return std::nullopt;
            cursor.skip(count);
            running_status = status;
        } else {
            return std::nullopt; // system common messages do not belong in a file
        }
    }
    // A track without its end marker still counts up to its last event.
    return tick;
}

// Adds up the stretches between tempo changes. With 480 ticks a quarter, a change to 250,000 at
// tick 960 and the last tick at 1920, the first half takes 1.0 s and the second 0.5 s, together
// 1.5 s.
double ticks_to_seconds(std::uint64_t last_tick, std::uint32_t ticks_per_quarter,
                        const std::map<std::uint64_t, std::uint32_t>& tempos)
{
    double seconds = 0;
    std::uint64_t tick = 0;
    std::uint32_t quarter = default_quarter_microseconds;
    for (const auto& [change_tick, change_quarter] : tempos) {
        // The map is sorted by tick, so no later change can matter either.
        if (change_tick >= last_tick)
            break;
        seconds += double(change_tick - tick) * quarter / ticks_per_quarter / 1e6;
        tick = change_tick;
        quarter = change_quarter;
    }
    seconds += double(last_tick - tick) * quarter / ticks_per_quarter / 1e6;
    return seconds;
}

} // namespace

std::optional<double> midi_file_seconds(const QByteArray& bytes)
{
    ByteCursor header(bytes, 0, bytes.size());
    // 14 bytes are the tag, the length field and the six header bytes read below.
    if (!header.has(14) || !bytes.startsWith("MThd"))
        return std::nullopt;
    header.skip(4);
    const std::uint32_t header_length = header.big_endian(4);
    if (header_length < 6 || !header.has(header_length))
        return std::nullopt;
    header.big_endian(2); // format: every track is timed from the start anyway
    const std::uint32_t track_count = header.big_endian(2);
    const std::uint32_t division = header.big_endian(2);
    // A header may be longer than six bytes; the rest is passed over so that the first chunk is
    // found.
    header.skip(header_length - 6);
    if (track_count == 0 || division == 0)
        return std::nullopt;

    std::map<std::uint64_t, std::uint32_t> tempos;
    std::uint64_t last_tick = 0;
    qsizetype position = header.position();
    std::uint32_t tracks_read = 0;
    while (tracks_read < track_count) {
        ByteCursor chunk(bytes, position, bytes.size());
        // Also reached when the file holds fewer tracks than its header promises.
        if (!chunk.has(8))
            return std::nullopt;
        const bool is_track = bytes.mid(position, 4) == "MTrk";
        chunk.skip(4);
        const std::uint32_t length = chunk.big_endian(4);
        if (!chunk.has(length))
            return std::nullopt;
        const qsizetype body = chunk.position();
        if (is_track) {
            // Each track counts its ticks from 0, so the longest one decides the length.
            const auto end = scan_track(ByteCursor(bytes, body, body + length), tempos);
            if (!end)
                return std::nullopt;
            last_tick = std::max(last_tick, *end);
            ++tracks_read;
        }
        // Chunks of other kinds are skipped and do not count as tracks.
        position = body + length;
    }

    // Tempo changes play no part here. A division of 0xE728 means 25 frames of 40 ticks, 1000
    // ticks a second, so a last tick of 5000 gives 5 s.
    if (division & 0x8000) {
        // Time code: frames a second (stored negative) times ticks a frame.
        const int frames = -static_cast<std::int8_t>(division >> 8);
        const int ticks_per_frame = division & 0xFF;
        if (frames <= 0 || ticks_per_frame <= 0)
            return std::nullopt;
        return double(last_tick) / (frames * ticks_per_frame);
    }
    return ticks_to_seconds(last_tick, division, tempos);
}

} // namespace sq
