// libFuzzer harness for the data log reader. Any input may be read: every line is either a
// run or a skipped line, and every run it gives holds values the program could have written.

#include "records/data_log_reader.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace sq;

namespace {

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "data log reading: %s\n", what);
    std::abort();
}

qsizetype line_count(const QString& text)
{
    if (text.isEmpty())
        return 0;
    return text.count(QLatin1Char('\n')) + (text.endsWith(QLatin1Char('\n')) ? 0 : 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const DataLogReading reading = read_data_log_text(text);
    if (reading.runs.size() + reading.skipped_lines != line_count(text))
        fail("a line neither read nor skipped");
    for (const LoggedRun& run : reading.runs) {
        if (!run.date.isValid() || run.score < 0 || run.score > 100 || run.level < 1
            || run.level > 7)
            fail("a run with a value the program never writes");
        if (run.name != run.name.trimmed() || run.activity.trimmed().isEmpty())
            fail("a name or activity not trimmed, or no activity");
        for (const LoggedQuestion& question : run.missed) {
            if (question.text.isEmpty() || question.text != question.text.trimmed())
                fail("an empty or untrimmed question");
        }
    }
    const DataLogReading merged = merged_readings({reading, reading});
    if (merged.runs.size() != 2 * reading.runs.size())
        fail("merged logs lost runs");
    return 0;
}
