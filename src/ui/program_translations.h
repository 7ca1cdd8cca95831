#pragma once
// The program's texts in the user's language. The program is written in English, which
// needs no file; for any other language the program's own translation
// (skyquill_<locale>.qm) is looked for in translations/ of the program folder, then of the
// installed data folder, and with it Qt's own (qtbase_<locale>.qm) for the standard dialogs.

#include <QLocale>
#include <QString>
#include <QStringList>

class QCoreApplication;

namespace sq {

// The .qm file names tried for a locale, most exact first: "skyquill_pt_BR.qm",
// "skyquill_pt.qm". Empty for English, which is the program's own language.
QStringList translation_file_names(const QString& base_name, const QLocale& locale);

// The folders where the program's translations are looked for, in order.
QStringList translation_folders(const QString& program_folder, const QString& executable_folder);

// Loads and installs the translations for locale on app (the translators are children of
// app); returns the paths of the files loaded.
QStringList install_translations(QCoreApplication& app, const QString& program_folder,
                                 const QLocale& locale);

} // namespace sq
