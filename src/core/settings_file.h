#pragma once
// The settings file "skyqil.set": options, coded password and the three halls of fame as
// 32 lines of print-zoned items.

#include "core/damaged_file_keeper.h"
#include "core/file_errors.h"
#include "core/settings.h"

#include <QByteArray>
#include <QString>

namespace sq {

inline constexpr char settings_file_name[] = "skyqil.set";

// The file reports the program's file error numbers.
namespace settings_error = file_error;

// What a new user starts with; also fills every field a damaged file does not supply.
Settings default_settings();

// Brings values that would upset the program into their ranges (see the .cpp for what
// each becomes). The reserved fields are left exactly as read.
void bring_into_range(Settings& settings);

// The file's items: the empty first line, 26 of line 2, 12 password codes, 30 rows of 3.
inline constexpr int first_password_item = 27;
inline constexpr int settings_item_count = first_password_item + password_length + 90;

// The exact bytes of the file for these settings. Texts are written as the file can hold
// them (storable_text), so that every file written reads back.
QByteArray format_settings(const Settings& settings);

struct SettingsRead {
    int error = settings_error::none;
    int items_read = 0; // settings_item_count when the file was read whole

    // How many of the twelve password codes the file supplied.
    int password_codes_read() const;
};

// Reads the items of a file's bytes into settings; on a failure the items read so far keep
// their values, the rest stay as they were.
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
    int password_codes_read = password_length;
    KeptFile kept;
};

// The read-error message: the fixed text with its number, and where the file was kept.
QString settings_read_message(const SettingsLoad& load, const QString& line_break);

// On the shared records, in the program folder. load_settings starts from the defaults,
// reads the file, brings the values into range and keeps a damaged file; save_settings codes
// the password first.
SettingsLoad load_settings();
int save_settings();

} // namespace sq
