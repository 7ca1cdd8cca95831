#pragma once
// The translation template the build makes (translations/skyquill.ts) read back, and a
// pseudo-translation made from it, for the tests that check what goes through translation.

#include <QList>
#include <QString>
#include <QStringList>

// The build gives the translation tests the template's path and lrelease's (tests/CMakeLists.txt);
// empty where it found no lupdate, and the tests then fail saying so.
#ifndef SKYQUILL_TRANSLATION_TEMPLATE
#define SKYQUILL_TRANSLATION_TEMPLATE ""
#endif
#ifndef SKYQUILL_LRELEASE
#define SKYQUILL_LRELEASE ""
#endif

class QAction;
class QWidget;

namespace sq::test {

struct TemplateMessage {
    QString context;       // "sq::MainMenu", "ActivityCatalogue"
    QString source;        // the English text, exactly as the program has it
    QString translation;   // empty in the template
    bool finished = false; // translated and not marked unfinished (or vanished, obsolete)
};

struct TranslationTemplate {
    QString source_language; // "en"
    QString language;        // the target language; none in the template
    QList<TemplateMessage> messages;
    bool read = false; // false when the file is missing or not a translation file
};

TranslationTemplate read_translation_template(const QString& path);

// The pseudo-translation of a text: its words in brackets, the blanks and dashes around them
// kept where they are, so that texts pieced together keep their shape: " - Report Card " ->
// " - [Report Card] ".
QString pseudo_translated(const QString& source);

// A pseudo-translation longer than any real one, to find what a longer language cuts off:
// each line's words in brackets with their letters accented and about a third more of
// tildes, the blanks and dashes around them, the places of numbers (%1) and the line breaks
// kept: "Set Flash" -> "[Šéţ Ƒļåšĥ ~]".
QString long_pseudo_translated(const QString& source);

using PseudoTranslation = QString (*)(const QString&);

// Writes a .ts file for language whose every message is translated by translate.
bool write_pseudo_translation(const TranslationTemplate& source, const QString& language,
                              const QString& path, PseudoTranslation translate = pseudo_translated);

// Makes the pseudo-translation of the template into a .qm file for language in folder with
// lrelease; returns its path, or an empty text with the reason in why.
QString make_pseudo_translation(const QString& template_path, const QString& lrelease,
                                const QString& folder, const QString& language, QString* why,
                                PseudoTranslation translate = pseudo_translated);

// Makes the .qm file qm_path of the translation file ts_path with lrelease; false with the
// reason in why when it could not.
bool release_translation(const QString& lrelease, const QString& ts_path, const QString& qm_path,
                         QString* why);

// A language the program is tried in: its name ("de", "pseudo") and its .qm file (none for
// English).
struct TriedLanguage {
    QString name;
    QString qm_path;
};

// English, the languages of translations/ in the source tree (made into .qm files in folder
// with lrelease) and the long pseudo-translation of the template; what could not be made
// is told in missing, one line each (German, French and Spanish must be there).
QList<TriedLanguage> languages_to_try(const QString& template_path, const QString& lrelease,
                                      const QString& folder, QStringList* missing);

// Every text a window shows on its controls (title, labels, buttons, frames, placeholders,
// tips), and every text of a menu tree.
QStringList shown_texts(const QWidget& window);
QStringList menu_texts(const QList<QAction*>& actions);

// The texts with words that are not in brackets, that is left out of the pseudo-translation,
// except those allowed (names, numbers).
QStringList untranslated(const QStringList& texts, const QStringList& allowed);

} // namespace sq::test
