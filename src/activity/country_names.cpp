/*
 * Looks up the English name of a flag's country in a fixed table and returns it in the program's
 * current language, or an empty text for an index outside the table.
 */
#include "activity/country_names.h"

#include <QCoreApplication>

#include <array>

namespace sq {

Text country_name(int n)
{
    // The position is the flag number, so the entries must keep this order, which is not quite
    // alphabetical: Iceland is 22, after United Kingdom. The macro only marks a name for
    // translation and leaves the literal as it is.
    static constexpr std::array<const char*, country_count> names{
        QT_TRANSLATE_NOOP("CountryNames", "Australia"),
        QT_TRANSLATE_NOOP("CountryNames", "Austria"),
        QT_TRANSLATE_NOOP("CountryNames", "Brazil"),
        QT_TRANSLATE_NOOP("CountryNames", "Canada"),
        QT_TRANSLATE_NOOP("CountryNames", "Denmark"),
        QT_TRANSLATE_NOOP("CountryNames", "Finland"),
        QT_TRANSLATE_NOOP("CountryNames", "France"),
        QT_TRANSLATE_NOOP("CountryNames", "Germany"),
        QT_TRANSLATE_NOOP("CountryNames", "Ireland"),
        QT_TRANSLATE_NOOP("CountryNames", "Italy"),
        QT_TRANSLATE_NOOP("CountryNames", "Japan"),
        QT_TRANSLATE_NOOP("CountryNames", "Mexico"),
        QT_TRANSLATE_NOOP("CountryNames", "Netherlands"),
        QT_TRANSLATE_NOOP("CountryNames", "Norway"),
        QT_TRANSLATE_NOOP("CountryNames", "New Zealand"),
        QT_TRANSLATE_NOOP("CountryNames", "Portugal"),
        QT_TRANSLATE_NOOP("CountryNames", "Russia"),
        QT_TRANSLATE_NOOP("CountryNames", "Spain"),
        QT_TRANSLATE_NOOP("CountryNames", "Sweden"),
        QT_TRANSLATE_NOOP("CountryNames", "Switzerland"),
        QT_TRANSLATE_NOOP("CountryNames", "Turkey"),
        QT_TRANSLATE_NOOP("CountryNames", "United Kingdom"),
        QT_TRANSLATE_NOOP("CountryNames", "Iceland"),
        QT_TRANSLATE_NOOP("CountryNames", "U. S. A.")};
    if (n < 0 || n >= country_count)
        return {};
    // The context must match the one in the table, or no translation is found.
    return QCoreApplication::translate("CountryNames", names[n]);
}

} // namespace sq
