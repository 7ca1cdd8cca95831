#include "core/regular_file.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sq {

namespace {

// Opens without waiting: O_NONBLOCK keeps a pipe that slipped in after the check from
// blocking the open, and the descriptor is checked again, since the path may have changed.
int open_checked(const QString& path, int& error)
{
    error = file_error::open_error(path);
    if (error != file_error::none)
        return -1;
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        error = file_error::from_errno(errno);
        return -1;
    }
    struct stat status { };
    const bool stated = ::fstat(fd, &status) == 0;
    if (!stated || !S_ISREG(status.st_mode)) {
        error =
            stated ? file_error::not_a_file_error(status.st_mode) : file_error::from_errno(errno);
        ::close(fd);
        return -1;
    }
    // Reads of a regular file never block; the flag only mattered for the open.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

} // namespace

FileRead read_regular_file(const QString& path, qint64 max_bytes)
{
    FileRead result;
    const int fd = open_checked(path, result.error);
    if (fd < 0)
        return result;
    char buffer[65536];
    while (true) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            result.error = file_error::from_errno(errno);
            break;
        }
        if (got == 0)
            break;
        if (result.bytes.size() + got > max_bytes) {
            result.error = file_error::too_large;
            break;
        }
        result.bytes.append(buffer, got);
    }
    ::close(fd);
    if (result.error != file_error::none)
        result.bytes.clear();
    return result;
}

int open_regular_file(const QString& path)
{
    int error = file_error::none;
    return open_checked(path, error);
}

} // namespace sq
