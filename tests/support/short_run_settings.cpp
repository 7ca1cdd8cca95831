/*
 * Starts from default_settings() and overrides just the fields a short run depends on, so the
 * others follow the defaults when those change.
 */
#include "support/short_run_settings.h"

#include "core/settings_file.h"

namespace sq::test {

Settings short_run_settings(int question_count)
{
    Settings s = default_settings();
    s.question_count = question_count;
    s.user_level = 1;
    s.sign_option = 0;
    s.flight_speed = 150;
    s.sound_on = true;
    s.voices_on = true;
    s.data_log_option = 0;
    s.allow_full_name_entries = false;
    return s;
}

} // namespace sq::test
