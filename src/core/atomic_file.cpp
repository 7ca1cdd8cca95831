#include "core/atomic_file.h"

#include <QFileInfo>
#include <QSaveFile>

namespace sq {

WriteResult write_file_atomically(const QString& path, const QByteArray& bytes)
{
    if (QFileInfo(path).isDir())
        return WriteResult::failed;
    QSaveFile file(path);
    // Unbuffered, so that a short write (disk full, size limit) is seen here; a buffered
    // QSaveFile can report success after losing the tail.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        const QFileInfo folder(QFileInfo(path).absolutePath());
        return folder.exists() && !folder.isWritable() ? WriteResult::folder_not_writable
                                                       : WriteResult::failed;
    }
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return WriteResult::failed;
    }
    return file.commit() ? WriteResult::written : WriteResult::failed;
}

} // namespace sq
