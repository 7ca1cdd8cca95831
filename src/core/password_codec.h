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

// At most the first 12 characters are coded; characters beyond Latin-1 become "?".
PasswordCodes encode_password(const Text& password);
// Stops at the first 0; a code that does not stand for a character 0..255 ends the password.
Text decode_password(const PasswordCodes& codes);

// The same on the shared records.
void encode_password();
void decode_password();

} // namespace sq
