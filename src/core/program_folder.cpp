#include "core/program_folder.h"

#include <QDir>

namespace sq {

namespace {

QString& folder_path()
{
    static QString path;
    return path;
}

} // namespace

void set_program_folder(const QString& path)
{
    folder_path() = path;
}

const QString& program_folder()
{
    return folder_path();
}

QString file_in_program_folder(const QString& file_name)
{
    // Files are named by the program folder and the file name; on this platform the
    // separator is a slash.
    return QDir(folder_path()).filePath(file_name);
}

} // namespace sq
