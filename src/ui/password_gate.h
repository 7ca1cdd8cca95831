#pragma once
// The password that guards the protected menu items, held in capitals (empty: no password),
// and whether the check now open has been passed. The settings keep it only as codes
// (core/password_codec); start-up decodes them into the gate and saving codes it back.

#include "core/value_types.h"

namespace sq {

struct PasswordGate {
    Text password;
    Flag accepted = flag_false; // set as a check opens; still set afterwards when it passed
};

// The program's one gate, handed to the password windows.
PasswordGate& password_gate();

} // namespace sq
