#pragma once
// The end of a run's way into a hall of fame: when its score earns a place, the tune plays,
// the student gives a name, the row is entered and the hall is shown.

#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace sq {

struct RunResult;

// The two windows the entry shows; tests answer them.
struct FameEntryWindows {
    // Asks student_name for the name to enter and returns it (without blanks around it).
    std::function<QString(QWidget* parent, const QString& student_name)> ask_name;
    // Shows the hall of fame of hall_of_fame_type.
    std::function<void(QWidget* parent, int hall_of_fame_type)> show_hall;
};

// The real name entry and hall of fame windows.
FameEntryWindows fame_entry_windows();

// Enters the run's time left in the hall of its kind when it earns a place there, with the
// run's level tag, and saves the settings; returns the place, or nothing when the score earns
// none (then nothing is shown or played).
std::optional<int> enter_hall_of_fame(const RunResult& run, QWidget* parent,
                                      const FameEntryWindows& windows = fame_entry_windows());

} // namespace sq
