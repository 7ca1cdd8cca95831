#pragma once
// The options, password and halls of fame that survive from one run to the next. Yes-or-no
// options are bools here; the file's -1 for true (or 1 for a check box) is its own affair.

#include "core/fame_row.h"
#include "core/value_types.h"

#include <array>

namespace sq {

inline constexpr int password_length = 12;

struct Settings {
    Integer flight_speed = 0;       // 5..150; the setup dialog shows it times 4
    Integer question_count = 0;     // 5..50
    Integer user_level = 0;         // 1..7
    Integer sign_option = 0;        // 0 positive, 1 negative, 2 positive / negative
    Integer game_flash_seconds = 0; // 1..32
    bool sound_on = false;
    bool voices_on = false;
    Integer duru_vevodudi_speed = 0; // movement interval of Duru Vevodudi, 10..5000 ms
    bool adult_mode = false;
    Text reserved_code_text;    // kept as read
    Integer game_operation = 0; // 0..6, numbered as the activities
    Integer game_view_mode = 0; // 0 View, 1 Preview, 2 Flash, 3 No View
    Integer extra_numbers = 0;  // 0..8
    Integer graphics_set = 0;   // 0 airplane pictures, 1 nature pictures
    bool allow_full_name_entries = false;
    CheckValue reserved_code_flag = 0; // kept as read
    bool default_wave_files = false;   // true: built-in voices; false: the user's own
    bool protect_wave_file_usage = false;
    Integer log_viewer_option = 0; // 0 the text editor, 1 the command below
    Text log_viewer_command;
    Integer data_log_option = 0; // 0 logging on, 1 logging off
    bool protect_worksheet = false;
    bool protect_options_setup = false;
    bool protect_data_log = false;
    std::array<Integer, password_length> password_codes{}; // positions 1..12 at 0..11
    FameTable activity_fame;
    FameTable riri_dove_fame;
    FameTable duru_vevodudi_fame;

    bool operator==(const Settings&) const = default;

    // hall_of_fame_type 0, 1, 2: activities, Riri Dove, Duru Vevodudi.
    FameTable& fame_table(int hall_of_fame_type);
    const FameTable& fame_table(int hall_of_fame_type) const;
};

} // namespace sq
