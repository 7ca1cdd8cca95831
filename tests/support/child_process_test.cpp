/*
 * Starts the running test program a second time as a child, with a marker in its environment by
 * which the child knows its part. run_child_checks() does the launch, the optional change of user
 * and the wait, and gathers exit code and output. run_child_checks_as_nobody() first hands over
 * the files, then builds on it and judges the result.
 */
#include "support/child_process_test.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>

#include <grp.h>
#include <unistd.h>

namespace sq::test {

bool is_child_process()
{
    // Only the presence of the variable counts, not its value.
    return qEnvironmentVariableIsSet(child_marker);
}

ChildOutcome run_child_checks(QProcessEnvironment environment, std::optional<unsigned> run_as_id,
                              int timeout_ms)
{
    ChildOutcome outcome;
    environment.insert(QString::fromLatin1(child_marker), QStringLiteral("1"));
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    // The modifier runs in the child between fork and exec, so the parent keeps its own rights. If
    // a step fails, the child leaves with 127 and no check runs under the wrong user.
    if (run_as_id) {
        const unsigned id = *run_as_id;
        child.setChildProcessModifier([id] {
            // Groups first: once the user has changed, they can no longer be dropped.
            if (setgroups(0, nullptr) != 0 || setgid(id) != 0 || setuid(id) != 0)
                _exit(127);
        });
    }
    child.start(QCoreApplication::applicationFilePath(), {});
    if (!child.waitForStarted(10000))
        return outcome;
    outcome.finished = child.waitForFinished(timeout_ms);
    if (!outcome.finished) {
        child.kill();
        // Waits once more so that the killed process is collected and its last output can be read.
        child.waitForFinished(5000);
    }
    // A crashed or killed child has no meaningful exit code and is reported as -1.
    outcome.exit_code = child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
    outcome.output = QString::fromLocal8Bit(child.readAll());
    return outcome;
}

NobodyOutcome run_child_checks_as_nobody(const QString& folder, const QStringList& files,
                                         const char* folder_variable, const char* passed_check)
{
    NobodyOutcome outcome;
    QStringList paths{folder};
    for (const QString& file : files)
        paths << QDir(folder).filePath(file);
    // Only the folder and the listed files change owner, nothing else in it. One refusal, as when
    // the caller is not root, ends the attempt with passed still false.
    for (const QString& path : paths)
        if (::chown(QFile::encodeName(path).constData(), nobody_id, nobody_id) != 0)
            return outcome;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(folder_variable), folder);
    outcome.child = run_child_checks(environment, nobody_id);
    // Exit code 0 alone would also come from a run in which the wanted check was skipped, so its
    // PASS line is looked for too.
    outcome.passed = outcome.child.finished && outcome.child.exit_code == 0
        && outcome.child.output.contains(QLatin1String(passed_check));
    return outcome;
}

} // namespace sq::test
