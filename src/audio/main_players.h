#pragma once
// The main window's two players, which the playback procedures drive, and the system beep.

#include <functional>

namespace sq {

class MediaDevice;

// The main window hands over its wave player and music player when it loads and hands over
// null pointers when it unloads. The wave player's done() sets playback_done from then on.
void set_main_players(MediaDevice* wave_player, MediaDevice* music_player);
MediaDevice* main_wave_player();
MediaDevice* main_music_player();

// Sounds the system beep once.
void system_beep();
// Replaces the beep (tests count beeps with it); an empty function brings back the real one.
void set_beep_function(std::function<void()> beep);

} // namespace sq
