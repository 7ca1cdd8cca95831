#include "core/program_module.h"

#include "core/core_log.h"

#include <QCoreApplication>
#include <QLibrary>

namespace sq {

QFunctionPointer program_module_entry(const QString& file_name, const char* entry_name)
{
    QLibrary module(QCoreApplication::applicationDirPath() + QLatin1Char('/') + file_name);
    if (!module.load()) {
        qCWarning(core_log) << "module not loaded:" << module.errorString();
        return nullptr;
    }
    // The module stays loaded when this handle goes (it is never unloaded): what it made
    // lives on in the program until the end.
    const QFunctionPointer entry = module.resolve(entry_name);
    if (!entry)
        qCWarning(core_log) << "module without its entry:" << module.errorString();
    return entry;
}

} // namespace sq
