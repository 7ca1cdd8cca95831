/*
 * Reads a list of data logs on a worker thread and reports back through signals on the thread this
 * object lives in. Each start takes a new generation number, and the worker sends its progress and
 * results home as queued calls carrying that number. Calls whose number is no longer current are
 * dropped, so a stopped reading stays silent even if its calls were already queued.
 */
#include "records/data_log_loading.h"

#include <QFileInfo>
#include <QThread>

namespace sq {

DataLogLoading::DataLogLoading(QObject* parent)
    : QObject(parent)
{
}

DataLogLoading::~DataLogLoading()
{
    stop();
}

void DataLogLoading::start(const QStringList& paths)
{
    stop();
    const int generation = ++generation_;
    // The worker holds its own share of the flag, so a later start can put a new one in stop_flag_
    // without touching the old.
    auto stop_flag = std::make_shared<std::atomic_bool>(false);
    stop_flag_ = stop_flag;
    qint64 total = 0;
    for (const QString& path : paths)
        total += QFileInfo(path).size();
    thread_ = QThread::create([this, paths, total, generation, stop_flag] {
        QList<DataLogReading> readings;
        qint64 before = 0;
        int posted = -1;
        for (const QString& path : paths) {
            const auto progress = [&](qint64 done, qint64) {
                // With files of 300 and 100 bytes, 50 bytes into the second gives (300 + 50) * 100
                // / 400 = 87. Empty files give 0 instead of a division by zero.
                const int percent = total > 0 ? static_cast<int>((before + done) * 100 / total) : 0;
                if (percent != posted) {
                    posted = percent;
                    QMetaObject::invokeMethod(
                        this,
                        [this, generation, percent] {
                            if (generation == generation_)
                                emit progressed(percent);
                        },
                        Qt::QueuedConnection);
                }
                return !stop_flag->load();
            };
            readings.append(read_data_log_file(path, progress));
            before += QFileInfo(path).size();
            if (stop_flag->load())
                return;
        }
        QMetaObject::invokeMethod(
            this, [this, generation, readings] { thread_done(generation, readings); },
            Qt::QueuedConnection);
    });
    thread_->start();
}

void DataLogLoading::stop()
{
    if (!thread_)
        return;
    stop_flag_->store(true);
    thread_->wait();
    delete thread_;
    thread_ = nullptr;
    // What the stopped reading still had on its way is left unheard.
    ++generation_;
}

void DataLogLoading::thread_done(int generation, const QList<DataLogReading>& readings)
{
    if (generation != generation_)
        return;
    // This call can arrive while the worker is still returning, and a running QThread must not be
    // deleted.
    thread_->wait();
    delete thread_;
    thread_ = nullptr;
    // Emitted last, with thread_ already null, so a slot sees running() as false and may start
    // another reading.
    emit finished(readings);
}

} // namespace sq
