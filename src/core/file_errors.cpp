#include "core/file_errors.h"

#include <QFileInfo>

namespace sq::file_error {

int open_error(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return file_not_found;
    if (!info.isFile())
        return path_access;
    return permission_denied;
}

int write_error(WriteResult result)
{
    switch (result) {
    case WriteResult::written:
        return none;
    case WriteResult::folder_not_writable:
        return permission_denied;
    case WriteResult::failed:
        break;
    }
    return path_access;
}

} // namespace sq::file_error
