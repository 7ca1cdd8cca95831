#pragma once
// The settings file "skyqil.set": options, coded password and the three halls of fame as
// 32 lines of print-zoned items.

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

// The exact bytes of the file for these settings.
QByteArray format_settings(const Settings& settings);

// Reads the file at path into settings, item by item; on a failure the items read so far
// keep their values, the rest stay as they were. Returns 0 or the error number.
int read_settings_file(const QString& path, Settings& settings);

// Writes the file beside the old one and replaces it only when every byte is written, so
// a failure leaves the previous file whole. Returns 0 or the error number.
int write_settings_file(const QString& path, const Settings& settings);

QString settings_read_error_text(int error_number);
QString settings_write_error_text(int error_number);

// On the shared records, in the program folder. load_settings starts from the defaults,
// reads the file, and brings the values into range; save_settings codes the password first.
int load_settings();
int save_settings();

} // namespace sq
