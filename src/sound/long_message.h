#pragma once
// The long explanations shown in the message window.

#include "core/value_types.h"

#include <QString>

class QWidget;

namespace sq {

// The kind of long message that explains the user's wave files.
inline constexpr Integer wave_file_usage_message = 6;

// The text of a kind of long message: paragraphs joined by a double line break. Empty for a
// kind that has no text.
QString long_message_text(Integer kind);

// Opens the message window of kind modally over parent.
void show_long_message(Integer kind, QWidget* parent = nullptr);

} // namespace sq
