/*
 * Codes each character as a number and back, and applies this to the password in the settings
 * store. Damage survives the round trip: a bad code decodes to the unreadable character, which is
 * coded again as a number that stands for no character.
 */
#include "core/password_codec.h"

#include "core/settings_store.h"

#include <cmath>

namespace sq {

namespace {

// A code that decodes to no character 1..255: it lies below half a step above character 0.
constexpr Integer unreadable_code = 1;
// With the present numbers, (1 - 1013) / 97 rounds to -10, well below character 1.
static_assert(2 * (unreadable_code - password_addend) < password_multiplier);

} // namespace

PasswordCodes encode_password(const Text& password)
{
    PasswordCodes codes{};
    const Text kept = password.left(password_length);
    for (int i = 0; i < kept.size(); ++i) {
        // Without this case toLatin1 would turn the character into "?", which can be typed.
        if (kept[i] == QChar(unreadable_password_character)) {
            codes[static_cast<size_t>(i)] = unreadable_code;
            continue;
        }
        // Through unsigned char, since a signed char would make character 233 into -23 and its
        // code negative. "A" is 65 and gives 65 * 97 + 1013 = 7318.
        const int code = static_cast<unsigned char>(QString(kept[i]).toLatin1().at(0));
        codes[static_cast<size_t>(i)] =
            static_cast<Integer>(code * password_multiplier + password_addend);
    }
    return codes;
}

DecodedPassword decode_password_codes(const PasswordCodes& codes, int codes_read)
{
    DecodedPassword decoded;
    for (int i = 0; i < password_length; ++i) {
        if (i >= codes_read) {
            // The file stopped among the codes: a password that had begun may go on.
            if (i > 0) {
                decoded.password += QChar(unreadable_password_character);
                decoded.damaged = true;
            }
            break;
        }
        const Integer code = codes[static_cast<size_t>(i)];
        if (code == 0)
            break;
        // Rounding accepts a code slightly off: 7320 still gives 65.
        const long character = std::lround(double(code - password_addend) / password_multiplier);
        if (character < 1 || character > 255) {
            decoded.password += QChar(unreadable_password_character);
            decoded.damaged = true;
            break;
        }
        decoded.password += QChar(static_cast<char16_t>(character));
    }
    return decoded;
}

Text decode_password(const PasswordCodes& codes)
{
    return decode_password_codes(codes).password;
}

void store_password(const Text& password)
{
    if (decode_password(settings_store().values().password_codes) == password)
        return;
    settings_store().set_password_codes(encode_password(password));
}

Text stored_password(int codes_read)
{
    return decode_password_codes(settings_store().values().password_codes, codes_read).password;
}

} // namespace sq
