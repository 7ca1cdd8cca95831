/*
 * Filters sound requests by the user's settings and passes the rest to the main wave or music
 * player. Each request closes the file its player had open, so the newest sound on a player
 * replaces the one before.
 */
#include "audio/playback.h"

#include "core/settings_store.h"
#include "audio/main_players.h"
#include "audio/media_device.h"

namespace sq {

namespace {

void close_if_open(MediaDevice* player)
{
    if (player && player->is_open())
        player->close();
}

// Any earlier file on the player is cut off by the new one.
void play_on(MediaDevice* player, const Text& path)
{
    if (!player)
        return;
    // Closing comes before the new name is set, so that open() and play() start from an idle
    // player.
    close_if_open(player);
    player->set_file_name(path);
    player->open();
    player->play();
}

} // namespace

void close_wave_player()
{
    close_if_open(main_wave_player());
}

void close_music_player()
{
    close_if_open(main_music_player());
}

void play_wave(const Text& path)
{
    if (!settings_store().values().sound_on)
        return;
    play_wave_always(path);
}

void play_wave_always(const Text& path)
{
    play_on(main_wave_player(), path);
}

void play_music(const Text& path)
{
    if (!settings_store().values().sound_on || !settings_store().values().voices_on)
        return;
    play_on(main_music_player(), path);
}

void play_greeting(const Text& path)
{
    if (!settings_store().values().voices_on || settings_store().values().adult_mode)
        return;
    // Handed to play_wave() and not to play_wave_always(), so that sound_on is checked as well.
    play_wave(path);
}

} // namespace sq
