#pragma once
// The line break of the program's messages and files: CR LF, as the files have always had it.

#include <QString>

namespace sq {

inline const QString line_break = QStringLiteral("\r\n");
inline const QString double_line_break = QStringLiteral("\r\n\r\n");

} // namespace sq
