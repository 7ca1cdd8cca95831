#pragma once
// The running copy's end of the channel (running_copy_channel): it takes the arguments of a
// second start, tells the program, and answers once the program has dealt with them. The
// socket is the system's own, watched by the event loop through socket notifiers.

#include <QObject>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>

class QSocketNotifier;

namespace sq {

class RunningCopyServer final : public QObject {
    Q_OBJECT
public:
    explicit RunningCopyServer(QObject* parent = nullptr);
    ~RunningCopyServer() override; // the socket file goes with the server

    // Listens on channel, in place of a socket a killed copy left there: only the holder of
    // the program folder's lock calls this. False when the socket cannot be made.
    bool listen(const QString& channel);
    bool is_listening() const { return listening_fd_ >= 0; }

    // A start that does not finish its message in this time is hung up on.
    static constexpr int message_wait_ms = 5000;

signals:
    // A second start handed these arguments over; the answer goes back when the handlers
    // have returned.
    void arguments_received(const QStringList& arguments);

private:
    struct Connection;

    void take_connections();
    void read_message(int fd);
    void hang_up(int fd);

    int listening_fd_ = -1;
    QString channel_;
    QSocketNotifier* listening_ = nullptr;
    std::map<int, std::unique_ptr<Connection>> connections_;
};

} // namespace sq
