/*
 * Sets up the state shared by the game window tests: a program folder of their own, known settings
 * and the choice a game is started with. The constructor also redirects the beep to a counter, and
 * the destructor takes that redirection away again.
 */
#include "support/game_fixture.h"

#include "core/activity_catalogue.h"
#include "core/settings_file.h"
#include "core/user_level.h"
#include "audio/main_players.h"
#include "sound/system_beep.h"
#include "support/settings_change.h"

namespace sq::test {

GameFixture::GameFixture(int view_mode, int extra_numbers)
{
    folder.make_current();
    // Starting from the defaults keeps changes made by an earlier test out of this one.
    settings_store().replace_values(default_settings());
    change_settings([&](Settings& s) {
        s.question_count = 5;
        s.user_level = 1;
        s.sign_option = 0;
        s.sound_on = false;
        s.voices_on = false;
        s.extra_numbers = static_cast<Integer>(extra_numbers);
        s.duru_vevodudi_speed = 5000; // moving pieces stand still between the checks
    });
    choice.operation = activity_addition;
    choice.activity_title = activity_title_for(activity_addition);
    choice.view_mode = view_mode;
    choice.flash_seconds = 1;
    set_beep_function([this] { ++beeps; });
}

GameFixture::~GameFixture()
{
    // The function set in the constructor holds this object's address, so it must not outlive the
    // fixture.
    set_beep_function({});
}

} // namespace sq::test
