// The end of a session reaches the event loop: SIGTERM, SIGHUP and SIGINT each become one
// termination request, read where it is safe to write files; the default handlers come back
// with the object.

#include "core/termination_signals.h"

#include <QSignalSpy>
#include <QtTest>

#include <csignal>

using namespace sq;

namespace {

bool handler_is_default(int signal_number)
{
    struct sigaction current { };
    ::sigaction(signal_number, nullptr, &current);
    return current.sa_handler == SIG_DFL;
}

} // namespace

class TestTerminationSignals : public QObject {
    Q_OBJECT
private slots:
    void each_way_a_session_ends_is_one_request_data()
    {
        QTest::addColumn<int>("signal_number");
        QTest::newRow("logout, shutdown") << int(SIGTERM);
        QTest::newRow("terminal closed") << int(SIGHUP);
        QTest::newRow("Ctrl+C") << int(SIGINT);
    }
    void each_way_a_session_ends_is_one_request()
    {
        QFETCH(int, signal_number);
        {
            TerminationSignals signals_in;
            QVERIFY(signals_in.installed());
            QSignalSpy requests(&signals_in, &TerminationSignals::termination_requested);
            QCOMPARE(::raise(signal_number), 0);
            // The process lives on; the request comes through the event loop.
            QVERIFY(requests.wait(5000));
            QCOMPARE(requests.count(), 1);
            QCOMPARE(requests.at(0).at(0).toInt(), signal_number);
        }
        QVERIFY(handler_is_default(signal_number));
    }

    // Two signals before the loop runs are both read; none is lost or repeated.
    void signals_in_a_row_are_each_read()
    {
        TerminationSignals signals_in;
        QSignalSpy requests(&signals_in, &TerminationSignals::termination_requested);
        QCOMPARE(::raise(SIGTERM), 0);
        QCOMPARE(::raise(SIGHUP), 0);
        QTRY_COMPARE(requests.count(), 2);
        QCOMPARE(requests.at(0).at(0).toInt(), int(SIGTERM));
        QCOMPARE(requests.at(1).at(0).toInt(), int(SIGHUP));
    }
};

QTEST_GUILESS_MAIN(TestTerminationSignals)
#include "test_termination_signals.moc"
