#pragma once
// The worksheet window's choices, kept by its caller from one opening to the next and handed
// to the printing. A choice out of its range (the first opening's -1) opens as its default.

#include "core/value_types.h"

namespace sq {

struct WorksheetChoices {
    Integer level = -1;
    Integer activity = -1;
    Integer focus_number = -1;
    Integer question_count = -1;
    Integer sign_option = -1;

    bool operator==(const WorksheetChoices&) const = default;
};

// What the window closed with: the choices as they were left, and whether "&Print" closed it.
struct WorksheetResult {
    WorksheetChoices choices;
    bool print = false;
};

} // namespace sq
