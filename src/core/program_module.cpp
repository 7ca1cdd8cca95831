#include "core/program_module.h"

#include "core/core_log.h"

#include <QCoreApplication>
#include <QLibrary>
#include <vector>

namespace sq {

QFunctionPointer program_module_entry(const QString& file_name, const char* entry_name)
{
    // Never unloaded: what it made lives on in the program.
    static std::vector<QLibrary*> loaded;
    auto* module =
        new QLibrary(QCoreApplication::applicationDirPath() + QLatin1Char('/') + file_name);
    if (!module->load()) {
        qCWarning(core_log) << "module not loaded:" << module->errorString();
        delete module;
        return nullptr;
    }
    loaded.push_back(module);
    const QFunctionPointer entry = module->resolve(entry_name);
    if (!entry)
        qCWarning(core_log) << "module without its entry:" << module->errorString();
    return entry;
}

} // namespace sq
