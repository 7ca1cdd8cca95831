#pragma once
// The one writer of the lasting settings (options, password codes, halls of fame). Every
// change goes through a setter that keeps the value in its range and puts the file on disk
// soon after: a burst of changes (a scroll bar dragged, a command typed) is written once,
// and what the user is told is done (a hall of fame row, the password, a reset) is written
// at once with save_now. The file's format is that of settings_file.

#include "core/settings.h"

#include <QObject>
#include <QString>
#include <QTimer>

namespace sq {

class SettingsStore final : public QObject {
    Q_OBJECT
public:
    // The store keeps its own record, starting from initial.
    explicit SettingsStore(const Settings& initial = Settings{}, QObject* parent = nullptr);
    ~SettingsStore() override; // writes what is not yet written

    // What every reader of a setting reads.
    const Settings& values() const { return settings_; }

    // Takes a whole record as the file's reader made it (already in range). Nothing is marked
    // to be written: what was read needs no writing (mark_changed says when it does).
    void replace_values(const Settings& values);

    // The file the settings are written to; empty (the start) keeps changes in memory only.
    void set_file_path(const QString& path);
    const QString& file_path() const { return path_; }

    // Options.
    void set_flight_speed(int value);
    void set_question_count(int value);
    void set_user_level(int value);
    void set_sign_option(int value);
    void set_game_flash_seconds(int value);
    void set_sound_on(bool on);
    void set_voices_on(bool on);
    void set_duru_vevodudi_speed(int value);
    void set_adult_mode(bool on);
    void set_game_operation(int value);
    void set_game_view_mode(int value);
    void set_extra_numbers(int value);
    void set_graphics_set(int value);
    void set_default_wave_files(bool on);
    void set_log_viewer_option(int value);
    void set_log_viewer_command(const QString& command);
    void set_data_log_option(int value);
    // The allowed options of the password window.
    void set_allow_full_name_entries(bool on);
    void set_protect_wave_file_usage(bool on);
    void set_protect_worksheet(bool on);
    void set_protect_options_setup(bool on);
    void set_protect_data_log(bool on);

    void set_password_codes(const std::array<Integer, password_length>& codes);
    // hall_of_fame_type 0, 1, 2: activities, Riri Dove, Duru Vevodudi.
    void set_fame_table(int hall_of_fame_type, const FameTable& table);

    // For a change made to the record as a whole (read from the file, salvaged).
    void mark_changed();

    // Writes the file now when something is not yet written. Returns 0 or the error number;
    // a failed write stays pending and is tried again with the next change.
    int save_now();
    bool save_pending() const { return dirty_; }

    // While a hold lives, nothing is written (a run's questions never wait for the disk); a
    // change made meanwhile is written when the last hold goes.
    class Hold {
    public:
        explicit Hold(SettingsStore& store);
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        SettingsStore& store_;
    };

    // How long a burst of changes may run before it is written.
    static constexpr int coalesce_ms = 200;

signals:
    // Something of the record changed.
    void changed();
    // A write failed with this error number; told once until a write succeeds again.
    void save_failed(int error_number);

private:
    void set_integer(Integer Settings::*field, int value);
    void set_bool(bool Settings::*field, bool on);
    void set_text(Text Settings::*field, const QString& text);
    void changed_now();
    void write_pending();

    Settings settings_;
    QString path_;
    QTimer save_timer_;
    bool dirty_ = false;
    int holds_ = 0;
    int last_error_ = 0;
};

// The program's one store of the settings.
SettingsStore& settings_store();

} // namespace sq
