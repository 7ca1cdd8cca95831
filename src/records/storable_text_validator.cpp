/*
 * Corrects text instead of refusing it: validate() rewrites the input in place and answers
 * Acceptable whatever it was given, and fixup() runs the same cleaning.
 */
#include "records/storable_text_validator.h"

#include "core/stored_text.h"

namespace sq {

namespace {

constexpr char16_t last_latin1 = 0xFF;

} // namespace

QString storable_capitals(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        // "é" becomes "É" (0xC9), but "ÿ" stays, as its capital is 0x178. One character always
        // gives one, so capitals never move the cursor.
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
    QString cleaned = storable_text(input);
    if (capitals_)
        cleaned = storable_capitals(cleaned);
    // For a"b with the cursor at 2, the left part cleans to a, so the cursor goes to 1.
    if (cleaned != input) {
        // The cursor stays after what was typed, as that part is kept.
        position = static_cast<int>(storable_text(input.left(position)).size());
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
