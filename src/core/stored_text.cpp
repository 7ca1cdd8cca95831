#include "core/stored_text.h"

namespace sq {

bool is_storable_character(QChar c)
{
    return c.unicode() <= 0xFF && c != QLatin1Char('"') && c != QLatin1Char('\r')
           && c != QLatin1Char('\n');
}

Text storable_text(const Text& text)
{
    Text stored;
    stored.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (is_storable_character(c)) {
            stored += c;
        } else if (c.unicode() > 0xFF) {
            if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
                ++i; // one character, one replacement
            const Text plain = Text(c).normalized(QString::NormalizationForm_D);
            stored += (!plain.isEmpty() && plain[0].unicode() <= 0xFF && plain[0] != QLatin1Char('"')
                       && plain[0].isLetterOrNumber())
                          ? plain[0]
                          : QLatin1Char('?');
        }
    }
    return stored;
}

} // namespace sq
