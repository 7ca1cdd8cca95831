#include "ui/program_translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QTranslator>

namespace sq {

namespace {

// The installed program is <prefix>/libexec/skyquill/skyquill; its data folder is
// <prefix>/share/skyquill (see cmake/install.cmake).
constexpr char installed_translations[] = "../../share/skyquill/translations";

bool is_program_language(const QLocale& locale)
{
    return locale.language() == QLocale::English || locale.language() == QLocale::C;
}

// Installs the first file of names found in folders; only a few exists() checks, so the
// start does not wait for it.
QString install_first_found(QCoreApplication& app, const QStringList& folders,
                            const QStringList& names)
{
    for (const QString& folder : folders) {
        for (const QString& name : names) {
            const QString path = folder + QLatin1Char('/') + name;
            if (!QFile::exists(path))
                continue;
            auto* translator = new QTranslator(&app);
            if (translator->load(path) && QCoreApplication::installTranslator(translator))
                return path;
            delete translator;
        }
    }
    return QString();
}

} // namespace

QStringList translation_file_names(const QString& base_name, const QLocale& locale)
{
    if (is_program_language(locale))
        return {};
    const QString name = locale.name(); // "pt_BR"
    const QString language = name.section(QLatin1Char('_'), 0, 0);
    QStringList names{base_name + QLatin1Char('_') + name + QStringLiteral(".qm")};
    if (language != name)
        names << base_name + QLatin1Char('_') + language + QStringLiteral(".qm");
    return names;
}

QStringList translation_folders(const QString& program_folder, const QString& executable_folder)
{
    return {program_folder + QStringLiteral("/translations"),
            QDir::cleanPath(executable_folder + QLatin1Char('/')
                            + QLatin1String(installed_translations))};
}

QStringList install_translations(QCoreApplication& app, const QString& program_folder,
                                 const QLocale& locale)
{
    QStringList loaded;
    const QStringList own_names = translation_file_names(QStringLiteral("skyquill"), locale);
    if (own_names.isEmpty())
        return loaded;
    const QString own = install_first_found(
        app, translation_folders(program_folder, QCoreApplication::applicationDirPath()),
        own_names);
    // Without the program's own translation Qt's would only turn the dialogs' buttons into
    // another language than the rest of the window.
    if (own.isEmpty())
        return loaded;
    loaded << own;
    const QString qt =
        install_first_found(app, {QLibraryInfo::path(QLibraryInfo::TranslationsPath)},
                            translation_file_names(QStringLiteral("qtbase"), locale));
    if (!qt.isEmpty())
        loaded << qt;
    return loaded;
}

} // namespace sq
