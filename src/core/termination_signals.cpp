/*
 * Turns SIGTERM, SIGHUP and SIGINT into a Qt signal emitted from the event loop. The handler sends
 * the signal's number as one byte through a socket pair; a notifier on the other end wakes
 * read_signal, which emits termination_requested.
 */
#include "core/termination_signals.h"

#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace sq {

namespace {

constexpr std::array<int, 3> handled_signals{SIGTERM, SIGHUP, SIGINT};

// [0] is written by the handler, [1] read by the event loop.
int signal_pipe[2] = {-1, -1};

extern "C" void on_termination_signal(int signal_number)
{
    // write may change errno, which the interrupted code may be about to read.
    const int kept_errno = errno;
    const unsigned char number = static_cast<unsigned char>(signal_number);
    // Async-signal-safe; a full pipe already holds a request, so a lost byte loses nothing.
    (void)!::write(signal_pipe[0], &number, 1);
    errno = kept_errno;
}

void set_handler(int signal_number, void (*handler)(int))
{
    struct sigaction action { };
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    // System calls that can be restarted go on after the handler instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    ::sigaction(signal_number, &action, nullptr);
}

} // namespace

TerminationSignals::TerminationSignals(QObject* parent)
    : QObject(parent)
{
    // Non-blocking, so the handler cannot hang on a full buffer and read_signal's loop ends when
    // the buffer is empty.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, signal_pipe) != 0)
        return;
    notifier_ = new QSocketNotifier(signal_pipe[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &TerminationSignals::read_signal);
    for (const int signal_number : handled_signals)
        set_handler(signal_number, on_termination_signal);
}

TerminationSignals::~TerminationSignals()
{
    if (!notifier_)
        return;
    // Handlers go before the descriptors they write to are closed.
    for (const int signal_number : handled_signals)
        set_handler(signal_number, SIG_DFL);
    ::close(signal_pipe[0]);
    ::close(signal_pipe[1]);
    signal_pipe[0] = signal_pipe[1] = -1;
}

void TerminationSignals::read_signal()
{
    unsigned char number = 0;
    while (::read(signal_pipe[1], &number, 1) == 1)
        emit termination_requested(number);
}

} // namespace sq
