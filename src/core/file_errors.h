#pragma once
// The error numbers that the program's data files report ("Settings File Read Error  53"):
// the settings file, the wave description files and the data log share them.

#include <QString>

namespace sq::file_error {

inline constexpr int none = 0;
inline constexpr int overflow = 6;       // a number does not fit 16 bits
inline constexpr int too_large = 7;      // far larger than any file of this kind
inline constexpr int type_mismatch = 13; // an item that must be a number is not one
inline constexpr int file_not_found = 53;
inline constexpr int device_io = 57; // the disk failed while reading or writing
inline constexpr int disk_full = 61;
inline constexpr int input_past_end = 62;
inline constexpr int device_unavailable = 68; // a pipe, socket or device where a file belongs
inline constexpr int permission_denied = 70;
inline constexpr int path_access = 75; // a folder where a file belongs, or a bad path

// The error number of a failed system call on a data file, from its errno.
int from_errno(int error_code);

// The error number for what stands at path when it is not a regular file: 75 for a folder,
// 68 for a pipe, socket or device; 0 for a regular file or nothing at all.
int not_a_file_error(unsigned mode);

// Why path cannot be read as a data file: 53 when it is not there, 75 or 68 when it is not a
// regular file, 70 when it may not be read; 0 when it is a readable regular file. Nothing is
// opened, so a pipe or a device in its place is never waited on.
int open_error(const QString& path);

} // namespace sq::file_error
