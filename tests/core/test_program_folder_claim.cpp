// One running copy per program folder, with real processes: this test program is the copy
// that runs, and starts itself again as the second start (or as a copy to be killed). The
// second start hands its arguments over and ends without touching a file; a copy that does
// not answer is reported; a lock whose holder is gone is taken over.

#include "core/folder_lock_file.h"
#include "core/program_folder_claim.h"
#include "core/running_copy_channel.h"
#include "support/child_process_test.h"
#include "support/temp_program_folder.h"
#include "support/test_times.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <memory>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace sq;

namespace {

constexpr char folder_variable[] = "SKYQUILL_CLAIM_FOLDER";
constexpr char role_variable[] = "SKYQUILL_CLAIM_ROLE"; // "second" or "holder"
constexpr char timeout_variable[] = "SKYQUILL_CLAIM_TIMEOUT";
const QStringList handed_arguments{QStringLiteral("--from-second"), QStringLiteral("two words"),
                                   QStringLiteral("ünïcode")};

QString outcome_name(ProgramFolderClaim::Outcome outcome)
{
    switch (outcome) {
    case ProgramFolderClaim::Outcome::only_copy:
        return QStringLiteral("only_copy");
    case ProgramFolderClaim::Outcome::handed_over:
        return QStringLiteral("handed_over");
    case ProgramFolderClaim::Outcome::no_answer:
        return QStringLiteral("no_answer");
    }
    return {};
}

// Another start of the program on folder, in a process of its own.
std::unique_ptr<QProcess> start_copy(const QString& folder, const QString& role,
                                     int timeout_ms = ProgramFolderClaim::default_answer_timeout_ms)
{
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(test::child_marker), QStringLiteral("1"));
    environment.insert(QString::fromLatin1(folder_variable), folder);
    environment.insert(QString::fromLatin1(role_variable), role);
    environment.insert(QString::fromLatin1(timeout_variable), QString::number(timeout_ms));
    process->setProcessEnvironment(environment);
    process->setProcessChannelMode(QProcess::MergedChannels);
    process->start(QCoreApplication::applicationFilePath(), {});
    return process;
}

// The outcome the copy printed, once it has; runs the event loop meanwhile, so that this
// process's server answers.
QString wait_for_outcome(QProcess& process, QByteArray& output,
                         int timeout_ms = test::scaled_ms(20000))
{
    QString outcome;
    (void)QTest::qWaitFor(
        [&] {
            output += process.readAll();
            const int at = output.indexOf("outcome: ");
            if (at >= 0 && output.indexOf('\n', at) > at) {
                outcome =
                    QString::fromLatin1(output.mid(at + 9, output.indexOf('\n', at) - at - 9));
                return true;
            }
            return process.state() == QProcess::NotRunning && process.bytesAvailable() == 0;
        },
        timeout_ms);
    return outcome;
}

QStringList folder_contents(const QString& folder)
{
    QStringList contents;
    for (const QFileInfo& info : QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden
                                                            | QDir::System | QDir::NoDotAndDotDot))
        contents << info.fileName() + QLatin1Char(' ') + QString::number(info.size())
                + QLatin1Char(' ') + info.lastModified().toString(Qt::ISODateWithMs);
    return contents;
}

void write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// The id of a process that has ended.
qint64 ended_process_id()
{
    QProcess done;
    done.start(QStringLiteral("true"), {});
    done.waitForStarted(5000);
    const qint64 id = done.processId();
    done.waitForFinished(5000);
    return id;
}

} // namespace

class TestProgramFolderClaim : public QObject {
    Q_OBJECT
private slots:
    // The running copy answers while its event loop runs; hung (here: blocked while it waits
    // for the second start), it does not, and the second start says so in its time.
    void a_second_start_hands_over_data()
    {
        QTest::addColumn<bool>("answering");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("the running copy answers") << true << QStringLiteral("handed_over");
        QTest::newRow("the running copy is hung") << false << QStringLiteral("no_answer");
    }
    void a_second_start_hands_over()
    {
        QFETCH(bool, answering);
        QFETCH(QString, outcome);
        QTemporaryDir folder;
        write(folder.filePath(QStringLiteral("skyqil.set")), "family's settings\r\n");
        ProgramFolderClaim running(folder.path());
        QCOMPARE(running.claim({}), ProgramFolderClaim::Outcome::only_copy);
        QVERIFY(running.holds_lock());
        QVERIFY(running.server().is_listening());
        // Only the user's own starts may reach it.
        QCOMPARE(QFileInfo(running.channel()).permissions() & ~QFile::ExeOwner & ~QFile::ExeUser,
                 QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
        QSignalSpy received(&running.server(), &RunningCopyServer::arguments_received);
        const QStringList before = folder_contents(folder.path());

        const int timeout_ms = 1500;
        QElapsedTimer clock;
        clock.start();
        const auto second = start_copy(folder.path(), QStringLiteral("second"), timeout_ms);
        QVERIFY(second->waitForStarted(10000));
        QByteArray output;
        if (answering) {
            QCOMPARE(wait_for_outcome(*second, output), outcome);
        } else {
            // No event loop here while the second start waits: nobody answers.
            QVERIFY(second->waitForFinished(20000));
            QCOMPARE(wait_for_outcome(*second, output), outcome);
            QVERIFY2(clock.elapsed() >= timeout_ms, "gave up before its time");
        }
        QVERIFY2(second->state() == QProcess::NotRunning || second->waitForFinished(10000),
                 output.constData());
        QCOMPARE(second->exitCode(), 0);
        QVERIFY2(clock.elapsed() < 10000, "the second start took too long");

        if (answering) {
            QCOMPARE(received.count(), 1);
            QCOMPARE(received.at(0).at(0).toStringList(), handed_arguments);
        }
        // The second start left the folder as it was, and the first still holds it.
        QCOMPARE(folder_contents(folder.path()), before);
        QVERIFY(running.holds_lock());
    }

    // A copy killed with SIGKILL leaves its lock file and its socket; the next start takes
    // both over, and a later start hands over to it.
    void a_killed_holder_is_taken_over()
    {
        QTemporaryDir folder;
        const auto holder = start_copy(folder.path(), QStringLiteral("holder"));
        QVERIFY(holder->waitForStarted(10000));
        QByteArray holder_output;
        QCOMPARE(wait_for_outcome(*holder, holder_output), QStringLiteral("only_copy"));
        QVERIFY(QFileInfo::exists(
            folder.filePath(QString::fromLatin1(ProgramFolderClaim::lock_file_name))));
        ::kill(pid_t(holder->processId()), SIGKILL);
        QVERIFY(holder->waitForFinished(10000));
        QVERIFY(QFileInfo::exists(
            folder.filePath(QString::fromLatin1(ProgramFolderClaim::lock_file_name))));

        ProgramFolderClaim next(folder.path());
        QCOMPARE(next.claim({}), ProgramFolderClaim::Outcome::only_copy);
        QVERIFY(next.holds_lock());
        QVERIFY(next.server().is_listening());

        QSignalSpy received(&next.server(), &RunningCopyServer::arguments_received);
        const auto later = start_copy(folder.path(), QStringLiteral("second"));
        QVERIFY(later->waitForStarted(10000));
        QByteArray output;
        QCOMPARE(wait_for_outcome(*later, output), QStringLiteral("handed_over"));
        QCOMPARE(received.count(), 1);
    }

    // Something that is not a second start connects and writes what is not a hand-over: it
    // is hung up on, and the next start is answered as ever.
    void a_stranger_on_the_socket_is_hung_up_on()
    {
        QTemporaryDir folder;
        ProgramFolderClaim running(folder.path());
        QCOMPARE(running.claim({}), ProgramFolderClaim::Outcome::only_copy);
        QSignalSpy received(&running.server(), &RunningCopyServer::arguments_received);
        sockaddr_un address;
        QVERIFY(running_copy_address(running.channel(), &address));
        const int stranger = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        QVERIFY(stranger >= 0);
        QCOMPARE(::connect(stranger, reinterpret_cast<const sockaddr*>(&address), sizeof address),
                 0);
        const QByteArray junk("\0\0\0\x05hello", 9);
        QCOMPARE(::send(stranger, junk.constData(), size_t(junk.size()), MSG_NOSIGNAL),
                 ssize_t(junk.size()));
        // The server's end closes: the stranger reads the end of the stream, no answer.
        QByteArray answer;
        QVERIFY(QTest::qWaitFor(
            [&] {
                char bytes[16];
                const ssize_t got = ::recv(stranger, bytes, sizeof bytes, MSG_DONTWAIT);
                if (got > 0)
                    answer.append(bytes, got);
                return got == 0;
            },
            test::scaled_ms(10000)));
        ::close(stranger);
        QVERIFY(answer.isEmpty());
        QCOMPARE(received.count(), 0);

        const auto second = start_copy(folder.path(), QStringLiteral("second"));
        QVERIFY(second->waitForStarted(10000));
        QByteArray output;
        QCOMPARE(wait_for_outcome(*second, output), QStringLiteral("handed_over"));
        QCOMPARE(received.count(), 1);
    }

    // The lock file is the one Qt's lock file makes, byte for byte, so that Qt reads who holds
    // it; held, it cannot be made again nor removed as stale, and unlocked it is gone.
    void the_lock_file_is_qts()
    {
        QTemporaryDir ours;
        QTemporaryDir qts;
        const QString name = QString::fromLatin1(ProgramFolderClaim::lock_file_name);
        FolderLockFile lock(ours.filePath(name));
        QCOMPARE(lock.try_lock(), FolderLockFile::Attempt::locked);
        QLockFile qt_lock(qts.filePath(name));
        QVERIFY(qt_lock.tryLock(0));
        QCOMPARE(test::read_file(ours.filePath(name)), test::read_file(qts.filePath(name)));

        FolderLockFile again(ours.filePath(name));
        QCOMPARE(again.try_lock(), FolderLockFile::Attempt::held);
        QLockFile reader(ours.filePath(name));
        reader.setStaleLockTime(0);
        qint64 pid = 0;
        QString host;
        QString application;
        QVERIFY(reader.getLockInfo(&pid, &host, &application));
        QCOMPARE(pid, QCoreApplication::applicationPid());
        QVERIFY(!reader.removeStaleLockFile());
        lock.unlock();
        QVERIFY(!QFileInfo::exists(ours.filePath(name)));
        QCOMPARE(again.try_lock(), FolderLockFile::Attempt::locked);
    }

    // Lock files left behind in other ways: a holder Qt cannot read is asked through the
    // file's own lock, which no one holds; one on another computer is never taken.
    void lock_files_left_behind_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QString>("outcome");
        const QByteArray host = QSysInfo::machineHostName().toUtf8();
        QTest::newRow("empty (the power went as it was made)")
            << QByteArray() << QStringLiteral("only_copy");
        QTest::newRow("random bytes")
            << QByteArray("\x01\xfe garbage\n\n") << QStringLiteral("only_copy");
        QTest::newRow("a process that has ended") << QByteArray::number(ended_process_id())
                + "\nskyquill\n" + host + "\n" << QStringLiteral("only_copy");
        const QByteArray this_process = QByteArray::number(QCoreApplication::applicationPid());
        QTest::newRow("its process id now another program's") << this_process + "\nskyquill\n"
                + host + "\n" << QStringLiteral("only_copy");
        // Qt takes the process for the holder; the file's own lock says it is not.
        QTest::newRow("its process id now another copy's of the same name") << this_process + "\n"
                + QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8() + "\n"
                + host + "\n" << QStringLiteral("only_copy");
        QTest::newRow("another computer's")
            << this_process + "\nskyquill\nanother-computer.example\n"
            << QStringLiteral("no_answer");
    }
    void lock_files_left_behind()
    {
        QFETCH(QByteArray, contents);
        QFETCH(QString, outcome);
        QTemporaryDir folder;
        const QString lock =
            folder.filePath(QString::fromLatin1(ProgramFolderClaim::lock_file_name));
        write(lock, contents);
        ProgramFolderClaim claim(folder.path());
        QCOMPARE(outcome_name(claim.claim({}, 500)), outcome);
        QCOMPARE(claim.holds_lock(), outcome == QLatin1String("only_copy"));
        if (!claim.holds_lock())
            QCOMPARE(test::read_file(lock), contents);
    }

    // Each folder has a channel of its own, the same whatever way the folder is named, and
    // the path itself never becomes part of the name.
    void each_folder_has_a_channel_of_its_own()
    {
        QTemporaryDir first;
        QTemporaryDir second;
        QTemporaryDir links;
        const QString link = links.filePath(QStringLiteral("family $(reboot); 'folder'"));
        QVERIFY(QFile::link(first.path(), link));
        const QString channel = running_copy_channel_name(first.path());
        QCOMPARE(running_copy_channel_name(link), channel);
        QCOMPARE(running_copy_channel_name(first.path() + QStringLiteral("/.")), channel);
        QVERIFY(running_copy_channel_name(second.path()) != channel);
        QVERIFY(!channel.contains(QFileInfo(first.path()).fileName()));
        QVERIFY(!channel.contains(QLatin1String("reboot")));

        ProgramFolderClaim in_first(first.path());
        ProgramFolderClaim in_second(second.path());
        QCOMPARE(in_first.claim({}), ProgramFolderClaim::Outcome::only_copy);
        QCOMPARE(in_second.claim({}), ProgramFolderClaim::Outcome::only_copy);
        QVERIFY(in_first.holds_lock() && in_second.holds_lock());
    }

    // What the running copy reads off its socket: a message that comes in pieces is read
    // when whole; anything else is refused before it is read.
    void hand_over_messages_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("whole");
        QTest::addColumn<bool>("error");
        const QByteArray message = hand_over_message(handed_arguments);
        QTest::newRow("whole") << message << true << false;
        QTest::newRow("cut short") << message.left(message.size() - 1) << false << false;
        QTest::newRow("only part of the length") << message.left(2) << false << false;
        QTest::newRow("not a hand-over") << QByteArray("\0\0\0\x05hello", 9) << false << true;
        QTest::newRow("far too long") << QByteArray("\x7f\xff\xff\xff", 4) << false << true;
    }
    void hand_over_messages()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, whole);
        QFETCH(bool, error);
        // A whole message leaves what follows it for the next.
        QByteArray buffer = whole ? bytes + "next" : bytes;
        const HandOverRead read = read_hand_over_message(buffer);
        QCOMPARE(read.whole, whole);
        QCOMPARE(read.error, error);
        if (whole) {
            QCOMPARE(read.arguments, handed_arguments);
            QCOMPARE(buffer, QByteArray("next"));
        }
    }
};

// The other start, in a process of its own.
class ClaimInChild : public QObject {
    Q_OBJECT
private slots:
    void claim_the_folder()
    {
        const QString folder = qEnvironmentVariable(folder_variable);
        const QString role = qEnvironmentVariable(role_variable);
        const int timeout_ms = qEnvironmentVariableIntValue(timeout_variable);
        ProgramFolderClaim claim(folder);
        const ProgramFolderClaim::Outcome outcome = claim.claim(handed_arguments, timeout_ms);
        std::printf("outcome: %s\n", qPrintable(outcome_name(outcome)));
        std::fflush(stdout);
        if (role == QLatin1String("holder"))
            QTest::qWait(60000); // answers until it is killed
    }
};

SQ_TEST_MAIN_WITH_CHILD(QCoreApplication, TestProgramFolderClaim, ClaimInChild)

#include "test_program_folder_claim.moc"
