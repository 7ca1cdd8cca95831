#pragma once
// Playing wave files and tunes on the main window's players, as the sound options allow.

#include "core/value_types.h"

namespace sq {

// Closes the wave player if it is open.
void close_wave_player();
// Closes the music player if it is open.
void close_music_player();
// Plays a wave file when sound is on; returns at once.
void play_wave(const Text& path);
// Plays a wave file whatever the sound options say; returns at once.
void play_wave_always(const Text& path);
// Plays a MIDI tune when sound and voices are both on; returns at once.
void play_music(const Text& path);
// The spoken greetings of sign-in and start-up: only with voices on, never in adult mode,
// and like any wave only with sound on.
void play_greeting(const Text& path);

} // namespace sq
