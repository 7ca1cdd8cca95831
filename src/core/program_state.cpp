#include "core/program_state.h"

#include <QDir>

namespace sq {

void ProgramState::reset_run_arrays(int question_count)
{
    const int size = qMax(0, question_count) + 1;
    question_texts = QStringList(size);
    answered_correctly = QVector<Flag>(size, flag_false);
    hint_given = QVector<Flag>(size, flag_false);
}

Text ProgramState::file_in_program_folder(const Text& file_name) const
{
    // Files are named by the program folder and the file name; on this platform the
    // separator is a slash.
    return QDir(app_path).filePath(file_name);
}

} // namespace sq
