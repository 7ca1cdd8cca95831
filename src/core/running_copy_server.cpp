#include "core/running_copy_server.h"

#include "core/running_copy_channel.h"

#include <QFile>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace sq {

namespace {

// Starts that may wait to be taken at once; more are asked to try again.
constexpr int pending_connections = 16;

} // namespace

// A second start's connection and what has come of its message so far.
// Its notifier and timer are the server's children, so that none outlives it.
struct RunningCopyServer::Connection {
    QSocketNotifier* readable = nullptr;
    QTimer* time_limit = nullptr;
    QByteArray buffer;
};

RunningCopyServer::RunningCopyServer(QObject* parent)
    : QObject(parent)
{
}

RunningCopyServer::~RunningCopyServer()
{
    while (!connections_.empty())
        hang_up(connections_.begin()->first);
    if (listening_fd_ < 0)
        return;
    delete listening_;
    ::close(listening_fd_);
    ::unlink(QFile::encodeName(channel_).constData());
}

bool RunningCopyServer::listen(const QString& channel)
{
    if (listening_fd_ >= 0)
        return false;
    // Made under a name of its own and open to the user alone before it takes the channel's
    // name, in place of whatever a killed copy left there: no other user's start can reach
    // it, not even for a moment.
    const QString made_as = channel + QStringLiteral(".") + QString::number(::getpid());
    sockaddr_un address;
    if (!running_copy_address(made_as, &address))
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const QByteArray made_path = QFile::encodeName(made_as);
    ::unlink(made_path.constData());
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return false;
    }
    if (::chmod(made_path.constData(), S_IRWXU) != 0 || ::listen(fd, pending_connections) != 0
        || ::rename(made_path.constData(), QFile::encodeName(channel).constData()) != 0) {
        ::unlink(made_path.constData());
        ::close(fd);
        return false;
    }
    listening_fd_ = fd;
    channel_ = channel;
    listening_ = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(listening_, &QSocketNotifier::activated, this, &RunningCopyServer::take_connections);
    return true;
}

void RunningCopyServer::take_connections()
{
    for (;;) {
        const int fd = ::accept4(listening_fd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            return; // none waiting now (or none to be had: the next start tries again)
        }
        auto connection = std::make_unique<Connection>();
        connection->readable = new QSocketNotifier(fd, QSocketNotifier::Read, this);
        connect(connection->readable, &QSocketNotifier::activated, this,
                [this, fd] { read_message(fd); });
        connection->time_limit = new QTimer(this);
        connection->time_limit->setSingleShot(true);
        connect(connection->time_limit, &QTimer::timeout, this, [this, fd] { hang_up(fd); });
        connection->time_limit->start(message_wait_ms);
        connections_[fd] = std::move(connection);
        read_message(fd);
    }
}

void RunningCopyServer::read_message(int fd)
{
    const auto found = connections_.find(fd);
    if (found == connections_.end())
        return;
    Connection& connection = *found->second;
    for (;;) {
        char bytes[4096];
        const ssize_t got = ::recv(fd, bytes, sizeof bytes, 0);
        if (got > 0) {
            connection.buffer.append(bytes, got);
            if (connection.buffer.size() > max_hand_over_bytes + 64)
                break; // more than a message: refused below
            continue;
        }
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0 && errno == EAGAIN)
            break;
        hang_up(fd); // the start hung up, or the socket failed
        return;
    }
    const HandOverRead read = read_hand_over_message(connection.buffer);
    if (read.error) {
        hang_up(fd);
        return;
    }
    if (!read.whole)
        return;
    // Nothing more is read from this start while the program deals with its arguments.
    connection.readable->setEnabled(false);
    connection.time_limit->stop();
    emit arguments_received(read.arguments);
    // The answer is a few bytes on an idle socket: it goes at once, or the start has gone.
    (void)::send(fd, hand_over_answer, sizeof hand_over_answer - 1, MSG_NOSIGNAL);
    hang_up(fd);
}

void RunningCopyServer::hang_up(int fd)
{
    const auto found = connections_.find(fd);
    if (found == connections_.end())
        return;
    // The notifier whose signal may be being handled is deleted later; until then it and the
    // timer are silent, so that a new connection may take the same descriptor.
    const std::unique_ptr<Connection> connection = std::move(found->second);
    connections_.erase(found);
    connection->readable->setEnabled(false);
    connection->time_limit->stop();
    connection->readable->disconnect(this);
    connection->time_limit->disconnect(this);
    connection->readable->deleteLater();
    connection->time_limit->deleteLater();
    ::close(fd);
}

} // namespace sq
