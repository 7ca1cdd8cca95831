#include "core/program_folder_claim.h"

#include "core/running_copy_channel.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QLockFile>
#include <QSysInfo>
#include <QThread>

namespace sq {

namespace {

// How often a start looks again for a copy that holds the lock but does not listen yet.
constexpr int retry_ms = 50;

} // namespace

ProgramFolderClaim::ProgramFolderClaim(const QString& program_folder)
    : lock_(QDir(program_folder).filePath(QString::fromLatin1(lock_file_name)))
    , channel_(running_copy_channel_name(program_folder))
{
}

ProgramFolderClaim::Outcome ProgramFolderClaim::claim(const QStringList& arguments,
                                                      int answer_timeout_ms)
{
    const QDeadlineTimer deadline(answer_timeout_ms);
    for (;;) {
        const FolderLockFile::Attempt attempt = lock_.try_lock();
        // A copy may listen even when this start got the lock: a lock file someone removed.
        switch (hand_over_to_running_copy(channel_, arguments,
                                          int(qMax<qint64>(deadline.remainingTime(), 0)))) {
        case HandOver::answered:
            lock_.unlock();
            return Outcome::handed_over;
        case HandOver::no_answer:
            lock_.unlock();
            return Outcome::no_answer;
        case HandOver::no_running_copy:
            break;
        }
        if (attempt != FolderLockFile::Attempt::held) {
            // Without a server a later start cannot hand over; the lock still keeps it out.
            server_.listen(channel_);
            return Outcome::only_copy;
        }
        // Held, and nobody listens: the holder is still starting, or gone in a way Qt cannot
        // tell (a file cut short by a power cut). Removing fails while a holder lives.
        if (holder_may_be_gone() && remove_stale_lock())
            continue;
        if (deadline.hasExpired())
            return Outcome::no_answer;
        QThread::msleep(retry_ms);
    }
}

bool ProgramFolderClaim::holder_may_be_gone() const
{
    // A holder on another computer sharing the folder cannot be asked, nor its file's lock
    // trusted across the network.
    qint64 pid = 0;
    QString host;
    QString name;
    if (!QLockFile(lock_.path()).getLockInfo(&pid, &host, &name))
        return true;
    return host.isEmpty() || host == QSysInfo::machineHostName();
}

bool ProgramFolderClaim::remove_stale_lock()
{
    // Qt removes the file only when no living process holds its own lock (flock), whatever
    // the file says; a holder that is gone (killed, crashed, the computer restarted) holds
    // none. The lock is held as long as the program runs, so its age says nothing.
    QLockFile stale(lock_.path());
    stale.setStaleLockTime(0);
    return stale.removeStaleLockFile();
}

} // namespace sq
