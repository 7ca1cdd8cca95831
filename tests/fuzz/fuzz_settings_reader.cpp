// libFuzzer harness for the settings file reader. Any input may be read; whatever the reader
// takes from it, whole or salvaged from a damaged file, must give, written and read again,
// the same values, and the bytes written must then stay the same however often they are read
// and written.

#include "core/password_codec.h"
#include "core/settings_file.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace sq;

namespace {

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "settings round trip: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    Settings read = default_settings();
    const SettingsRead result = parse_settings(bytes, read);
    if (result.items_read < 0 || result.items_read > settings_item_count)
        fail("items read out of range");
    if (result.error == 0 && result.items_read != settings_item_count)
        fail("a whole read must read every item");
    if (result.error == 0
        && (result.fame_rows_lost != 0 || result.options_lost != 0 || result.password_damaged))
        fail("a whole read lost nothing");
    // The password decodes from whatever codes there are, and a damaged one never comes out
    // empty, which would open the protected options.
    const DecodedPassword password =
        decode_password_codes(read.password_codes, result.password_codes_read());
    if (password.damaged && password.password.isEmpty())
        fail("a damaged password decoded as none");
    if (result.password_damaged && !password.damaged)
        fail("a damaged password code decoded as a password one can type");

    const QByteArray written = format_settings(read);
    Settings again = default_settings();
    const SettingsRead reread = parse_settings(written, again);
    if (reread.error != 0)
        fail("the file written cannot be read");
    if (!(again == read))
        fail("the values read back differ");
    if (format_settings(again) != written)
        fail("writing the values read back gives other bytes");
    return 0;
}
