#pragma once
// The data files hold texts between double quotes, one record a line, in 8-bit characters.
// A text is written, and taken when read, without what those files cannot hold, so that
// every file the program writes reads back as the same texts.

#include "core/value_types.h"

namespace sq {

// Without double quotes and line breaks; a character beyond Latin-1 becomes its plain
// letter when it has one ("Ł" has none and becomes "?", "Ő" becomes "O").
Text storable_text(const Text& text);

// True when the character can stand in a stored text as it is.
bool is_storable_character(QChar c);

} // namespace sq
