#pragma once
// What the benchmark programs make of their samples, and where they find the program folder.

#include <QCoreApplication>
#include <QDir>
#include <QString>

#include <algorithm>
#include <vector>

namespace sq::bench {

struct Figures {
    double median = 0;
    double p90 = 0;
    double max = 0;
};

// The sample at this fraction of the sorted samples (0.5 the median, 0.9 the 90th percentile).
inline double percentile(const std::vector<double>& sorted, double fraction)
{
    if (sorted.empty())
        return 0;
    const auto index = static_cast<std::size_t>(static_cast<double>(sorted.size()) * fraction);
    return sorted[std::min(sorted.size() - 1, index)];
}

inline Figures figures_of(std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    if (samples.empty())
        return {};
    return {percentile(samples, 0.5), percentile(samples, 0.9), samples.back()};
}

// The program folder named on the command line, else the build's, beside the benchmarks.
inline QString program_folder_argument(int argc, char* argv[])
{
    return argc > 1 ? QString::fromLocal8Bit(argv[1])
                    : QDir(QCoreApplication::applicationDirPath())
                          .absoluteFilePath(QStringLiteral("../skyquill"));
}

} // namespace sq::bench
