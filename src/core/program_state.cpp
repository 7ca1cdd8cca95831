#include "core/program_state.h"

#include <QDir>

namespace sq {

Text ProgramState::file_in_program_folder(const Text& file_name) const
{
    // Files are named by the program folder and the file name; on this platform the
    // separator is a slash.
    return QDir(app_path).filePath(file_name);
}

} // namespace sq
