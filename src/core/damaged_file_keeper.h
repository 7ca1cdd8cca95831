#pragma once
// A data file that could not be read completely is kept as it was, beside it, before the
// program writes the file anew: "skyqil.set" becomes "skyqil.set.damaged", or
// "skyqil.set.damaged.1", ".2" ... when an older kept copy with other contents is there. A
// kept copy with the same contents is used again instead of making another.

#include <QString>

namespace sq {

struct KeptFile {
    int error = 0;      // 0 when the file is kept (or there was nothing to keep)
    QString path;       // the kept copy; empty when nothing was kept
    bool moved = false; // the file itself took the copy's name (too large to copy)
};

// The names a kept copy of path may take, in the order they are tried.
QString damaged_copy_name(const QString& path, int number);
// True when name is one of the names a kept copy of the file file_name takes.
bool is_damaged_copy_name(const QString& name, const QString& file_name);

// Keeps a copy of the regular file at path; one too large to copy is moved to the copy's name.
// Nothing is kept when there is no such file.
KeptFile keep_damaged_file(const QString& path);

// The lines added to a read-error message: where the file was kept, or that it could not be
// and is left in place.
QString kept_file_note(const KeptFile& kept, const QString& line_break);

} // namespace sq
