#include "core/folder_lock_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace sq {

namespace {

// The program's file name as the system has it for the running process.
QString process_file_name()
{
    char path[PATH_MAX + 1];
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (length < 0)
        return {};
    path[length] = '\0';
    return QFileInfo(QFile::decodeName(path)).fileName();
}

bool write_all(int fd, const QByteArray& bytes)
{
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + written, size_t(bytes.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        written += n;
    }
    return true;
}

} // namespace

FolderLockFile::FolderLockFile(QString path)
    : path_(std::move(path))
{
}

FolderLockFile::~FolderLockFile()
{
    unlock();
}

QByteArray FolderLockFile::contents_for_this_process()
{
    return QByteArray::number(QCoreApplication::applicationPid()) + '\n'
        + process_file_name().toUtf8() + '\n' + QSysInfo::machineHostName().toUtf8() + '\n'
        + QSysInfo::machineUniqueId() + '\n' + QSysInfo::bootUniqueId() + '\n';
}

FolderLockFile::Attempt FolderLockFile::try_lock()
{
    if (is_locked())
        return Attempt::locked;
    const QByteArray name = QFile::encodeName(path_);
    const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        return errno == EEXIST ? Attempt::held : Attempt::failed;
    // The file's own lock tells a later start that its holder lives. A file system without
    // such locks still has the file, with this process's id in it.
    (void)::flock(fd, LOCK_EX | LOCK_NB);
    if (!write_all(fd, contents_for_this_process())) {
        ::unlink(name.constData());
        ::close(fd);
        return Attempt::failed;
    }
    fd_ = fd;
    return Attempt::locked;
}

void FolderLockFile::unlock()
{
    if (!is_locked())
        return;
    // Removed while still locked: a start that finds the file finds it held.
    ::unlink(QFile::encodeName(path_).constData());
    ::close(fd_);
    fd_ = -1;
}

} // namespace sq
