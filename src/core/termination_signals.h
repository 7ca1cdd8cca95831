#pragma once
// The end of a session (logout, shutdown, Ctrl+C in a terminal) reaches the program as
// SIGTERM, SIGHUP or SIGINT. A signal handler may do almost nothing, so the handler only
// writes the signal's number into a pipe; the event loop reads it and the program ends the
// way it always does, with everything written.

#include <QObject>

class QSocketNotifier;

namespace sq {

class TerminationSignals final : public QObject {
    Q_OBJECT
public:
    // Installs the handlers; one object per program.
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override; // the default handlers come back

    bool installed() const { return notifier_ != nullptr; }

signals:
    void termination_requested(int signal_number);

private:
    void read_signal();

    QSocketNotifier* notifier_ = nullptr;
};

} // namespace sq
