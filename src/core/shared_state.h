#pragma once
// The record of the run in progress, shared by the run's windows, with program lifetime.
// The settings live in settings_store().

#include "core/program_state.h"

namespace sq {

extern ProgramState program_state;

} // namespace sq
