#pragma once

#include <QByteArray>
#include <QString>

namespace sq {

enum class WriteResult { written, folder_not_writable, failed };

// Writes bytes to a new file beside path and puts it in place of the old file only when
// every byte has been written, so a failure leaves the previous file whole.
WriteResult write_file_atomically(const QString& path, const QByteArray& bytes);

} // namespace sq
