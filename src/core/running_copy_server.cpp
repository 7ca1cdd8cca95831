/*
 * Accepts local connections, gathers the bytes of each until a hand-over message is whole, emits
 * its arguments, then answers and disconnects. The unfinished bytes are kept as a property of the
 * socket itself, so connections do not mix and their bytes go when the socket is deleted.
 */
#include "core/running_copy_server.h"

#include "core/running_copy_channel.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>

namespace sq {

namespace {

// What has come of a connection's message so far.
constexpr char buffer_property[] = "sq_hand_over_bytes";

} // namespace

RunningCopyServer::RunningCopyServer(QObject* parent)
    : QObject(parent)
    , server_(new QLocalServer(this))
{
    // Only the user's own starts may talk to the running copy.
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, &RunningCopyServer::take_connections);
}

RunningCopyServer::~RunningCopyServer()
{
    server_->close();
}

bool RunningCopyServer::listen(const QString& channel)
{
    // A leftover socket file would make listen fail because the address is taken.
    QLocalServer::removeServer(channel);
    return server_->listen(channel);
}

bool RunningCopyServer::is_listening() const
{
    return server_->isListening();
}

void RunningCopyServer::take_connections()
{
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { read_message(socket); });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // The socket is the timer's context, so the call lapses if the socket is deleted first.
        QTimer::singleShot(message_wait_ms, socket, [socket] { socket->abort(); });
        // Bytes that arrived before readyRead was connected would otherwise wait for a further
        // signal.
        read_message(socket);
    }
}

void RunningCopyServer::read_message(QLocalSocket* socket)
{
    QByteArray buffer = socket->property(buffer_property).toByteArray() + socket->readAll();
    const HandOverRead read = read_hand_over_message(buffer);
    if (read.error) {
        socket->abort();
        return;
    }
    if (!read.whole) {
        socket->setProperty(buffer_property, buffer);
        return;
    }
    // Cleared before the signal, so a read during a handler does not find this message's bytes
    // again.
    socket->setProperty(buffer_property, QByteArray());
    emit arguments_received(read.arguments);
    socket->write(hand_over_answer);
    socket->disconnectFromServer();
}

} // namespace sq
