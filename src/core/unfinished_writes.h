#pragma once
// A write the program did not finish (killed, the power gone) leaves its new file beside the
// old one under a temporary name (atomic_file); the old file is whole, so the temporary one
// is only in the way. The start removes them once it holds the program folder, when no
// other copy can be writing.

#include <QString>
#include <QStringList>

namespace sq {

// Removes from folder (never a folder below it, nor anything a link leads to) the regular
// files that a write of one of written_file_names, or of a kept damaged copy of one, left
// behind. Links, folders and every other file stay. Returns the names removed.
QStringList remove_unfinished_writes(const QString& folder, const QStringList& written_file_names);

} // namespace sq
