#pragma once

#include "core/file_errors.h"

#include <QByteArray>
#include <QString>

namespace sq {

// Writes bytes to a new file beside path and puts it in place of the old file only when
// every byte is on the disk, so a failure leaves the previous file whole. The new file keeps
// the old one's permissions and, where the system allows it (as root), its owner and group;
// a link at path is followed, so the link stays. Something at path that is not a regular
// file is never replaced, and a file the user has made read-only is not written. Returns 0
// or the error number (61 for a full disk).
int write_file_atomically(const QString& path, const QByteArray& bytes);

// The same for a file that must not exist yet: an existing one, even one that appears while
// writing, is never replaced (75).
int write_new_file_atomically(const QString& path, const QByteArray& bytes);

// The new file is written as ".<file name>." and six letters or digits in the file's folder.
// A write cut short (the program killed, the power gone) leaves it there; true when
// entry_name is such a file of file_name.
bool is_temporary_file_of(const QString& entry_name, const QString& file_name);

} // namespace sq
