#pragma once
// The program folder: the current directory at start-up, where the program's own files and
// the user's records are. Set once as the program starts (a test sets its own folder).

#include <QString>

namespace sq {

void set_program_folder(const QString& path);
const QString& program_folder();

// The full name of a file in the program folder.
QString file_in_program_folder(const QString& file_name);

} // namespace sq
