/*
 * Holds the settings record in memory and brings its changes to disk shortly after they are made.
 * The option setters go through set_integer, set_bool or set_text, which ignore a value equal to
 * the kept one; a real change reaches changed_now, which marks the record dirty, announces it and
 * starts a one-shot timer. When the timer ends, write_pending writes through save_now unless a
 * Hold is alive, and the last Hold to go writes what was kept back.
 */
#include "core/settings_store.h"

#include "core/core_log.h"
#include "core/setting_ranges.h"
#include "core/settings_file.h"

namespace sq {

SettingsStore::SettingsStore(const Settings& initial, QObject* parent)
    : QObject(parent)
    , settings_(initial)
{
    save_timer_.setSingleShot(true);
    save_timer_.setInterval(coalesce_ms);
    connect(&save_timer_, &QTimer::timeout, this, &SettingsStore::write_pending);
}

SettingsStore::~SettingsStore()
{
    // The timer goes with the store, so a change still waiting for it would be lost without this
    // write.
    if (holds_ == 0)
        save_now();
}

void SettingsStore::replace_values(const Settings& values)
{
    // No changed() is emitted and dirty_ stays as it was; a caller that wants either follows with
    // mark_changed.
    settings_ = values;
}

void SettingsStore::set_file_path(const QString& path)
{
    // Writes nothing by itself: changes made while the path was empty are still dirty and go out
    // with the next save_now.
    path_ = path;
}

void SettingsStore::set_flight_speed(int value)
{
    set_integer(&Settings::flight_speed, value);
}
void SettingsStore::set_question_count(int value)
{
    set_integer(&Settings::question_count, value);
}
void SettingsStore::set_user_level(int value)
{
    set_integer(&Settings::user_level, value);
}
void SettingsStore::set_sign_option(int value)
{
    set_integer(&Settings::sign_option, value);
}
void SettingsStore::set_game_flash_seconds(int value)
{
    set_integer(&Settings::game_flash_seconds, value);
}
void SettingsStore::set_sound_on(bool on)
{
    set_bool(&Settings::sound_on, on);
}
void SettingsStore::set_voices_on(bool on)
{
    set_bool(&Settings::voices_on, on);
}
void SettingsStore::set_duru_vevodudi_speed(int value)
{
    set_integer(&Settings::duru_vevodudi_speed, value);
}
void SettingsStore::set_adult_mode(bool on)
{
    set_bool(&Settings::adult_mode, on);
}
void SettingsStore::set_game_operation(int value)
{
    set_integer(&Settings::game_operation, value);
}
void SettingsStore::set_game_view_mode(int value)
{
    set_integer(&Settings::game_view_mode, value);
}
void SettingsStore::set_extra_numbers(int value)
{
    set_integer(&Settings::extra_numbers, value);
}
void SettingsStore::set_graphics_set(int value)
{
    set_integer(&Settings::graphics_set, value);
}
void SettingsStore::set_default_wave_files(bool on)
{
    set_bool(&Settings::default_wave_files, on);
}
void SettingsStore::set_log_viewer_option(int value)
{
    set_integer(&Settings::log_viewer_option, value);
}
void SettingsStore::set_log_viewer_command(const QString& command)
{
    set_text(&Settings::log_viewer_command, command);
}
void SettingsStore::set_data_log_option(int value)
{
    set_integer(&Settings::data_log_option, value);
}
void SettingsStore::set_allow_full_name_entries(bool on)
{
    set_bool(&Settings::allow_full_name_entries, on);
}
void SettingsStore::set_protect_wave_file_usage(bool on)
{
    set_bool(&Settings::protect_wave_file_usage, on);
}
void SettingsStore::set_protect_worksheet(bool on)
{
    set_bool(&Settings::protect_worksheet, on);
}
void SettingsStore::set_protect_options_setup(bool on)
{
    set_bool(&Settings::protect_options_setup, on);
}
void SettingsStore::set_protect_data_log(bool on)
{
    set_bool(&Settings::protect_data_log, on);
}

void SettingsStore::set_password_codes(const std::array<Integer, password_length>& codes)
{
    if (settings_.password_codes == codes)
        return;
    settings_.password_codes = codes;
    changed_now();
}

void SettingsStore::set_fame_table(int hall_of_fame_type, const FameTable& table)
{
    // A reference into settings_, so the assignment below changes the record itself.
    FameTable& kept = settings_.fame_table(hall_of_fame_type);
    if (kept == table)
        return;
    kept = table;
    changed_now();
}

void SettingsStore::mark_changed()
{
    changed_now();
}

void SettingsStore::set_integer(Integer Settings::*field, int value)
{
    // Compared after in_range, so a value that comes out as the kept one causes neither a signal
    // nor a write.
    const Integer kept = in_range(field, value);
    if (settings_.*field == kept)
        return;
    settings_.*field = kept;
    changed_now();
}

void SettingsStore::set_bool(bool Settings::*field, bool on)
{
    if (settings_.*field == on)
        return;
    settings_.*field = on;
    changed_now();
}

void SettingsStore::set_text(Text Settings::*field, const QString& text)
{
    if (settings_.*field == text)
        return;
    settings_.*field = text;
    changed_now();
}

void SettingsStore::changed_now()
{
    // Set before the signal, so a slot that calls save_now already writes this change.
    dirty_ = true;
    emit changed();
    // Started once per burst, not again on every change, so a long drag is still written
    // every coalesce_ms.
    if (!save_timer_.isActive())
        save_timer_.start();
}

void SettingsStore::write_pending()
{
    if (holds_ == 0)
        save_now();
}

int SettingsStore::save_now()
{
    // This write covers whatever the timer was waiting for. After a failure the timer stays
    // stopped and dirty_ stays true, so the next change starts another try.
    save_timer_.stop();
    if (!dirty_ || path_.isEmpty())
        return 0;
    const int error = write_settings_file(path_, settings_);
    if (error == 0) {
        dirty_ = false;
        last_error_ = 0;
        return 0;
    }
    // The same error in a row is reported once; a different number, or the same one after a
    // successful write, is reported again.
    if (error != last_error_) {
        last_error_ = error;
        qCWarning(core_log) << "settings file not written:" << path_ << "file error" << error;
        emit save_failed(error);
    }
    return error;
}

SettingsStore::Hold::Hold(SettingsStore& store)
    : store_(store)
{
    // Holds are counted, so they may overlap: going from 2 to 1 writes nothing, going from 1 to 0
    // writes. The store must outlive its holds.
    ++store_.holds_;
}

SettingsStore::Hold::~Hold()
{
    if (--store_.holds_ == 0 && store_.dirty_)
        store_.save_now();
}

SettingsStore& settings_store()
{
    // Built at the first call, with default settings and no path.
    static SettingsStore store;
    return store;
}

} // namespace sq
