#include "core/shared_state.h"

namespace sq {

ProgramState program_state;

} // namespace sq
