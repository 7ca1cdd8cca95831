#include "core/settings_file.h"

#include "core/atomic_file.h"
#include "core/core_log.h"
#include "core/password_codec.h"
#include "core/print_zone_writer.h"
#include "core/program_folder.h"
#include "core/settings_item_reader.h"
#include "core/settings_store.h"
#include "core/regular_file.h"
#include "core/stored_text.h"

#include <QCoreApplication>

#include <algorithm>
#include <iterator>
#include <optional>

namespace sq {

Settings default_settings()
{
    Settings s;
    s.flight_speed = 40; // the setup dialog shows 160: a calm flight
    s.question_count = 10;
    s.user_level = 2;  // numbers up to 10, factors up to 5
    s.sign_option = 0; // positive numbers
    s.game_flash_seconds = 3;
    s.sound_on = true;
    s.voices_on = true;
    s.duru_vevodudi_speed = 200;
    s.adult_mode = false; // youth mode
    s.game_operation = 2; // Addition
    s.game_view_mode = 0;
    s.extra_numbers = 2;
    s.graphics_set = 0;
    s.allow_full_name_entries = false;
    s.default_wave_files = true; // the voices that ship with the program
    s.log_viewer_option = 0;
    s.data_log_option = 0; // logging on
    return s;
}

namespace {

// One item of line 2: a number field, a text field, a yes-or-no field, or a reserved number
// that is written as 0 and discarded when read. Reader and writer both walk this one list.
struct LineTwoItem {
    Integer Settings::*number = nullptr;
    Text Settings::*text = nullptr;
    bool Settings::*yes_no = nullptr;
    Integer written_yes =
        0; // -1 for a flag, 1 for a check box; any other number but 0 reads as yes
};

constexpr LineTwoItem reserved_number{};

constexpr LineTwoItem flag_item(bool Settings::*field)
{
    return {nullptr, nullptr, field, flag_true};
}

constexpr LineTwoItem check_item(bool Settings::*field)
{
    return {nullptr, nullptr, field, 1};
}

constexpr LineTwoItem line_two_items[] = {
    {&Settings::flight_speed},
    {&Settings::question_count},
    {&Settings::user_level},
    {&Settings::sign_option},
    {&Settings::game_flash_seconds},
    flag_item(&Settings::sound_on),
    flag_item(&Settings::voices_on),
    {&Settings::duru_vevodudi_speed},
    reserved_number,
    flag_item(&Settings::adult_mode),
    reserved_number,
    {nullptr, &Settings::reserved_code_text},
    {&Settings::game_operation},
    {&Settings::game_view_mode},
    {&Settings::extra_numbers},
    {&Settings::graphics_set},
    check_item(&Settings::allow_full_name_entries),
    {&Settings::reserved_code_flag},
    flag_item(&Settings::default_wave_files),
    check_item(&Settings::protect_wave_file_usage),
    {&Settings::log_viewer_option},
    {nullptr, &Settings::log_viewer_command},
    {&Settings::data_log_option},
    check_item(&Settings::protect_worksheet),
    check_item(&Settings::protect_options_setup),
    check_item(&Settings::protect_data_log),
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
        else if (item.yes_no)
            out.integer(s.*item.yes_no ? item.written_yes : Integer(0));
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
    return bytes_that_read_back(out.bytes());
}

int SettingsRead::password_codes_read() const
{
    return codes_read;
}

int SettingsRead::items_lost() const
{
    return options_lost + 3 * fame_rows_lost + (password_damaged ? password_length : 0)
        + (password_length - codes_read);
}

namespace {

bool is_reserved(const LineTwoItem& item)
{
    return !item.number && !item.text && !item.yes_no;
}

void read_options(SettingsItemReader& in, Settings& s, SettingsRead& read)
{
    Integer reserved = 0;
    for (const LineTwoItem& item : line_two_items) {
        if (item.text) {
            in.text(s.*item.text);
        } else if (item.yes_no) {
            Integer number = 0;
            in.integer(number);
            if (in.last_item_read())
                s.*item.yes_no = number != 0;
        } else {
            in.integer(item.number ? s.*item.number : reserved);
        }
        if (!in.last_item_read() && !is_reserved(item))
            ++read.options_lost;
    }
}

// A code that is there but is no number marks the password damaged, unless the password
// had already ended (a 0 before it); codes missing at the end of the data are counted, as a
// password cut short is damaged only once it has begun.
void read_password_codes(SettingsItemReader& in, Settings& s, SettingsRead& read)
{
    read.codes_read = password_length;
    bool ended = false;
    for (int i = 0; i < password_length; ++i) {
        Integer& code = s.password_codes[static_cast<size_t>(i)];
        in.integer(code);
        if (in.last_item_read()) {
            ended = ended || code == 0;
            continue;
        }
        if (in.at_end()) {
            read.codes_read = std::min(read.codes_read, i);
            return;
        }
        if (ended) {
            code = 0;
            continue;
        }
        // Written back as a code of no character, so the password stays one no one can type.
        code = unreadable_password_code;
        read.password_damaged = true;
        ended = true;
    }
}

// A row is taken whole or not at all: a bad score loses its row, never the rows after it.
void read_fame_row(SettingsItemReader& in, FameRow& row, SettingsRead& read)
{
    FameRow fresh = row;
    in.text(fresh.name);
    bool whole = in.last_item_read();
    in.integer(fresh.score);
    whole = whole && in.last_item_read();
    in.text(fresh.level_tag);
    whole = whole && in.last_item_read();
    if (whole)
        row = fresh;
    else
        ++read.fame_rows_lost;
}

FameRow& fame_row_at(Settings& s, int position)
{
    // The rows stand by place, one of each hall in turn.
    return s.fame_table(position % 3)[static_cast<size_t>(position / 3)];
}

constexpr int fame_rows_in_file = 3 * fame_row_count;

void note_reader(const SettingsItemReader& in, SettingsRead& read)
{
    if (read.error == settings_error::none)
        read.error = in.error();
    read.items_read += in.items_read();
}

// The items in their order, wherever the lines break (commas for zone steps, lines joined).
SettingsRead parse_as_items(const QByteArray& bytes, bool utf8, Settings& s)
{
    SettingsRead read;
    SettingsItemReader in(bytes, utf8);
    Text ignored;
    in.text(ignored);
    read_options(in, s, read);
    read_password_codes(in, s, read);
    for (int position = 0; position < fame_rows_in_file; ++position)
        read_fame_row(in, fame_row_at(s, position), read);
    note_reader(in, read);
    return read;
}

// The file as the program writes it, one line at a time: an item missing or added on one
// line costs that line only. Empty when the data has not the program's lines.
std::optional<QList<QByteArray>> program_lines(const QByteArray& bytes)
{
    QList<QByteArray> lines = bytes.split('\n');
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    if (lines.size() != 2 + fame_rows_in_file)
        return std::nullopt;
    return lines;
}

SettingsRead parse_by_lines(const QList<QByteArray>& lines, bool utf8, Settings& s)
{
    SettingsRead read;
    {
        SettingsItemReader in(lines[0], utf8);
        Text ignored;
        in.text(ignored);
        note_reader(in, read);
    }
    {
        SettingsItemReader in(lines[1], utf8);
        read_options(in, s, read);
        note_reader(in, read);
    }
    for (int position = 0; position < fame_rows_in_file; ++position) {
        SettingsItemReader in(lines[2 + position], utf8);
        if (position == 0)
            read_password_codes(in, s, read);
        read_fame_row(in, fame_row_at(s, position), read);
        note_reader(in, read);
    }
    return read;
}

} // namespace

SettingsRead parse_settings(const QByteArray& bytes, Settings& s)
{
    const Settings before = s;
    // A file an editor saved in UTF-8 is read as UTF-8 throughout, any other as Latin-1.
    const bool utf8 = is_utf8_text(bytes);
    SettingsRead read = parse_as_items(bytes, utf8, s);
    if (read.error == settings_error::none)
        return read;
    // An item lost or added early on shifts every later one: the program's own lines, read
    // one by one, may save far more.
    if (const auto lines = program_lines(bytes)) {
        Settings by_lines = before;
        SettingsRead line_read = parse_by_lines(*lines, utf8, by_lines);
        if (line_read.items_lost() < read.items_lost()) {
            s = by_lines;
            // Lines that hold more than their items are read, but the file is still not as
            // the program wrote it: it is kept before it is written anew.
            if (line_read.error == settings_error::none)
                line_read.error = read.error;
            return line_read;
        }
    }
    return read;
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
    //: %1 is the error number
    return QCoreApplication::translate("SettingsFile", "Settings File Read Error  %1")
        .arg(error_number);
}

QString settings_write_error_text(int error_number)
{
    //: %1 is the error number
    return QCoreApplication::translate("SettingsFile", "Settings File Write Error  %1")
        .arg(error_number);
}

QString settings_salvage_note(const SettingsRead& read, const QString& line_break)
{
    QString note;
    if (read.options_lost == 1)
        note += line_break
            + QCoreApplication::translate("SettingsFile",
                                          "1 option could not be read and keeps its usual value.");
    else if (read.options_lost > 1)
        note += line_break
            + QCoreApplication::translate(
                  "SettingsFile", "%1 options could not be read and keep their usual values.")
                  .arg(read.options_lost);
    if (read.password_damaged)
        note += line_break
            + QCoreApplication::translate("SettingsFile",
                                          "The password could not be read, so the protected "
                                          "options stay closed.");
    if (read.fame_rows_lost == 1)
        note += line_break
            + QCoreApplication::translate("SettingsFile", "1 hall of fame row could not be read.");
    else if (read.fame_rows_lost > 1)
        note += line_break
            + QCoreApplication::translate("SettingsFile", "%1 hall of fame rows could not be read.")
                  .arg(read.fame_rows_lost);
    return note;
}

QString settings_read_message(const SettingsLoad& load, const QString& line_break)
{
    return settings_read_error_text(load.error) + settings_salvage_note(load.read, line_break)
        + kept_file_note(load.kept, line_break);
}

SettingsLoad load_settings()
{
    SettingsLoad load;
    const QString path = file_in_program_folder(QLatin1String(settings_file_name));
    Settings settings = default_settings();
    load.read = read_settings(path, settings);
    bring_into_range(settings);
    settings_store().replace_values(settings);
    load.error = load.read.error;
    load.password_codes_read = load.read.password_codes_read();
    if (load.error == file_error::none
        && decode_password_codes(settings.password_codes, load.password_codes_read).damaged)
        load.error = file_error::type_mismatch;
    // Kept now, so that the message can say where, and before the first write replaces it.
    if (load.error != file_error::none) {
        load.kept = keep_damaged_file(path);
        qCWarning(core_log) << "settings file not read whole:" << path << "file error" << load.error
                            << "kept as" << load.kept.path << "file error" << load.kept.error;
    }
    settings_store().set_file_path(path);
    return load;
}

bool settings_need_writing(const SettingsLoad& load)
{
    // What could be read is written back at once, so the next start finds a whole file and
    // says nothing; a file that could not be kept is left as it is.
    return load.error != file_error::none && load.kept.error == file_error::none;
}

int save_settings(const Text& password)
{
    store_password(password);
    settings_store().mark_changed();
    return settings_store().save_now();
}

} // namespace sq
