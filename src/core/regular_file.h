#pragma once
// Data files are read only when they are regular files. Whatever stands in their place
// otherwise (a folder, a pipe, a socket, a device) is refused with the error number of its
// kind before it is opened, so a pipe without a writer can never stop the program.

#include "core/file_errors.h"

#include <QByteArray>
#include <QString>

namespace sq {

// Big enough for any settings or description file the program writes; anything larger is
// not one of them.
inline constexpr qint64 max_data_file_bytes = 1 << 20;

struct FileRead {
    int error = file_error::none;
    QByteArray bytes;
};

// The whole file, or the error number why it could not be read (too_large past max_bytes).
FileRead read_regular_file(const QString& path, qint64 max_bytes = max_data_file_bytes);

// A descriptor open for reading on the regular file at path, for libraries that take one;
// -1 when path is not a readable regular file. The caller closes it.
int open_regular_file(const QString& path);

} // namespace sq
