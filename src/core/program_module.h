#pragma once
// A module of the program: a shared library beside its executable that the program loads on
// first use, for what needs large system libraries that the start should not wait for.

#include <QFunctionPointer>
#include <QString>

namespace sq {

// The entry function that the module file_name (such as "skyquill-sound.so") in the
// executable's folder exports; nullptr, with the reason in the log, when the module is missing
// or does not load. A loaded module stays loaded until the program ends.
QFunctionPointer program_module_entry(const QString& file_name, const char* entry_name);

} // namespace sq
