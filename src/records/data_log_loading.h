#pragma once
// Reads data logs off the window's thread, so that a window stays answering while a large log
// is read: the files one after another, with the share done now and then, stoppable at any
// time (the window closing stops it and waits the moment the reader takes to notice).

#include "records/data_log_reader.h"

#include <QList>
#include <QObject>
#include <QStringList>

#include <atomic>
#include <memory>

class QThread;

namespace sq {

class DataLogLoading final : public QObject {
    Q_OBJECT
public:
    explicit DataLogLoading(QObject* parent = nullptr);
    ~DataLogLoading() override;

    // Starts reading the files, stopping a reading still under way first (its results are
    // not told).
    void start(const QStringList& paths);
    // Stops the reading and waits for its thread; nothing more is told of it.
    void stop();
    bool running() const { return thread_ != nullptr; }

signals:
    // 0..100 of the bytes of all the files.
    void progressed(int percent);
    // The reading of each file, in the order of the paths.
    void finished(const QList<sq::DataLogReading>& readings);

private:
    void thread_done(int generation, const QList<DataLogReading>& readings);

    QThread* thread_ = nullptr;
    std::shared_ptr<std::atomic_bool> stop_flag_;
    int generation_ = 0;
};

} // namespace sq
