#pragma once
// One running copy of the program per program folder. Two copies on one folder would each
// write their own memory over the other's settings, so a start first claims the folder: a
// lock file in it, held as long as the program runs. A start that finds the lock held hands
// its arguments to the running copy (running_copy_channel) and ends; the running copy comes
// to the front. A lock whose holder is gone (killed, crashed, the computer restarted) is
// taken over.

#include "core/folder_lock_file.h"
#include "core/running_copy_server.h"

#include <QString>
#include <QStringList>

namespace sq {

class ProgramFolderClaim {
public:
    explicit ProgramFolderClaim(const QString& program_folder);

    enum class Outcome {
        only_copy,   // this start is the program; the server is listening where it can
        handed_over, // the running copy took the arguments: end without touching a file
        no_answer,   // a copy holds the folder but did not answer in time: end, and say so
    };

    // Claims the folder, or hands arguments over to the copy that holds it, waiting up to
    // answer_timeout_ms for a copy that is still starting or busy.
    Outcome claim(const QStringList& arguments, int answer_timeout_ms = default_answer_timeout_ms);

    // True when this start holds the folder's lock. A folder where no lock file can be made
    // (read-only, full) is run without one: nothing can be written there either.
    bool holds_lock() const { return lock_.is_locked(); }
    RunningCopyServer& server() { return server_; }
    const QString& channel() const { return channel_; }
    QString lock_path() const { return lock_.path(); }

    static constexpr char lock_file_name[] = ".skyquill.lock";
    static constexpr int default_answer_timeout_ms = 5000;

private:
    bool holder_may_be_gone() const;
    bool remove_stale_lock();

    FolderLockFile lock_;
    QString channel_;
    RunningCopyServer server_;
};

} // namespace sq
