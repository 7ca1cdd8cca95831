#include "support/translation_template.h"

#include <QFile>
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
            result.source_language = xml.attributes().value(QLatin1String("sourcelanguage")).toString();
            result.language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            message = TemplateMessage{context, {}, {}};
        } else if (name == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            message.translation = xml.readElementText();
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
    return source.left(begin) + QLatin1Char('[') + source.mid(begin, end - begin)
           + QLatin1Char(']') + source.mid(end);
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

} // namespace sq::test
