#pragma once
// The settings file "skyqil.set": options, coded password and the three halls of fame as
// 32 lines of print-zoned items.

#include "core/damaged_file_keeper.h"
#include "core/file_errors.h"
#include "core/setting_ranges.h"
#include "core/settings.h"

#include <QByteArray>
#include <QString>

namespace sq {

inline constexpr char settings_file_name[] = "skyqil.set";

// The file reports the program's file error numbers.
namespace settings_error = file_error;

// What a new user starts with; also fills every field a damaged file does not supply.
Settings default_settings();

// The file's items: the empty first line, 26 of line 2, 12 password codes, 30 rows of 3.
inline constexpr int first_password_item = 27;
inline constexpr int settings_item_count = first_password_item + password_length + 90;

// The exact bytes of the file for these settings. Texts are written as the file can hold
// them (storable_text), in Latin-1 (bytes_that_read_back), so that every file written reads
// back. A file is read as UTF-8 when it is UTF-8 (is_utf8_text), else as Latin-1.
QByteArray format_settings(const Settings& settings);

struct SettingsRead {
    int error = settings_error::none; // the first failure's number
    int items_read = 0;               // settings_item_count when the file was read whole
    int codes_read = password_length; // password codes there before the data ended
    bool password_damaged = false;    // a code was there but could not be read
    int options_lost = 0;             // options of line 2 that keep their old values
    int fame_rows_lost = 0;           // hall of fame rows that keep their old values

    // How many of the twelve password codes the file supplied before it ended.
    int password_codes_read() const;
    // A measure of what could not be read, to choose the better of two readings.
    int items_lost() const;
};

// Reads the items of a file's bytes into settings. A damaged item loses only itself: a bad
// option keeps its old value, a bad hall of fame item its row, a bad password code marks the
// password damaged, and the items after it are read on. When the program's own lines are
// there, an item missing or added on one line costs only that line.
SettingsRead parse_settings(const QByteArray& bytes, Settings& settings);

// The same for the file at path, which must be a regular file. Returns 0 or the error number.
SettingsRead read_settings(const QString& path, Settings& settings);
int read_settings_file(const QString& path, Settings& settings);

// Writes the file beside the old one and replaces it only when every byte is written, so
// a failure leaves the previous file whole. A file there that cannot be read whole is kept
// first (keep_damaged_file); when it cannot be kept it is not replaced. Returns 0 or the
// error number.
int write_settings_file(const QString& path, const Settings& settings);

// What the file at path would report on being read, password codes included: 0 for a file
// read whole or for none at all.
int settings_file_damage(const QString& path);

QString settings_read_error_text(int error_number);
QString settings_write_error_text(int error_number);

// What start-up learnt from the file: the error to report (13 as well when a password code
// stands for no character) and where the damaged file was kept.
struct SettingsLoad {
    int error = settings_error::none;
    SettingsRead read;
    int password_codes_read = password_length;
    KeptFile kept;
};

// What a salvaged reading lost, a line each ("3 hall of fame rows could not be read.").
QString settings_salvage_note(const SettingsRead& read, const QString& line_break);

// The read-error message: the fixed text with its number, what could not be read, and where
// the file was kept.
QString settings_read_message(const SettingsLoad& load, const QString& line_break);

// On the settings store, in the program folder. load_settings starts from the defaults,
// reads the file, brings the values into range, hands them to the store, keeps a damaged file
// and points the store at the file; save_settings codes the password first and writes at once.
SettingsLoad load_settings();
int save_settings(const Text& password);

// True when what was read should be written back at once (the file was damaged or missing,
// and a damaged one was kept).
bool settings_need_writing(const SettingsLoad& load);

} // namespace sq
