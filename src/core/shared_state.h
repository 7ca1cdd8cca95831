#pragma once
// The values that span the windows (the signed-in student's name), with program lifetime.
// The settings live in settings_store(); the run in progress in its window's RunRecord.

#include "core/program_state.h"

namespace sq {

extern ProgramState program_state;

} // namespace sq
