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
            message.finished = xml.attributes().value(QLatin1String("type")).isEmpty();
            message.translation = xml.readElementText();
            message.finished = message.finished && !message.translation.isEmpty();
            result.messages << message;
        }
    }
    result.read = !xml.hasError() && !result.messages.isEmpty();
    return result;
}

QString pseudo_translated(const QString& source)
{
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

bool write_pseudo_translation(const TranslationTemplate& source, const QString& language,
                              const QString& path)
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
        xml.writeTextElement(QStringLiteral("translation"), pseudo_translated(message.source));
        xml.writeEndElement();
    }
    if (context_open)
        xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    return file.flush() && !xml.hasError();
}

QString make_pseudo_translation(const QString& template_path, const QString& lrelease,
                                const QString& folder, const QString& language, QString* why)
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
    if (!write_pseudo_translation(ts, language, base + QStringLiteral(".ts"))) {
        *why = QStringLiteral("the pseudo-translation could not be written");
        return {};
    }
    QProcess release;
    release.start(lrelease,
                  {QStringLiteral("-silent"), base + QStringLiteral(".ts"), QStringLiteral("-qm"),
                   base + QStringLiteral(".qm")});
    if (!release.waitForFinished(60000) || release.exitStatus() != QProcess::NormalExit
        || release.exitCode() != 0 || !QFile::exists(base + QStringLiteral(".qm"))) {
        *why = QStringLiteral("lrelease failed: ")
            + QString::fromLocal8Bit(release.readAllStandardError());
        return {};
    }
    return base + QStringLiteral(".qm");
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
    for (const QWidget* widget : window.findChildren<QWidget*>())
        texts << widget->toolTip();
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
    for (const QString& text : texts)
        if (has_letter(text) && !text.contains(QLatin1Char('[')) && !allowed.contains(text))
            left << text;
    return left;
}

} // namespace sq::test
