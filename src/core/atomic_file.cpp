#include "core/atomic_file.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sq {

namespace {

// mkostemp puts six letters or digits in place of these.
constexpr char temporary_suffix[] = ".XXXXXX";
constexpr int temporary_random_length = 6;

mode_t new_file_mode()
{
    // The process's umask can only be read by setting it; the program has one thread.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

int write_all(int fd, const QByteArray& bytes)
{
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, static_cast<size_t>(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return file_error::from_errno(errno);
        if (written == 0)
            return file_error::disk_full;
        data += written;
        left -= written;
    }
    return ::fsync(fd) == 0 ? file_error::none : file_error::from_errno(errno);
}

// Gives the new file the place of the old one's owner and permissions. The owner comes
// first, since changing it clears set-id bits; only root may give a file away, so a user's
// own replacement simply stays theirs.
void take_over_identity(int fd, const struct stat* old)
{
    if (!old) {
        ::fchmod(fd, new_file_mode());
        return;
    }
    struct stat fresh { };
    if (::fstat(fd, &fresh) == 0 && (fresh.st_uid != old->st_uid || fresh.st_gid != old->st_gid))
        (void)!::fchown(fd, old->st_uid, old->st_gid);
    ::fchmod(fd, old->st_mode & 07777);
}

void sync_folder(const QByteArray& folder)
{
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

int write_file(const QString& path, const QByteArray& bytes, bool replace)
{
    QByteArray target = QFile::encodeName(path);
    struct stat old { };
    const bool had_old = ::stat(target.constData(), &old) == 0;
    if (!had_old && errno != ENOENT)
        return file_error::from_errno(errno);
    if (had_old && !replace)
        return file_error::path_access;
    if (had_old) {
        if (const int error = file_error::not_a_file_error(old.st_mode))
            return error;
        if (::faccessat(AT_FDCWD, target.constData(), W_OK, AT_EACCESS) != 0)
            return file_error::from_errno(errno);
        // Through a link to the file it names.
        if (char* real = ::realpath(target.constData(), nullptr)) {
            target = real;
            std::free(real);
        }
    }
    const QFileInfo info(QFile::decodeName(target));
    const QByteArray folder = QFile::encodeName(info.absolutePath());
    QByteArray temporary =
        folder + '/' + '.' + QFile::encodeName(info.fileName()) + temporary_suffix;
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT ? file_error::path_access : file_error::from_errno(errno);

    int error = write_all(fd, bytes);
    if (error == file_error::none)
        take_over_identity(fd, had_old ? &old : nullptr);
    if (::close(fd) != 0 && error == file_error::none)
        error = file_error::from_errno(errno);
    if (error == file_error::none) {
        // A link fails when the name is taken; rename would replace.
        const int placed = replace ? ::rename(temporary.constData(), target.constData())
                                   : ::link(temporary.constData(), target.constData());
        if (placed != 0)
            error = errno == EEXIST ? file_error::path_access : file_error::from_errno(errno);
    }
    if (error != file_error::none || !replace)
        ::unlink(temporary.constData());
    if (error != file_error::none)
        return error;
    sync_folder(folder);
    return file_error::none;
}

} // namespace

bool is_temporary_file_of(const QString& entry_name, const QString& file_name)
{
    const QString start = QLatin1Char('.') + file_name + QLatin1Char('.');
    if (entry_name.size() != start.size() + temporary_random_length
        || !entry_name.startsWith(start))
        return false;
    for (const QChar c : QStringView(entry_name).mid(start.size()))
        if (c.unicode() > 127 || !c.isLetterOrNumber())
            return false;
    return true;
}

int write_file_atomically(const QString& path, const QByteArray& bytes)
{
    return write_file(path, bytes, true);
}

int write_new_file_atomically(const QString& path, const QByteArray& bytes)
{
    return write_file(path, bytes, false);
}

} // namespace sq
