#include "records/storable_text_validator.h"

namespace sq {

namespace {

constexpr char16_t last_latin1 = 0xFF;

bool storable(QChar c)
{
    return c != QLatin1Char('"') && c.category() != QChar::Other_Control
           && c != QChar::LineSeparator && c != QChar::ParagraphSeparator;
}

} // namespace

QString storable_text(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text)
        if (storable(c))
            out += c;
    return out;
}

QString storable_capitals(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const QString capital = QString(c).toUpper();
        const bool keeps_one_latin1 = capital.size() == 1 && capital.at(0).unicode() <= last_latin1;
        out += keeps_one_latin1 ? capital : QString(c);
    }
    return out;
}

StorableTextValidator::StorableTextValidator(bool capitals, QObject* parent)
    : QValidator(parent)
    , capitals_(capitals)
{
}

QValidator::State StorableTextValidator::validate(QString& input, int& position) const
{
    const QString before_cursor = input.left(position);
    QString cleaned = storable_text(input);
    if (capitals_)
        cleaned = storable_capitals(cleaned);
    if (cleaned != input) {
        // The cursor stays after what was typed, less what was dropped before it.
        position = static_cast<int>(storable_text(before_cursor).size());
        input = cleaned;
    }
    return Acceptable;
}

void StorableTextValidator::fixup(QString& input) const
{
    int position = static_cast<int>(input.size());
    validate(input, position);
}

} // namespace sq
