/*
 * Sorts what errno or a file mode says into the program's error numbers. open_error asks in order
 * whether the path can be reached, is a regular file and may be read, and the first failure gives
 * the number.
 */
#include "core/file_errors.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sq::file_error {

int from_errno(int error_code)
{
    switch (error_code) {
    case 0:
        return none;
    case ENOENT:
    case ENOTDIR:
        return file_not_found;
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
        return permission_denied;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return disk_full;
    case EIO:
        return device_io;
    case EISDIR:
        return path_access;
    case ENXIO:
    case ENODEV:
        return device_unavailable;
    default:
        return path_access;
    }
}

int not_a_file_error(unsigned mode)
{
    if (S_ISREG(mode))
        return none;
    if (S_ISDIR(mode))
        return path_access;
    return device_unavailable;
}

int open_error(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat status { };
    if (::stat(native.constData(), &status) != 0)
        return from_errno(errno);
    if (const int error = not_a_file_error(status.st_mode))
        return error;
    // AT_EACCESS tests the effective user and group, which open would go by; access() tests the
    // real ones.
    if (::faccessat(AT_FDCWD, native.constData(), R_OK, AT_EACCESS) != 0)
        return from_errno(errno);
    return none;
}

} // namespace sq::file_error
