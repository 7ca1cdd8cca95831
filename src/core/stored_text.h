#pragma once
// The data files hold texts between double quotes, one record a line, in 8-bit characters
// (Latin-1). A text is written, and taken when read, without what those files cannot hold, so
// that every file the program writes reads back as the same texts. This is the one rule for
// stored texts; the boxes where such texts are typed keep to it as well.

#include "core/value_types.h"

#include <QByteArray>

namespace sq {

// Without double quotes, line breaks and other control characters. Each character as a
// reader sees it (a letter with its marks, an emoji of several code points) is taken whole:
// a letter beyond Latin-1 becomes its plain letter ("Ő" -> "O", "Ł" -> "L", "ł" -> "l",
// "Œ" -> "OE"), a letter followed by a combining mark becomes the Latin-1 letter they make
// ("e" and U+0301 -> "é") or else the plain letter, and any other character beyond Latin-1
// (an emoji, a Greek or Chinese letter) becomes one "?".
Text storable_text(const Text& text);

// True when the character can stand in a stored text as it is.
bool is_storable_character(QChar c);

// True for bytes that are valid UTF-8 and hold at least one character of more than one
// byte: a file an editor wrote in UTF-8. Latin-1 text almost never is, as that takes a
// capital with an accent followed by a sign or a C1 control ("Ã©").
bool is_utf8_text(const QByteArray& bytes);

// The characters of bytes taken from a file: UTF-8 when the file is (is_utf8_text of the
// whole file), otherwise Latin-1.
Text decoded_file_text(const QByteArray& bytes, bool utf8);

// The bytes of a file of stored texts, given in Latin-1: those bytes, unless a reader would
// take them for UTF-8 (a name such as "Ã©"); then the same characters in UTF-8, so that the
// file reads back as it was written.
QByteArray bytes_that_read_back(const QByteArray& latin1);

} // namespace sq
