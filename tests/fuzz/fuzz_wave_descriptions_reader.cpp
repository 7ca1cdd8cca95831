// libFuzzer harness for the wave description file reader ("sq_wave.set", "sq_wave.def").
// Any input may be read; an input read whole must give, written and read again, the same
// descriptions, and the bytes written must stay the same from then on.

#include "core/voice_count.h"
#include "audio/wave_descriptions.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace sq;

namespace {

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "wave descriptions round trip: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    WaveDescriptions read;
    const WaveDescriptionsRead result = parse_wave_descriptions(bytes, read);
    if (result.complete_lines < 0 || result.complete_lines > voice_count)
        fail("complete lines out of range");
    if ((result.error == 0) != (result.complete_lines == voice_count))
        fail("a whole read must read every line, and only a whole read has no error");
    if (read.correct.size() != voice_count || read.incorrect.size() != voice_count)
        fail("not one description a slot");
    for (int n = 0; n < voice_count; ++n)
        if (read.correct[n].size() > max_wave_description_length
            || read.incorrect[n].size() > max_wave_description_length)
            fail("a description longer than a box");
    if (result.error != 0)
        return 0;

    const QByteArray written = format_wave_descriptions(read);
    WaveDescriptions again;
    if (parse_wave_descriptions(written, again).error != 0)
        fail("the file written cannot be read");
    if (again.correct != read.correct || again.incorrect != read.incorrect)
        fail("the descriptions read back differ");
    if (format_wave_descriptions(again) != written)
        fail("writing the descriptions read back gives other bytes");
    return 0;
}
