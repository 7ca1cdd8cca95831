/*
 * Keeps the two players and the played-out flag in one static record shared by the functions here.
 * The wave player's done() raises the flag; the music player's done() is not watched.
 */
#include "audio/main_players.h"

#include "audio/media_device.h"

#include <QObject>
#include <QPointer>

namespace sq {

namespace {

struct MainPlayers {
    // QPointer turns null when its device is deleted, so neither pointer dangles.
    QPointer<MediaDevice> wave_player;
    QPointer<MediaDevice> music_player;
    QMetaObject::Connection wave_done;
    bool wave_played_out = false;
};

MainPlayers& main_players()
{
    static MainPlayers players;
    return players;
}

} // namespace

void set_main_players(MediaDevice* wave_player, MediaDevice* music_player)
{
    MainPlayers& players = main_players();
    // Otherwise a wave player replaced earlier could still raise the flag.
    QObject::disconnect(players.wave_done);
    players.wave_player = wave_player;
    players.music_player = music_player;
    if (wave_player) {
        players.wave_done = QObject::connect(wave_player, &MediaDevice::done, wave_player,
                                             [] { main_players().wave_played_out = true; });
    }
}

MediaDevice* main_wave_player()
{
    return main_players().wave_player;
}

MediaDevice* main_music_player()
{
    return main_players().music_player;
}

bool wave_played_out()
{
    return main_players().wave_played_out;
}

void set_wave_played_out(bool done)
{
    // The flag stays true until cleared here; set_main_players() does not reset it.
    main_players().wave_played_out = done;
}

} // namespace sq
