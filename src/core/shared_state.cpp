/*
 * Defines the one copy of each record the windows share.
 */
#include "core/shared_state.h"

namespace sq {

Settings settings;
ProgramState program_state;

} // namespace sq
