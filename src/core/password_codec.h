#pragma once
// The password is kept in the settings file as twelve numbers, one a character, so that it
// cannot be read off the file at a glance. 0 marks an empty position.

#include "core/settings.h"

namespace sq {

// Every character code 0..255 gives at least 1, and 255 still fits 16 bits.
inline constexpr int password_multiplier = 97;
inline constexpr int password_addend = 1013;
static_assert(0 * password_multiplier + password_addend >= 1);
static_assert(255 * password_multiplier + password_addend <= 32767);

using PasswordCodes = std::array<Integer, password_length>;

// Stands in the file for a code that could not be read: it decodes to no character.
inline constexpr Integer unreadable_password_code = -1;

// Stands in a password for a code that was damaged. No one can type it, so a damaged
// password keeps the protected options closed instead of opening them.
inline constexpr char16_t unreadable_password_character = u'\uFFFD';

struct DecodedPassword {
    Text password;
    bool damaged = false; // a code stood for no character, or the codes ended too early
};

// At most the first 12 characters are coded; characters beyond Latin-1 become "?", and the
// unreadable character a code that stands for none, so that it reads back as damaged.
PasswordCodes encode_password(const Text& password);
// Stops at the first 0. A code that does not stand for a character 1..255 ends the password
// with the unreadable character; so does the end of the codes that were read (codes_read,
// when the settings file stopped among them) after a character.
DecodedPassword decode_password_codes(const PasswordCodes& codes, int codes_read = password_length);
Text decode_password(const PasswordCodes& codes);

// The same on the settings store: the password its codes hold (read as far as the file had
// them), and a password put into it. A password that is still the one decoded keeps its codes
// exactly as they were read, damaged ones included.
Text stored_password(int codes_read = password_length);
void store_password(const Text& password);

} // namespace sq
