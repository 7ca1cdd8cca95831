/*
 * Finds the test printer queue and waits for a printout to arrive in its file. The wait polls two
 * things in turn, the job list from lpstat and the text of the PDF, until both agree or the time
 * is up.
 */
#include "support/cups_test_queue.h"

#include "support/pdf_reader.h"

#include <QDeadlineTimer>
#include <QPrinterInfo>
#include <QProcess>
#include <QThread>

namespace sq::test {

namespace {

bool queue_has_jobs(const QString& queue)
{
    QProcess lpstat;
    lpstat.start(QStringLiteral("lpstat"), {QStringLiteral("-o"), queue});
    if (!lpstat.waitForFinished(10000)) {
        lpstat.kill();
        lpstat.waitForFinished(1000);
        // No answer counts as a busy queue, so the caller goes on waiting and does not take
        // silence for an empty one.
        return true;
    }
    return !lpstat.readAllStandardOutput().trimmed().isEmpty();
}

} // namespace

QString CupsTestQueue::output_file()
{
    const QString configured = qEnvironmentVariable("SKYQUILL_TEST_PRINT_FILE");
    return configured.isEmpty() ? QStringLiteral("/tmp/skyquill-test-services/printed.pdf")
                                : configured;
}

bool CupsTestQueue::exists()
{
    return QPrinterInfo::availablePrinterNames().contains(name());
}

bool CupsTestQueue::wait_for_printout(const QString& marker, int timeout_ms)
{
    return wait_for_printout_on(name(), output_file(), marker, timeout_ms);
}

bool CupsTestQueue::wait_for_printout_on(const QString& queue, const QString& file,
                                         const QString& marker, int timeout_ms)
{
    const QDeadlineTimer deadline(timeout_ms);
    while (!deadline.hasExpired()) {
        // The queue is asked first, so the file is read only once no job is left that could still
        // be writing it. The marker should be text that no earlier printout had.
        if (!queue_has_jobs(queue) && pdf_layout_text(file).contains(marker))
            return true;
        // This sleep runs no event loop, so the job must already have been handed over.
        QThread::msleep(250);
    }
    return false;
}

} // namespace sq::test
