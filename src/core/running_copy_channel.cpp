#include "core/running_copy_channel.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QtEndian>

#include <unistd.h>

namespace sq {

namespace {

constexpr char message_mark[] = "skyquill-hand-over-1";
constexpr int length_bytes = 4;

QString canonical_folder(const QString& program_folder)
{
    const QFileInfo info(program_folder);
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
    if (length > quint32(max_hand_over_bytes)) {
        read.error = true;
        return read;
    }
    if (buffer.size() < length_bytes + qsizetype(length))
        return read;
    const QByteArray body = buffer.mid(length_bytes, length);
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

HandOver hand_over_to_running_copy(const QString& channel, const QStringList& arguments,
                                   int timeout_ms)
{
    const QDeadlineTimer deadline(timeout_ms);
    QLocalSocket socket;
    socket.connectToServer(channel);
    if (!socket.waitForConnected(int(deadline.remainingTime()))) {
        // A socket left by a copy that was killed refuses the connection.
        const auto error = socket.error();
        return error == QLocalSocket::ServerNotFoundError
                || error == QLocalSocket::ConnectionRefusedError
            ? HandOver::no_running_copy
            : HandOver::no_answer;
    }
    socket.write(hand_over_message(arguments));
    if (!socket.waitForBytesWritten(int(qMax<qint64>(deadline.remainingTime(), 0))))
        return HandOver::no_answer;
    const QByteArray expected(hand_over_answer);
    QByteArray answer;
    while (answer.size() < expected.size()) {
        if (socket.bytesAvailable() == 0
            && !socket.waitForReadyRead(int(qMax<qint64>(deadline.remainingTime(), 0))))
            return HandOver::no_answer;
        answer += socket.readAll();
        if (deadline.hasExpired() && answer.size() < expected.size())
            return HandOver::no_answer;
    }
    return answer.startsWith(expected) ? HandOver::answered : HandOver::no_answer;
}

} // namespace sq
