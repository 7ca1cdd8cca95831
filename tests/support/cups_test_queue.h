#pragma once
// The CUPS queue that the test services set up: it writes every job to one PDF file.

#include <QString>

namespace sq::test {

class CupsTestQueue {
public:
    // SKYQUILL_TEST_QUEUE, or the test services' default queue.
    static QString name()
    {
        const QString configured = qEnvironmentVariable("SKYQUILL_TEST_QUEUE");
        return configured.isEmpty() ? QStringLiteral("SkyquillTest") : configured;
    }
    // SKYQUILL_TEST_PRINT_FILE, or where the test services put it by default.
    static QString output_file();
    static bool exists();
    // Waits until the queue has no job left and the file holds a readable PDF whose text
    // contains the marker; false after the timeout.
    static bool wait_for_printout(const QString& marker, int timeout_ms = 60000);
    // The same for another queue and the file it writes to.
    static bool wait_for_printout_on(const QString& queue, const QString& file,
                                     const QString& marker, int timeout_ms = 60000);
};

} // namespace sq::test
