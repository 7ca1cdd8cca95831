#pragma once

#include <QString>

namespace sq {

// The version word of an operating system version major.minor, as the about box names
// the old systems: "95", "98", "2000", "XP", "Vista", "7", or empty for any other.
QString version_word(int major, int minor);

// "Windows " followed by the version word.
QString windows_version_text(int major, int minor);

// What the about box shows on this platform: the system's own product name, so that a
// Linux kernel 6.1 is not read as "Windows 7".
QString operating_system_text();

} // namespace sq
