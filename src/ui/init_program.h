#pragma once

#include <QDate>
#include <QString>

namespace sq {

// Start-up of the core records, the steps that need no window: about-box lines, line
// breaks, the program folder, the settings file, the password, the voice lists, the
// worksheet choices and the operating system text. Returns 0 or the settings file's read
// error number, which the caller reports.
int init_program(const QString& program_folder, const QDate& today);

} // namespace sq
