#include "sound/spoken_feedback.h"

#include "core/settings_store.h"
#include "core/value_types.h"
#include "core/voice_count.h"
#include "audio/main_players.h"
#include "sound/system_beep.h"
#include "audio/pause_seconds.h"
#include "audio/playback.h"
#include "audio/voice_lists.h"

#include <QWidget>

namespace sq {

namespace {

constexpr int adult_voice_count = 3;
constexpr int shake_passes = 6;
constexpr Single shake_pause_seconds = 0.2f;

// Adult mode picks one of three adult voices. Youth mode picks any voice but the one picked
// last time from the same memory, so that no voice comes twice in a row.
int pick_voice(RandomSource& random, int first_adult_entry, Integer& last_pick)
{
    if (settings_store().values().adult_mode)
        return first_adult_entry + random.coin() % adult_voice_count;
    int n = 0;
    do {
        n = random.draw(voice_count);
    } while (n == last_pick);
    last_pick = static_cast<Integer>(n);
    return n;
}

// The faces must appear and vanish at once: no events are handled during the shaking.
void show_face(QWidget* face, bool visible)
{
    if (!face)
        return;
    face->setVisible(visible);
    if (visible)
        face->repaint();
    else if (QWidget* parent = face->parentWidget())
        parent->repaint(face->geometry());
}

} // namespace

void say_praise(RandomSource& random)
{
    if (!settings_store().values().voices_on)
        return;
    const int n = pick_voice(random, first_adult_praise, voice_lists().last_pick[0]);
    // An empty or missing entry plays nothing, as a missing file does.
    play_wave(voice_lists().correct.value(n));
}

void say_encouragement(QWidget* window, RandomSource& random, DayClock& clock)
{
    if (settings_store().values().voices_on && settings_store().values().sound_on) {
        const int n = pick_voice(random, first_adult_encouragement, voice_lists().last_pick[1]);
        play_wave(voice_lists().incorrect.value(n));
        return;
    }
    if (!settings_store().values().voices_on && settings_store().values().sound_on)
        system_beep();
    shake_faces(window, clock);
}

void shake_faces(QWidget* window, DayClock& clock)
{
    if (!window)
        return;
    QWidget* left = window->findChild<QWidget*>(QStringLiteral("face_left"));
    QWidget* right = window->findChild<QWidget*>(QStringLiteral("face_right"));
    if (!left && !right)
        return;
    for (int pass = 1; pass <= shake_passes; ++pass) {
        if (pass % 2 == 1) {
            show_face(right, false);
            show_face(left, true);
        } else {
            show_face(left, false);
            show_face(right, true);
        }
        pause_seconds(shake_pause_seconds, clock);
    }
    show_face(right, false);
}

} // namespace sq
