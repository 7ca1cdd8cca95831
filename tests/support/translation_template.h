#pragma once
// The translation template the build makes (translations/skyquill.ts) read back, and a
// pseudo-translation made from it, for the tests that check what goes through translation.

#include <QList>
#include <QString>

namespace sq::test {

struct TemplateMessage {
    QString context;     // "sq::MainMenu", "ActivityCatalogue"
    QString source;      // the English text, exactly as the program has it
    QString translation; // empty in the template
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

// Writes a .ts file for language whose every message is translated by pseudo_translated.
bool write_pseudo_translation(const TranslationTemplate& source, const QString& language,
                              const QString& path);

} // namespace sq::test
