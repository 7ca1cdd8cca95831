#pragma once
// What spans the program's windows and is not saved: the signed-in student's name. The run
// in progress is its window's own (RunRecord).

#include "core/run_record.h"
#include "core/value_types.h"

namespace sq {

inline constexpr int voice_count = 39;

struct ProgramState {
    Text student_name;
};

} // namespace sq
