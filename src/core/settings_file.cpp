#include "core/settings_file.h"

#include "core/atomic_file.h"
#include "core/password_codec.h"
#include "core/print_zone_writer.h"
#include "core/settings_item_reader.h"
#include "core/shared_state.h"
#include "core/regular_file.h"
#include "core/stored_text.h"

#include <QCoreApplication>

#include <algorithm>

namespace sq {

Settings default_settings()
{
    Settings s;
    s.flight_speed = 40;          // the setup dialog shows 160: a calm flight
    s.question_count = 10;
    s.user_level = 2;             // numbers up to 10, factors up to 5
    s.sign_option = 0;            // positive numbers
    s.game_flash_seconds = 3;
    s.sound_on = flag_true;
    s.voices_on = flag_true;
    s.scramble_speed = 200;
    s.adult_mode = flag_false;    // youth mode
    s.game_operation = 2;         // Addition
    s.game_view_mode = 0;
    s.extra_numbers = 2;
    s.graphics_set = 0;
    s.allow_full_name_entries = 0;
    s.default_wave_files = flag_true; // the voices that ship with the program
    s.log_viewer_option = 0;
    s.data_log_option = 0;        // logging on
    return s;
}

namespace {

Integer clamped(Integer value, int low, int high)
{
    return static_cast<Integer>(std::clamp<int>(value, low, high));
}

Integer in_set_or(Integer value, int low, int high, Integer fallback)
{
    return (value >= low && value <= high) ? value : fallback;
}

Flag normal_flag(Flag value)
{
    return to_flag(value != 0);
}

CheckValue normal_check(CheckValue value)
{
    return value != 0 ? 1 : 0;
}

} // namespace

void bring_into_range(Settings& s)
{
    // Counts, speeds and times are clamped to the nearest usable value: a question count
    // of 0 or 1 would end a run before it starts, a level of 0 has no number bounds, a
    // speed or interval of 0 or less would stall the airplane or the moving pieces.
    s.flight_speed = clamped(s.flight_speed, 5, 150);
    s.question_count = clamped(s.question_count, 5, 50);
    s.user_level = clamped(s.user_level, 1, 7);
    s.game_flash_seconds = clamped(s.game_flash_seconds, 1, 32);
    s.scramble_speed = clamped(s.scramble_speed, 10, 5000);
    s.extra_numbers = clamped(s.extra_numbers, 0, 8);
    // Choices that name no option fall back to the first option.
    s.sign_option = in_set_or(s.sign_option, 0, 2, 0);
    s.game_operation = in_set_or(s.game_operation, 0, 6, 2);
    s.game_view_mode = in_set_or(s.game_view_mode, 0, 3, 0);
    s.graphics_set = in_set_or(s.graphics_set, 0, 1, 0);
    s.log_viewer_option = in_set_or(s.log_viewer_option, 0, 1, 0);
    s.data_log_option = in_set_or(s.data_log_option, 0, 1, 0);
    // A flag other than -1 would not toggle back to false by its complement.
    s.sound_on = normal_flag(s.sound_on);
    s.voices_on = normal_flag(s.voices_on);
    s.adult_mode = normal_flag(s.adult_mode);
    s.default_wave_files = normal_flag(s.default_wave_files);
    s.allow_full_name_entries = normal_check(s.allow_full_name_entries);
    s.protect_wave_file_usage = normal_check(s.protect_wave_file_usage);
    s.protect_math_fun_paper = normal_check(s.protect_math_fun_paper);
    s.protect_options_setup = normal_check(s.protect_options_setup);
    s.protect_data_log = normal_check(s.protect_data_log);
}

namespace {

// One item of line 2: a number field, a text field, or a reserved number that is written
// as 0 and discarded when read. Reader and writer both walk this one list.
struct LineTwoItem {
    Integer Settings::*number = nullptr;
    Text Settings::*text = nullptr;
};

constexpr LineTwoItem reserved_number{};

constexpr LineTwoItem line_two_items[] = {
    {&Settings::flight_speed},
    {&Settings::question_count},
    {&Settings::user_level},
    {&Settings::sign_option},
    {&Settings::game_flash_seconds},
    {&Settings::sound_on},
    {&Settings::voices_on},
    {&Settings::scramble_speed},
    reserved_number,
    {&Settings::adult_mode},
    reserved_number,
    {nullptr, &Settings::reserved_code_text},
    {&Settings::game_operation},
    {&Settings::game_view_mode},
    {&Settings::extra_numbers},
    {&Settings::graphics_set},
    {&Settings::allow_full_name_entries},
    {&Settings::reserved_code_flag},
    {&Settings::default_wave_files},
    {&Settings::protect_wave_file_usage},
    {&Settings::log_viewer_option},
    {nullptr, &Settings::log_viewer_command},
    {&Settings::data_log_option},
    {&Settings::protect_math_fun_paper},
    {&Settings::protect_options_setup},
    {&Settings::protect_data_log},
};
static_assert(std::size(line_two_items) == 26);

// A text as the file holds it and the reader takes it back.
Text stored_settings_text(const Text& text)
{
    return storable_text(text).left(max_settings_text_length);
}

} // namespace

QByteArray format_settings(const Settings& s)
{
    PrintZoneWriter out;
    out.text({});
    out.line_end();
    for (size_t i = 0; i < std::size(line_two_items); ++i) {
        const LineTwoItem& item = line_two_items[i];
        if (item.text)
            out.text(stored_settings_text(s.*item.text));
        else
            out.integer(item.number ? s.*item.number : Integer(0));
        if (i + 1 < std::size(line_two_items))
            out.zone_step();
    }
    out.line_end();

    // The twelve codes run on into the first hall of fame row on the same line.
    for (const Integer code : s.password_codes) {
        out.integer(code);
        out.zone_step();
    }
    for (int row = 0; row < fame_row_count; ++row) {
        for (int type = 0; type < 3; ++type) {
            const FameRow& fame = s.fame_table(type)[static_cast<size_t>(row)];
            out.text(stored_settings_text(fame.name));
            out.zone_step();
            out.integer(fame.score);
            out.zone_step();
            out.text(stored_settings_text(fame.level_tag));
            out.line_end();
        }
    }
    return out.bytes();
}

int SettingsRead::password_codes_read() const
{
    return std::clamp(items_read - first_password_item, 0, int(password_length));
}

SettingsRead parse_settings(const QByteArray& bytes, Settings& s)
{
    SettingsItemReader in(bytes);
    Integer reserved = 0;
    Text ignored;
    in.text(ignored);
    for (const LineTwoItem& item : line_two_items) {
        if (item.text)
            in.text(s.*item.text);
        else
            in.integer(item.number ? s.*item.number : reserved);
    }
    for (Integer& code : s.password_codes)
        in.integer(code);
    for (int row = 0; row < fame_row_count; ++row) {
        for (int type = 0; type < 3; ++type) {
            FameRow& fame = s.fame_table(type)[static_cast<size_t>(row)];
            in.text(fame.name);
            in.integer(fame.score);
            in.text(fame.level_tag);
        }
    }
    return {in.error(), in.items_read()};
}

SettingsRead read_settings(const QString& path, Settings& s)
{
    const FileRead file = read_regular_file(path);
    if (file.error != file_error::none)
        return {file.error, 0};
    return parse_settings(file.bytes, s);
}

int read_settings_file(const QString& path, Settings& s)
{
    return read_settings(path, s).error;
}

int settings_file_damage(const QString& path)
{
    Settings s;
    const SettingsRead read = read_settings(path, s);
    if (read.error == file_error::file_not_found)
        return file_error::none;
    if (read.error != file_error::none)
        return read.error;
    return decode_password_codes(s.password_codes).damaged ? file_error::type_mismatch
                                                           : file_error::none;
}

int write_settings_file(const QString& path, const Settings& s)
{
    if (settings_file_damage(path) != file_error::none) {
        const KeptFile kept = keep_damaged_file(path);
        if (kept.error != file_error::none)
            return kept.error;
    }
    return write_file_atomically(path, format_settings(s));
}

QString settings_read_error_text(int error_number)
{
    return QCoreApplication::translate("SettingsFile", "Settings File Read Error  ") + QString::number(error_number);
}

QString settings_write_error_text(int error_number)
{
    return QCoreApplication::translate("SettingsFile", "Settings File Write Error  ") + QString::number(error_number);
}

QString settings_read_message(const SettingsLoad& load, const QString& line_break)
{
    return settings_read_error_text(load.error) + kept_file_note(load.kept, line_break);
}

SettingsLoad load_settings()
{
    SettingsLoad load;
    const QString path = program_state.file_in_program_folder(settings_file_name);
    settings = default_settings();
    const SettingsRead read = read_settings(path, settings);
    bring_into_range(settings);
    load.error = read.error;
    load.password_codes_read = read.password_codes_read();
    if (load.error == file_error::none
        && decode_password_codes(settings.password_codes, load.password_codes_read).damaged)
        load.error = file_error::type_mismatch;
    // Kept now, so that the message can say where, and before the first write replaces it.
    if (load.error != file_error::none)
        load.kept = keep_damaged_file(path);
    return load;
}

int save_settings()
{
    encode_password();
    return write_settings_file(program_state.file_in_program_folder(settings_file_name),
                               settings);
}

} // namespace sq
