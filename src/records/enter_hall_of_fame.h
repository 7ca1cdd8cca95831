#pragma once
// The end of a run's way into a hall of fame: when its score earns a place, the tune plays,
// the student gives a name, the row is entered and the hall is shown.

#include "core/fame_row.h"

#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace sq {

// The two windows the entry shows; tests answer them.
struct FameEntryWindows {
    // Asks for the name and returns it (without blanks around it).
    std::function<QString(QWidget* parent)> ask_name;
    // Shows the hall of fame that program_state.hall_of_fame_type names.
    std::function<void(QWidget* parent)> show_hall;
};

// The real name entry and hall of fame windows.
FameEntryWindows fame_entry_windows();

// Enters score in table when it earns a place there, with the run's level tag; returns the
// place, or nothing when the score earns none (then nothing is shown or played).
std::optional<int> enter_hall_of_fame(int score, FameTable& table, QWidget* parent,
                                      const FameEntryWindows& windows = fame_entry_windows());

} // namespace sq
