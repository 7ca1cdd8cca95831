#pragma once
// What the benchmark programs measure with: the processor time of the whole program and a
// wait that runs the event loop, as the program does between events.

#include <QEventLoop>
#include <QTimer>

#include <sys/resource.h>

namespace sq::bench {

// User and system time of this process so far, in seconds.
inline double cpu_seconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Runs the event loop for a while, sleeping between events as the program does.
inline void wait_ms(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace sq::bench
