#include "core/running_copy_channel.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace sq {

namespace {

constexpr char message_mark[] = "skyquill-hand-over-1";
constexpr int length_bytes = 4;

QString canonical_folder(const QString& program_folder)
{
    const QFileInfo info(program_folder);
    // Empty when the folder does not exist; the cleaned absolute path then stands in, with links
    // left unresolved.
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

// The runtime folder is the user's alone and lives as long as the session; without one the
// temporary folder is shared, so the user's id keeps two users' copies apart.
QString channel_folder(QString* user_part)
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const QFileInfo info(runtime);
    if (!runtime.isEmpty() && info.isAbsolute() && info.isDir() && info.isWritable())
        return runtime;
    *user_part = QString::number(::getuid()) + QLatin1Char('-');
    return QDir::tempPath();
}

} // namespace

QString running_copy_channel_name(const QString& program_folder)
{
    const QByteArray hash = QCryptographicHash::hash(
        QFile::encodeName(canonical_folder(program_folder)), QCryptographicHash::Sha256);
    QString user_part;
    const QString folder = channel_folder(&user_part);
    return folder + QStringLiteral("/skyquill-") + user_part
        + QString::fromLatin1(hash.toHex().left(32));
}

QByteArray hand_over_message(const QStringList& arguments)
{
    // Arguments never hold a zero byte, which therefore parts them.
    QByteArray body(message_mark);
    // The zero byte goes before each argument, so an empty argument survives as an empty part. For
    // "a" and "b" the body is 20 + 2 + 2 = 24 bytes and the message 28.
    for (const QString& argument : arguments)
        body += '\0' + argument.toUtf8();
    QByteArray message(length_bytes, '\0');
    qToBigEndian<quint32>(quint32(body.size()), message.data());
    return message + body;
}

HandOverRead read_hand_over_message(QByteArray& buffer)
{
    HandOverRead read;
    if (buffer.size() < length_bytes)
        return read;
    const quint32 length = qFromBigEndian<quint32>(buffer.constData());
    // Checked before the body is awaited, so an oversized length is refused on its first four
    // bytes instead of letting the buffer grow.
    if (length > quint32(max_hand_over_bytes)) {
        read.error = true;
        return read;
    }
    if (buffer.size() < length_bytes + qsizetype(length))
        return read;
    const QByteArray body = buffer.mid(length_bytes, length);
    // Only this message is taken off; bytes that follow it stay in the buffer.
    buffer.remove(0, length_bytes + length);
    QList<QByteArray> parts = body.split('\0');
    if (parts.takeFirst() != message_mark) {
        read.error = true;
        return read;
    }
    read.whole = true;
    for (const QByteArray& part : parts)
        read.arguments << QString::fromUtf8(part);
    return read;
}

bool running_copy_address(const QString& channel, sockaddr_un* address)
{
    const QByteArray path = QFile::encodeName(channel);
    *address = sockaddr_un{};
    address->sun_family = AF_UNIX;
    if (path.isEmpty() || path.size() >= qsizetype(sizeof address->sun_path))
        return false;
    std::memcpy(address->sun_path, path.constData(), size_t(path.size()));
    return true;
}

namespace {

// The socket's descriptor, closed on every way out.
class SocketFd {
public:
    explicit SocketFd(int fd)
        : fd_(fd)
    {
    }
    ~SocketFd()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    SocketFd(const SocketFd&) = delete;
    SocketFd& operator=(const SocketFd&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

// Waits until the socket can be read or written (events), up to the deadline.
bool wait_for(int fd, short events, const QDeadlineTimer& deadline)
{
    for (;;) {
        pollfd entry{fd, events, 0};
        const int ready = ::poll(&entry, 1, int(qMax<qint64>(deadline.remainingTime(), 0)));
        if (ready > 0)
            return true;
        if (ready == 0 || errno != EINTR)
            return false;
    }
}

// What a failed connect says: nothing listens there (no socket, or one a killed copy left,
// which refuses), or something does that cannot be reached now.
HandOver connect_failure(int error)
{
    return error == ENOENT || error == ECONNREFUSED || error == ENOTDIR ? HandOver::no_running_copy
                                                                        : HandOver::no_answer;
}

} // namespace

HandOver hand_over_to_running_copy(const QString& channel, const QStringList& arguments,
                                   int timeout_ms)
{
    const QDeadlineTimer deadline(timeout_ms);
    sockaddr_un address;
    if (!running_copy_address(channel, &address))
        return HandOver::no_running_copy; // no copy can listen there either
    const SocketFd socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (socket.get() < 0)
        return HandOver::no_answer;
    // A copy whose queue of connections is full (busy) is asked again until the deadline.
    while (::connect(socket.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address)
           != 0) {
        if (errno == EINTR)
            continue;
        if (errno != EAGAIN)
            return connect_failure(errno);
        if (deadline.hasExpired())
            return HandOver::no_answer;
        ::usleep(5000);
    }
    const QByteArray message = hand_over_message(arguments);
    qsizetype sent = 0;
    while (sent < message.size()) {
        const ssize_t written = ::send(socket.get(), message.constData() + sent,
                                       size_t(message.size() - sent), MSG_NOSIGNAL);
        if (written > 0) {
            sent += written;
            continue;
        }
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0 && errno == EAGAIN && wait_for(socket.get(), POLLOUT, deadline))
            continue;
        return HandOver::no_answer;
    }
    const QByteArray expected(hand_over_answer);
    QByteArray answer;
    while (answer.size() < expected.size()) {
        char bytes[64];
        const ssize_t got = ::recv(socket.get(), bytes, sizeof bytes, 0);
        if (got > 0) {
            answer.append(bytes, got);
            continue;
        }
        if (got < 0 && errno == EINTR)
            continue;
        // Hung up before the whole answer, or nothing in time.
        if (got < 0 && errno == EAGAIN && wait_for(socket.get(), POLLIN, deadline))
            continue;
        return HandOver::no_answer;
    }
    return answer.startsWith(expected) ? HandOver::answered : HandOver::no_answer;
}

} // namespace sq
