#include "support/game_fixture.h"

#include "core/activity_catalogue.h"
#include "core/settings_file.h"
#include "core/user_level.h"
#include "sound/system_beep.h"

namespace sq::test {

GameFixture::GameFixture(int view_mode, int extra_numbers)
{
    folder.make_current();
    settings = default_settings();
    settings.question_count = 5;
    settings.user_level = 1;
    settings.sign_option = 0;
    settings.sound_on = false;
    settings.voices_on = false;
    settings.extra_numbers = static_cast<Integer>(extra_numbers);
    settings.duru_vevodudi_speed = 5000; // moving pieces stand still between the checks
    choice.operation = activity_addition;
    choice.activity_title = activity_title_for(activity_addition);
    choice.view_mode = view_mode;
    choice.flash_seconds = 1;
    set_beep_function([this] { ++beeps; });
}

GameFixture::~GameFixture()
{
    set_beep_function({});
}

} // namespace sq::test
