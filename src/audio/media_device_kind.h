#pragma once

namespace sq {

// What a sound device plays or records.
enum class MediaDeviceKind {
    wave_player,   // wave files
    midi_player,   // MIDI tunes
    wave_recorder, // records wave files and plays them back
};

} // namespace sq
