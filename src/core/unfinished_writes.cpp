#include "core/unfinished_writes.h"

#include "core/atomic_file.h"
#include "core/damaged_file_keeper.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sq {

namespace {

// The file a temporary entry was to become: ".skyqil.set.Ab3xZ9" was to be "skyqil.set".
bool is_unfinished_write(const QString& entry, const QStringList& written_file_names)
{
    if (!entry.startsWith(QLatin1Char('.')))
        return false;
    // Without the leading dot and the seven characters of ".XXXXXX".
    const QString target = entry.mid(1, entry.size() - 8);
    for (const QString& name : written_file_names)
        if ((target == name || is_damaged_copy_name(target, name))
            && is_temporary_file_of(entry, target))
            return true;
    return false;
}

} // namespace

QStringList remove_unfinished_writes(const QString& folder, const QStringList& written_file_names)
{
    QStringList removed;
    const int folder_fd =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder_fd < 0)
        return removed;
    const QStringList entries =
        QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        if (!is_unfinished_write(entry, written_file_names))
            continue;
        // Looked at and removed by name inside the folder: a link is seen as a link and
        // left, and nothing outside the folder is reached.
        const QByteArray name = QFile::encodeName(entry);
        struct stat status { };
        if (::fstatat(folder_fd, name.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0
            || !S_ISREG(status.st_mode))
            continue;
        if (::unlinkat(folder_fd, name.constData(), 0) == 0)
            removed << entry;
    }
    ::close(folder_fd);
    return removed;
}

} // namespace sq
