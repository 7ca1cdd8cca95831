#pragma once
// The main window's two players, which the playback procedures drive.

namespace sq {

class MediaDevice;

// The main window hands over its wave player and music player when it loads and hands over
// null pointers when it unloads. The wave player's done() marks the wave played out from
// then on.
void set_main_players(MediaDevice* wave_player, MediaDevice* music_player);
MediaDevice* main_wave_player();
MediaDevice* main_music_player();

// Whether the main wave player has played its wave out (Play All waits for it).
bool wave_played_out();
void set_wave_played_out(bool done);

} // namespace sq
