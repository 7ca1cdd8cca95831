#pragma once
// The error numbers that the program's data files report ("Settings File Read Error  53"):
// the settings file, the wave description files and the data log share them.

#include "core/atomic_file.h"

#include <QString>

namespace sq::file_error {

inline constexpr int none = 0;
inline constexpr int overflow = 6;       // a number does not fit 16 bits
inline constexpr int type_mismatch = 13; // an item that must be a number is not one
inline constexpr int file_not_found = 53;
inline constexpr int input_past_end = 62;
inline constexpr int permission_denied = 70;
inline constexpr int path_access = 75;

// Why path could not be opened for reading: not there (53), not a file (75), or not
// readable (70).
int open_error(const QString& path);

// The error number of a write that did not complete.
int write_error(WriteResult result);

} // namespace sq::file_error
