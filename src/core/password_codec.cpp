#include "core/password_codec.h"

#include "core/shared_state.h"

#include <cmath>

namespace sq {

PasswordCodes encode_password(const Text& password)
{
    PasswordCodes codes{};
    const QByteArray latin = password.left(password_length).toLatin1();
    for (int i = 0; i < latin.size(); ++i) {
        const int code = static_cast<unsigned char>(latin[i]);
        codes[static_cast<size_t>(i)] =
            static_cast<Integer>(code * password_multiplier + password_addend);
    }
    return codes;
}

Text decode_password(const PasswordCodes& codes)
{
    Text password;
    for (const Integer code : codes) {
        if (code == 0)
            break;
        // A hand-edited code may stand for no character at all; it ends the password
        // instead of becoming garbage.
        const long character = std::lround(double(code - password_addend) / password_multiplier);
        if (character < 1 || character > 255)
            break;
        password += QChar(static_cast<char16_t>(character));
    }
    return password;
}

void encode_password()
{
    settings.password_codes = encode_password(program_state.password);
}

void decode_password()
{
    program_state.password = decode_password(settings.password_codes);
}

} // namespace sq
