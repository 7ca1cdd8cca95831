#!/usr/bin/env python3
"""Writes the two tunes of the program as Standard MIDI Files (format 1):

  assets/report.mid   a cheerful fanfare for the report card (about 6 s)
  assets/hall_of.mid  a triumphant tune for entering a hall of fame (about 7 s)

Each has a conductor track (tempo, time signature) and tracks for melody, harmony, bass
and drums (channel 10). Standard library only; not part of the build: run it by hand and
commit the files it writes.
"""

import pathlib
import struct

TICKS_PER_QUARTER = 480
DRUM_CHANNEL = 9  # channel 10 as musicians count

# General MIDI program numbers (0-based) and drum notes used below.
TRUMPET, TROMBONE, TUBA, BRASS_SECTION, STRING_ENSEMBLE, TIMPANI = 56, 57, 58, 61, 48, 47
KICK, SNARE, CLOSED_HAT, CRASH, HIGH_TOM, LOW_TOM = 36, 38, 42, 49, 50, 45

NOTE_NAMES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def pitch(name):
    """'C4' -> 60, 'F#3' -> 54, 'Bb4' -> 70."""
    base = NOTE_NAMES[name[0]]
    rest = name[1:]
    while rest and rest[0] in "#b":
        base += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return base + 12 * (int(rest) + 1)


def chord(*names):
    return [pitch(n) for n in names]


def variable_length(value):
    """A MIDI variable-length quantity: 7 bits a byte, high bit set on all but the last."""
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append(0x80 | (value & 0x7F))
        value >>= 7
    return bytes(reversed(out))


def meta(kind, data):
    return bytes([0xFF, kind]) + variable_length(len(data)) + data


def track_chunk(events):
    """events: (tick, order, message bytes); order puts note-offs before note-ons at a tick."""
    body = bytearray()
    now = 0
    for tick, _, message in sorted(events, key=lambda e: (e[0], e[1])):
        body += variable_length(tick - now) + message
        now = tick
    body += variable_length(0) + meta(0x2F, b"")  # end of track
    return b"MTrk" + struct.pack(">I", len(body)) + bytes(body)


def ticks(beats):
    return round(beats * TICKS_PER_QUARTER)


class Part:
    """One instrument on one channel: program, mix settings and its notes."""

    def __init__(self, name, channel, program=None, volume=100, pan=64, reverb=40):
        self.name, self.channel = name, channel
        self.program, self.volume, self.pan, self.reverb = program, volume, pan, reverb
        self.notes = []  # (start beat, length in beats, [pitches], velocity)

    def play(self, start, length, pitches, velocity=90):
        if isinstance(pitches, (int, str)):
            pitches = [pitches]
        pitches = [pitch(p) if isinstance(p, str) else p for p in pitches]
        self.notes.append((start, length, pitches, velocity))
        return self

    def line(self, start, steps, velocity=90):
        """steps: (length in beats, note or chord or None for a rest), one after another."""
        at = start
        for length, notes in steps:
            if notes is not None:
                self.play(at, length * 0.92, notes, velocity)
            at += length
        return at

    def events(self):
        ch = self.channel
        out = [(0, 0, meta(0x03, self.name.encode("ascii")))]
        if self.program is not None:
            out.append((0, 1, bytes([0xC0 | ch, self.program])))
        out += [
            (0, 2, bytes([0xB0 | ch, 7, self.volume])),
            (0, 2, bytes([0xB0 | ch, 10, self.pan])),
            (0, 2, bytes([0xB0 | ch, 91, self.reverb])),
        ]
        for start, length, pitches, velocity in self.notes:
            on, off = ticks(start), ticks(start + length)
            for p in pitches:
                out.append((on, 4, bytes([0x90 | ch, p, velocity])))
                out.append((off, 3, bytes([0x80 | ch, p, 0])))
        return out


class Drums(Part):
    def __init__(self, volume=100, reverb=30):
        super().__init__("Drums", DRUM_CHANNEL, None, volume, 64, reverb)

    def hit(self, beat, note, velocity=90):
        return self.play(beat, 0.25, [note], velocity)


def write_song(path, title, tempo_bpm, parts):
    conductor = [
        (0, 0, meta(0x03, title.encode("ascii"))),
        (0, 0, meta(0x51, (60_000_000 // tempo_bpm).to_bytes(3, "big"))),
        (0, 0, meta(0x58, bytes([4, 2, 24, 8]))),  # 4/4
    ]
    chunks = [track_chunk(conductor)] + [track_chunk(p.events()) for p in parts]
    header = b"MThd" + struct.pack(">IHHH", 6, 1, len(chunks), TICKS_PER_QUARTER)
    path.write_bytes(header + b"".join(chunks))
    last_beat = max(s + l for p in parts for s, l, _, _ in p.notes)
    print(f"{path.name}: {len(chunks)} tracks, {last_beat} beats at {tempo_bpm} bpm "
          f"= {last_beat * 60 / tempo_bpm:.1f} s")


def report_tune():
    """C major, 144 bpm: a call, an answer, a run up and a held final chord."""
    melody = Part("Trumpet", 0, TRUMPET, volume=122, pan=54)
    melody.line(0, [
        (0.5, "G4"), (0.5, "G4"), (1, "C5"), (0.5, "E5"), (0.5, "D5"), (1, "C5"),
        (0.5, "E5"), (0.5, "E5"), (1, "G5"), (0.5, "F5"), (0.5, "E5"), (1, "D5"),
        (0.5, "C5"), (0.5, "E5"), (0.5, "G5"), (0.5, "A5"), (0.5, "G5"), (0.5, "E5"),
        (0.5, "D5"), (0.5, "B4"),
    ], velocity=100)
    melody.play(12, 2, ["C5", "C6"], 112)

    harmony = Part("Brass", 1, BRASS_SECTION, volume=96, pan=76)
    c_major, g_major = chord("E4", "G4", "C5"), chord("D4", "G4", "B4")
    harmony.line(0, [(2, c_major), (2, c_major), (2, c_major), (2, g_major),
                     (2, c_major), (1, c_major), (1, g_major)], velocity=72)
    harmony.play(12, 2, chord("C4", "E4", "G4", "C5"), 92)

    bass = Part("Tuba", 2, TUBA, volume=108, pan=64)
    bass.line(0, [(1, "C2"), (1, "G2"), (1, "C2"), (1, "G2"),
                  (1, "C2"), (1, "G2"), (1, "G2"), (1, "D2"),
                  (1, "C2"), (1, "E2"), (1, "C2"), (1, "G2")], velocity=88)
    bass.play(12, 2, "C2", 100)

    drums = Drums(volume=104)
    for bar in range(3):
        b = bar * 4
        for beat in (0, 2):
            drums.hit(b + beat, KICK, 100)
        for beat in (1, 3):
            drums.hit(b + beat, SNARE, 85)
        for eighth in range(8):
            drums.hit(b + eighth * 0.5, CLOSED_HAT, 70 if eighth % 2 else 80)
    for i, note in enumerate((SNARE, SNARE, HIGH_TOM, LOW_TOM)):  # fill into the last chord
        drums.hit(11 + i * 0.25, note, 80 + 6 * i)
    drums.hit(12, CRASH, 110).hit(12, KICK, 110)
    return 144, [melody, harmony, bass, drums]


def hall_of_fame_tune():
    """D major, 132 bpm: a drum roll, a rising brass call, a suspended chord and a big ending."""
    melody = Part("Trumpet", 0, TRUMPET, volume=112, pan=54)
    start = 2  # after the roll
    melody.line(start, [
        (1.5, "D5"), (0.5, "A4"), (0.5, "D5"), (0.5, "F#5"), (1, "A5"),
        (1.5, "B5"), (0.5, "A5"), (0.5, "G5"), (0.5, "F#5"), (1, "E5"),
        (0.5, "F#5"), (0.5, "G5"), (1, "A5"), (1.5, "D6"), (0.5, "C#6"),
    ], velocity=104)
    melody.play(start + 12, 3, ["D5", "D6"], 116)

    harmony = Part("Brass", 1, BRASS_SECTION, volume=84, pan=76)
    d_major = chord("F#4", "A4", "D5")
    g_major = chord("G4", "B4", "D5")
    a_major = chord("E4", "A4", "C#5")
    a_suspended = chord("E4", "A4", "D5")
    harmony.line(start, [(2, d_major), (2, d_major), (2, g_major), (2, a_major),
                         (2, d_major), (1, a_suspended), (1, a_major)], velocity=78)
    harmony.play(start + 12, 3, chord("D4", "F#4", "A4", "D5"), 96)

    strings = Part("Strings", 2, STRING_ENSEMBLE, volume=70, pan=40, reverb=60)
    strings.play(start, 4, chord("D3", "A3", "F#4"), 60)
    strings.play(start + 4, 2, chord("G3", "B3", "D4"), 62)
    strings.play(start + 6, 2, chord("A3", "C#4", "E4"), 64)
    strings.play(start + 8, 4, chord("D3", "A3", "F#4"), 68)
    strings.play(start + 12, 3, chord("D3", "A3", "D4", "F#4"), 80)

    bass = Part("Trombone", 3, TROMBONE, volume=92, pan=64)
    bass.line(start, [(1, "D2"), (1, "A2"), (1, "D2"), (1, "A2"),
                      (1, "G2"), (1, "D2"), (1, "A2"), (1, "E2"),
                      (1, "D2"), (1, "F#2"), (1, "A2"), (1, "A2")], velocity=90)
    bass.play(start + 12, 3, "D2", 104)

    timpani = Part("Timpani", 4, TIMPANI, volume=96, pan=64, reverb=50)
    timpani.play(start, 1, "D2", 110).play(start + 8, 1, "D2", 104).play(start + 11, 1, "A1", 100)
    timpani.play(start + 12, 2, "D2", 118)

    drums = Drums(volume=92)
    for i in range(8):  # a snare roll that swells into the first beat
        drums.hit(i * 0.25, SNARE, 50 + 8 * i)
    drums.hit(start, CRASH, 112).hit(start, KICK, 110)
    for bar in range(3):
        b = start + bar * 4
        for beat in (0, 2, 2.5):
            drums.hit(b + beat, KICK, 96)
        for beat in (1, 3):
            drums.hit(b + beat, SNARE, 88)
    for i in range(4):
        drums.hit(start + 11 + i * 0.25, SNARE, 84 + 8 * i)
    drums.hit(start + 12, CRASH, 124).hit(start + 12, KICK, 120)
    return 132, [melody, harmony, strings, bass, timpani, drums]


def main():
    assets = pathlib.Path(__file__).resolve().parent.parent / "assets"
    tempo, parts = report_tune()
    write_song(assets / "report.mid", "Report card", tempo, parts)
    tempo, parts = hall_of_fame_tune()
    write_song(assets / "hall_of.mid", "Hall of fame", tempo, parts)


if __name__ == "__main__":
    main()
