#include "core/stored_text.h"

#include <QTextBoundaryFinder>

#include <algorithm>
#include <iterator>

namespace sq {

namespace {

constexpr char32_t last_latin1 = 0xFF;

// Letters that Unicode does not decompose (a stroke or a bar is part of the letter, not a
// mark) with the plain letters they are written as.
struct PlainLetters {
    char32_t letter;
    const char* plain;
};

constexpr PlainLetters undecomposed_letters[] = {
    {0x0110, "D"}, {0x0111, "d"},  {0x0126, "H"}, {0x0127, "h"}, {0x0131, "i"},  {0x0138, "k"},
    {0x0141, "L"}, {0x0142, "l"},  {0x014A, "N"}, {0x014B, "n"}, {0x0152, "OE"}, {0x0153, "oe"},
    {0x0166, "T"}, {0x0167, "t"},  {0x0180, "b"}, {0x0181, "B"}, {0x0187, "C"},  {0x0188, "c"},
    {0x0189, "D"}, {0x018A, "D"},  {0x0191, "F"}, {0x0192, "f"}, {0x0193, "G"},  {0x0197, "I"},
    {0x0198, "K"}, {0x0199, "k"},  {0x019A, "l"}, {0x019D, "N"}, {0x019E, "n"},  {0x01A4, "P"},
    {0x01A5, "p"}, {0x01AB, "t"},  {0x01AC, "T"}, {0x01AD, "t"}, {0x01AE, "T"},  {0x01B2, "V"},
    {0x01B3, "Y"}, {0x01B4, "y"},  {0x01B5, "Z"}, {0x01B6, "z"}, {0x01E4, "G"},  {0x01E5, "g"},
    {0x0237, "j"}, {0x023A, "A"},  {0x023B, "C"}, {0x023C, "c"}, {0x023D, "L"},  {0x023E, "T"},
    {0x0243, "B"}, {0x0246, "E"},  {0x0247, "e"}, {0x0248, "J"}, {0x0249, "j"},  {0x024C, "R"},
    {0x024D, "r"}, {0x024E, "Y"},  {0x024F, "y"}, {0x0253, "b"}, {0x0256, "d"},  {0x0257, "d"},
    {0x0260, "g"}, {0x0268, "i"},  {0x026B, "l"}, {0x0272, "n"}, {0x0288, "t"},  {0x0289, "u"},
    {0x0290, "z"}, {0x1E9E, "SS"}, {0x2C60, "L"}, {0x2C61, "l"}, {0x2C62, "L"},  {0x2C63, "P"},
    {0x2C64, "R"}, {0x2C65, "a"},  {0x2C66, "t"}, {0x2C67, "H"}, {0x2C68, "h"},  {0x2C69, "K"},
    {0x2C6A, "k"}, {0x2C6B, "Z"},  {0x2C6C, "z"},
};
static_assert(std::is_sorted(std::begin(undecomposed_letters), std::end(undecomposed_letters),
                             [](const PlainLetters& a, const PlainLetters& b) {
                                 return a.letter < b.letter;
                             }));

bool is_mark(char32_t code)
{
    const QChar::Category category = QChar::category(code);
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining
        || category == QChar::Mark_Enclosing;
}

// A character beyond Latin-1 as the file can hold it: its plain letters, or "?".
Text plain_letters(char32_t code)
{
    const auto found =
        std::lower_bound(std::begin(undecomposed_letters), std::end(undecomposed_letters), code,
                         [](const PlainLetters& entry, char32_t c) { return entry.letter < c; });
    if (found != std::end(undecomposed_letters) && found->letter == code)
        return QString::fromLatin1(found->plain);
    // The compatibility decomposition parts a letter from its marks ("Ő" is "O" and a double
    // acute) and spells out ligatures and letter-like signs ("ﬁ", "™", full-width "Ａ").
    const Text decomposed = QString::fromUcs4(&code, 1).normalized(QString::NormalizationForm_KD);
    Text plain;
    for (const char32_t part : decomposed.toUcs4()) {
        if (is_mark(part))
            continue;
        if (part > last_latin1 || !is_storable_character(QChar(part)))
            return QStringLiteral("?");
        plain += QChar(part);
    }
    return plain.isEmpty() ? QStringLiteral("?") : plain;
}

// One character as a reader sees it (a grapheme cluster) as the file can hold it.
Text storable_character(const Text& cluster)
{
    const Text composed = cluster.normalized(QString::NormalizationForm_C);
    if (composed.size() == 1 && composed[0].unicode() <= last_latin1)
        return is_storable_character(composed[0]) ? Text(composed[0]) : Text();
    // The first code point carries the letter; what follows (marks, joined emoji, variation
    // selectors) belongs to it.
    const char32_t base = composed.toUcs4().value(0);
    if (base <= last_latin1)
        return is_storable_character(QChar(base)) ? Text(QChar(base)) : Text();
    const QChar::Category category = QChar::category(base);
    // A mark without a letter, an invisible joiner or direction sign, or a line break of
    // Unicode's own shows nothing.
    if (is_mark(base) || category == QChar::Other_Format || category == QChar::Separator_Line
        || category == QChar::Separator_Paragraph)
        return {};
    return plain_letters(base);
}

} // namespace

bool is_storable_character(QChar c)
{
    return c.unicode() <= last_latin1 && c != QLatin1Char('"')
        && c.category() != QChar::Other_Control;
}

Text storable_text(const Text& text)
{
    if (std::all_of(text.begin(), text.end(), is_storable_character))
        return text;
    Text stored;
    stored.reserve(text.size());
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    for (qsizetype end = clusters.toNextBoundary(); end > start; end = clusters.toNextBoundary()) {
        stored += storable_character(text.mid(start, end - start));
        start = end;
    }
    return stored;
}

bool is_utf8_text(const QByteArray& bytes)
{
    bool multibyte = false;
    const qsizetype size = bytes.size();
    for (qsizetype i = 0; i < size;) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        int length = 0;
        char32_t code = 0;
        char32_t least = 0;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            code = lead & 0x1F;
            least = 0x80;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            code = lead & 0x0F;
            least = 0x800;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            code = lead & 0x07;
            least = 0x10000;
        } else {
            return false; // a continuation byte without a lead, or no UTF-8 lead at all
        }
        if (i + length > size)
            return false;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and code points past Unicode are no UTF-8 an editor writes.
        if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        multibyte = true;
        i += length;
    }
    return multibyte;
}

Text decoded_file_text(const QByteArray& bytes, bool utf8)
{
    return utf8 ? QString::fromUtf8(bytes) : QString::fromLatin1(bytes);
}

QByteArray bytes_that_read_back(const QByteArray& latin1)
{
    return is_utf8_text(latin1) ? QString::fromLatin1(latin1).toUtf8() : latin1;
}

} // namespace sq
