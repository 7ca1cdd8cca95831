/*
 * Reads a Qt Linguist .ts file into a list of messages and writes a new one whose translations are
 * marked versions of the source texts, which lrelease then compiles into a .qm file.
 * make_pseudo_translation runs that chain and stops at the first step that fails; languages_to_try
 * runs it with the long variant, beside the real translations of the source tree. The bracket that
 * marking puts into a text is what untranslated looks for in the texts gathered from windows and
 * menus.
 */
#include "support/translation_template.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QWidget>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace sq::test {

TranslationTemplate read_translation_template(const QString& path)
{
    TranslationTemplate result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return result;
    QXmlStreamReader xml(&file);
    QString context;
    TemplateMessage message;
    // Acts on start tags alone. context outlives the single message, since one name element serves
    // the messages after it; a message is stored when its translation element is read. Text
    // elements must hold plain text: a child element raises a reader error, which leaves read
    // false.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("TS")) {
            result.source_language =
                xml.attributes().value(QLatin1String("sourcelanguage")).toString();
            result.language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            message = TemplateMessage{context, {}, {}, false};
        } else if (name == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            // The attribute must be fetched first, because readElementText moves the reader on to
            // the end tag. An empty text counts as unfinished even without a type.
            message.finished = xml.attributes().value(QLatin1String("type")).isEmpty();
            message.translation = xml.readElementText();
            message.finished = message.finished && !message.translation.isEmpty();
            result.messages << message;
        }
    }
    // atEnd is also true after a parse error, so the loop's end proves nothing by itself. Messages
    // read before the error stay in the list.
    result.read = !xml.hasError() && !result.messages.isEmpty();
    return result;
}

QString pseudo_translated(const QString& source)
{
    // begin skips blanks and dashes but end steps back over blanks alone, so a closing dash stays
    // inside: "Save - " becomes "[Save -] ".
    qsizetype begin = 0;
    while (begin < source.size()
           && (source.at(begin) == QLatin1Char(' ') || source.at(begin) == QLatin1Char('-')))
        ++begin;
    qsizetype end = source.size();
    while (end > begin && source.at(end - 1) == QLatin1Char(' '))
        --end;
    if (begin == end)
        return source;
    return source.left(begin) + QLatin1Char('[') + source.mid(begin, end - begin) + QLatin1Char(']')
        + source.mid(end);
}

namespace {

// The accented twin of each letter of the English alphabet, upper case then lower case.
const QString accented_upper = QStringLiteral("ÅƁÇÐÉƑĜĤÎĴĶĻṀÑÖÞǪŔŠŢÜṼŴẊÝŽ");
// Both tables are indexed by the letter's distance from 'A' or 'a', so each needs 26 characters of
// one UTF-16 unit in alphabet order: 'c' is at 2 and gives "ç".
const QString accented_lower = QStringLiteral("åƀçðéƒĝĥîĵķļɱñöþǫŕšţüṽŵẋýž");

QString accented(const QString& words)
{
    QString result;
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QChar c = words.at(i);
        // The place of a number ("%1", "%L2") stays as it is.
        if (c == QLatin1Char('%') && i + 1 < words.size()) {
            result += c;
            // QString::arg would not find "%L2" with an accented L. The loop leaves i on the last
            // character copied, and the outer ++i goes on behind it.
            while (i + 1 < words.size()
                   && (words.at(i + 1).isDigit() || words.at(i + 1) == QLatin1Char('L')))
                result += words.at(++i);
            continue;
        }
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            result += accented_upper.at(c.unicode() - 'A');
        else if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            result += accented_lower.at(c.unicode() - 'a');
        else
            result += c;
    }
    return result;
}

bool has_words(const QString& text)
{
    // The places of numbers go first, or the L of "%L1" would count as a letter. "%1 / %2" thus
    // has no words, and long_pseudo_line leaves it alone.
    QString without_places = text;
    without_places.remove(QRegularExpression(QStringLiteral("%L?[0-9]+")));
    for (const QChar c : without_places)
        if (c.isLetter())
            return true;
    return false;
}

QString long_pseudo_line(const QString& line)
{
    if (!has_words(line))
        return line;
    qsizetype begin = 0;
    while (begin < line.size()
           && (line.at(begin) == QLatin1Char(' ') || line.at(begin) == QLatin1Char('-')))
        ++begin;
    // A carriage return stays outside the brackets, so a line of a "\r\n" text still ends in it
    // after the split at "\n".
    qsizetype end = line.size();
    while (end > begin
           && (line.at(end - 1) == QLatin1Char(' ') || line.at(end - 1) == QLatin1Char('\r')))
        --end;
    // The growth is 35 percent rounded up, less the three characters added anyway. Nine characters
    // give (315 + 99) / 100 = 4, less 3, so one tilde; a hundred give 35 - 3 = 32. Shorter words
    // would come to zero or below, hence the minimum of one.
    const QString words = line.mid(begin, end - begin);
    // The brackets and the blank before the tildes are part of the third.
    const qsizetype tildes = std::max<qsizetype>(1, (words.size() * 35 + 99) / 100 - 3);
    // The tildes come in words of four, as a long paragraph's extra words would, so that
    // they wrap with it.
    QString extra;
    // Blanks count towards the number: 12 gives five tildes, a blank, four tildes, a blank and one
    // tilde.
    for (qsizetype i = 0; i < tildes; ++i)
        extra += (i > 0 && i % 5 == 0) ? QLatin1Char(' ') : QLatin1Char('~');
    return line.left(begin) + QLatin1Char('[') + accented(words) + QLatin1Char(' ') + extra
        + QLatin1Char(']') + line.mid(end);
}

} // namespace

QString long_pseudo_translated(const QString& source)
{
    // The split keeps empty parts, so blank lines and a final line break come back from join where
    // they were.
    QStringList lines = source.split(QLatin1Char('\n'));
    for (QString& line : lines)
        line = long_pseudo_line(line);
    return lines.join(QLatin1Char('\n'));
}

bool release_translation(const QString& lrelease, const QString& ts_path, const QString& qm_path,
                         QString* why)
{
    QProcess release;
    release.start(lrelease, {QStringLiteral("-silent"), ts_path, QStringLiteral("-qm"), qm_path});
    // waitForFinished comes first: it is false if lrelease never started or ran past 60 seconds,
    // and the exit status and code mean something only after it. why must not be null.
    if (!release.waitForFinished(60000) || release.exitStatus() != QProcess::NormalExit
        || release.exitCode() != 0 || !QFile::exists(qm_path)) {
        *why = QStringLiteral("lrelease failed on ") + ts_path + QStringLiteral(": ")
            + QString::fromLocal8Bit(release.readAllStandardError());
        return false;
    }
    return true;
}

bool write_pseudo_translation(const TranslationTemplate& source, const QString& language,
                              const QString& path, PseudoTranslation translate)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QXmlStreamWriter xml(&file);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeDTD(QStringLiteral("<!DOCTYPE TS>"));
    xml.writeStartElement(QStringLiteral("TS"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("2.1"));
    xml.writeAttribute(QStringLiteral("language"), language);
    xml.writeAttribute(QStringLiteral("sourcelanguage"), source.source_language);
    QString context;
    bool context_open = false;
    for (const TemplateMessage& message : source.messages) {
        // Only neighbours are compared: a context that returns later in the list opens a second
        // element of the same name. context_open lets the first message open one even if its
        // context is empty.
        if (!context_open || message.context != context) {
            if (context_open)
                xml.writeEndElement();
            xml.writeStartElement(QStringLiteral("context"));
            xml.writeTextElement(QStringLiteral("name"), message.context);
            context = message.context;
            context_open = true;
        }
        xml.writeStartElement(QStringLiteral("message"));
        xml.writeTextElement(QStringLiteral("source"), message.source);
        xml.writeTextElement(QStringLiteral("translation"), translate(message.source));
        xml.writeEndElement();
    }
    if (context_open)
        xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    return file.flush() && !xml.hasError();
}

QString make_pseudo_translation(const QString& template_path, const QString& lrelease,
                                const QString& folder, const QString& language, QString* why,
                                PseudoTranslation translate)
{
    if (template_path.isEmpty() || lrelease.isEmpty()) {
        *why = QStringLiteral("the build found no lupdate or lrelease (package qt6-l10n-tools)");
        return {};
    }
    const TranslationTemplate ts = read_translation_template(template_path);
    if (!ts.read) {
        *why = QStringLiteral("no readable template at ") + template_path;
        return {};
    }
    const QString base = QDir(folder).filePath(QStringLiteral("skyquill_") + language);
    if (!write_pseudo_translation(ts, language, base + QStringLiteral(".ts"), translate)) {
        *why = QStringLiteral("the pseudo-translation could not be written");
        return {};
    }
    if (!release_translation(lrelease, base + QStringLiteral(".ts"), base + QStringLiteral(".qm"),
                             why))
        return {};
    return base + QStringLiteral(".qm");
}

QList<TriedLanguage> languages_to_try(const QString& template_path, const QString& lrelease,
                                      const QString& folder, QStringList* missing)
{
    QList<TriedLanguage> languages{{QStringLiteral("en"), QString()}};
    if (lrelease.isEmpty()) {
        *missing << QStringLiteral("the build found no lrelease (package qt6-l10n-tools)");
        return languages;
    }
    const QDir sources(QStringLiteral(SKYQUILL_SOURCE_DIR "/translations"));
    for (const char* language : {"de", "fr", "es"}) {
        const QString name = QString::fromLatin1(language);
        const QString ts = sources.filePath(QStringLiteral("skyquill_%1.ts").arg(name));
        if (!QFile::exists(ts)) {
            *missing << QStringLiteral("no translation file ") + ts;
            continue;
        }
        const QString qm = QDir(folder).filePath(QStringLiteral("skyquill_%1.qm").arg(name));
        QString why;
        if (release_translation(lrelease, ts, qm, &why))
            languages << TriedLanguage{name, qm};
        else
            *missing << why;
    }
    // The pseudo-translation goes by "eo" in its file name and language attribute, while its entry
    // in the list is called "pseudo".
    QString why;
    const QString pseudo = make_pseudo_translation(
        template_path, lrelease, folder, QStringLiteral("eo"), &why, long_pseudo_translated);
    if (pseudo.isEmpty())
        *missing << why;
    else
        languages << TriedLanguage{QStringLiteral("pseudo"), pseudo};
    return languages;
}

namespace {

bool has_letter(const QString& text)
{
    for (const QChar c : text)
        if (c.isLetter())
            return true;
    return false;
}

} // namespace

QStringList shown_texts(const QWidget& window)
{
    QStringList texts{window.windowTitle()};
    for (const QLabel* label : window.findChildren<QLabel*>())
        texts << label->text();
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
        texts << button->text();
    for (const QGroupBox* box : window.findChildren<QGroupBox*>())
        texts << box->title();
    for (const QLineEdit* edit : window.findChildren<QLineEdit*>())
        texts << edit->placeholderText();
    // findChildren goes down the whole tree, hidden widgets included, but leaves out the window
    // itself, so its own tip is not gathered.
    for (const QWidget* widget : window.findChildren<QWidget*>())
        texts << widget->toolTip();
    // A null QString equals an empty one, so this drops every empty text; repeated texts stay.
    texts.removeAll(QString());
    return texts;
}

QStringList menu_texts(const QList<QAction*>& actions)
{
    QStringList texts;
    for (const QAction* action : actions) {
        texts << action->text();
        if (action->menu())
            texts << menu_texts(action->menu()->actions());
    }
    texts.removeAll(QString());
    return texts;
}

QStringList untranslated(const QStringList& texts, const QStringList& allowed)
{
    QStringList left;
    // One opening bracket anywhere is enough to pass, as in "1 - [Report Card]"; allowed matches
    // whole texts only. Texts without a letter, such as "12:30", are never listed.
    for (const QString& text : texts)
        if (has_letter(text) && !text.contains(QLatin1Char('[')) && !allowed.contains(text))
            left << text;
    return left;
}

} // namespace sq::test
