/*
 * Mounts a tmpfs of a chosen size so that tests can meet a full or read-only disk, and unmounts it
 * at the end. Mounting needs root; when it fails, the constructor leaves the reason in problem_
 * and mounted_ unset.
 */
#include "support/small_file_system.h"

#include "support/program_under_test.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace sq::test {

SmallFileSystem::SmallFileSystem(qint64 size_bytes, const QString& mount_point)
    : path_(mount_point.isEmpty() ? dir_.path() : mount_point)
{
    if (::geteuid() != 0) {
        problem_ = QStringLiteral("not root, so no file system of a test's own can be mounted");
        return;
    }
    if (!run_tool(QStringLiteral("mount"),
                  {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                   QStringLiteral("size=%1,mode=0755").arg(size_bytes), QStringLiteral("tmpfs"),
                   path_})) {
        problem_ = QStringLiteral("a tmpfs could not be mounted on ") + path_;
        return;
    }
    mounted_ = true;
}

SmallFileSystem::~SmallFileSystem()
{
    // The lazy unmount detaches the folder even while a file in it is still open.
    if (mounted_)
        run_tool(QStringLiteral("umount"), {QStringLiteral("-l"), path_});
}

bool SmallFileSystem::fill_up()
{
    const QByteArray name = QFile::encodeName(file(QStringLiteral(".filler")));
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const QByteArray block(4096, 'x');
    // Whole blocks fill the space quickly and a partial write just goes on; single bytes then use
    // up what is left.
    while (true) {
        const ssize_t written = ::write(fd, block.constData(), block.size());
        if (written > 0)
            continue;
        if (written < 0 && errno == EINTR)
            continue;
        break;
    }
    // The last bytes of a page.
    while (::write(fd, "x", 1) == 1) { }
    // Read before close(), which may change errno. Any error other than lack of space counts as
    // not full.
    const bool full = errno == ENOSPC;
    ::close(fd);
    return full;
}

bool SmallFileSystem::make_read_only()
{
    return mounted_
        && run_tool(QStringLiteral("mount"),
                    {QStringLiteral("-o"), QStringLiteral("remount,ro"), path_});
}

} // namespace sq::test
