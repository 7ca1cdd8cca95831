#pragma once
// The two records that all windows share, with program lifetime.

#include "core/program_state.h"
#include "core/settings.h"

namespace sq {

extern Settings settings;
extern ProgramState program_state;

} // namespace sq
