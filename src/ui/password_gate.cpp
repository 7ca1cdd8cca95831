/*
 * Creates the shared gate on first use and returns it by reference.
 */
#include "ui/password_gate.h"

namespace sq {

PasswordGate& password_gate()
{
    static PasswordGate gate;
    return gate;
}

} // namespace sq
