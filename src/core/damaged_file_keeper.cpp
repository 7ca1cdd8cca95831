#include "core/damaged_file_keeper.h"

#include "core/atomic_file.h"
#include "core/file_errors.h"
#include "core/regular_file.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>

namespace sq {

namespace {

// More kept copies than this of one file means something keeps damaging it; the oldest are
// the user's to look at, and no more are made.
constexpr int max_kept_copies = 100;

// Largest file kept; a larger one is far from anything the program writes and is left alone.
constexpr qint64 max_kept_bytes = qint64(64) << 20;

bool exists(const QString& path)
{
    struct stat status { };
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0;
}

// A file too large to copy is given the name of a kept copy instead, so that it never stands
// in the way of the file written anew; a name already taken is never replaced.
KeptFile move_damaged_file(const QString& path)
{
    KeptFile kept;
    const QByteArray from = QFile::encodeName(path);
    for (int number = 0; number < max_kept_copies; ++number) {
        const QString candidate = damaged_copy_name(path, number);
        const QByteArray to = QFile::encodeName(candidate);
        if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE)
            == 0) {
            kept.path = candidate;
            kept.moved = true;
            return kept;
        }
        if (errno != EEXIST) {
            kept.error = file_error::from_errno(errno);
            return kept;
        }
    }
    kept.error = file_error::path_access;
    return kept;
}

} // namespace

QString damaged_copy_name(const QString& path, int number)
{
    const QString first = path + QStringLiteral(".damaged");
    return number == 0 ? first : first + QLatin1Char('.') + QString::number(number);
}

bool is_damaged_copy_name(const QString& name, const QString& file_name)
{
    const QString first = damaged_copy_name(file_name, 0);
    if (name == first)
        return true;
    if (!name.startsWith(first + QLatin1Char('.')))
        return false;
    bool is_number = false;
    const QStringView number = QStringView(name).mid(first.size() + 1);
    const int value = number.toInt(&is_number);
    return is_number && value > 0 && value < max_kept_copies && number == QString::number(value);
}

KeptFile keep_damaged_file(const QString& path)
{
    KeptFile kept;
    // Nothing to keep when there is no file, and a folder or a pipe in its place is never
    // written over either.
    const int open_error = file_error::open_error(path);
    if (open_error == file_error::file_not_found || open_error == file_error::path_access
        || open_error == file_error::device_unavailable)
        return kept;
    const FileRead original = read_regular_file(path, max_kept_bytes);
    if (original.error == file_error::too_large)
        return move_damaged_file(path);
    if (original.error != file_error::none) {
        kept.error = original.error;
        return kept;
    }
    for (int number = 0; number < max_kept_copies; ++number) {
        const QString candidate = damaged_copy_name(path, number);
        if (exists(candidate)) {
            const FileRead older = read_regular_file(candidate, max_kept_bytes);
            if (older.error == file_error::none && older.bytes == original.bytes) {
                kept.path = candidate;
                return kept;
            }
            continue;
        }
        kept.error = write_new_file_atomically(candidate, original.bytes);
        if (kept.error == file_error::none) {
            kept.path = candidate;
            // Only those who could read the file may read its copy.
            struct stat status { };
            if (::stat(QFile::encodeName(path).constData(), &status) == 0)
                ::chmod(QFile::encodeName(candidate).constData(), status.st_mode & 0777);
        }
        return kept;
    }
    kept.error = file_error::path_access;
    return kept;
}

QString kept_file_note(const KeptFile& kept, const QString& line_break)
{
    if (!kept.path.isEmpty() && kept.moved)
        //: %1 is the file's new path
        return line_break
            + QCoreApplication::translate("DamagedFileKeeper",
                                          "The unreadable file was moved to %1")
                  .arg(kept.path);
    if (!kept.path.isEmpty())
        //: %1 is the path of the kept copy
        return line_break
            + QCoreApplication::translate("DamagedFileKeeper", "The unreadable file was kept as %1")
                  .arg(kept.path);
    if (kept.error != file_error::none)
        return line_break
            + QCoreApplication::translate("DamagedFileKeeper",
                                          "The unreadable file could not be kept (error %1), "
                                          "so it is left as it is.")
                  .arg(kept.error);
    return {};
}

} // namespace sq
