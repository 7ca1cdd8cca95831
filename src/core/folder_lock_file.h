#pragma once
// The program folder's lock file, in the form Qt's QLockFile reads (the process id, the
// program's file name, the computer's name, its machine id and its boot id, a line each) and
// held the same way: made only when none is there, and locked with flock while it is held,
// so that QLockFile can tell whether its holder still lives and remove it when it does not.
// Unlike QLockFile it is not written through to the disk: a lock does not outlive its holder,
// and the start does not wait for the disk.

#include <QByteArray>
#include <QString>

namespace sq {

class FolderLockFile {
public:
    explicit FolderLockFile(QString path);
    ~FolderLockFile(); // a held lock is given up
    FolderLockFile(const FolderLockFile&) = delete;
    FolderLockFile& operator=(const FolderLockFile&) = delete;

    enum class Attempt {
        locked, // this process holds the lock now (or held it already)
        held,   // a lock file is there: another holder's, living or not
        failed, // no lock file can be made there (a read-only or full folder)
    };
    Attempt try_lock();
    bool is_locked() const { return fd_ >= 0; }
    // Removes the file and gives up the lock.
    void unlock();
    const QString& path() const { return path_; }

    // What the file holds for this process.
    static QByteArray contents_for_this_process();

private:
    QString path_;
    int fd_ = -1;
};

} // namespace sq
