/*
 * Fonts reach their installed family here in two ways from one table: Qt's substitution list
 * serves fonts made by their designed name, and designed_font asks for the installed family
 * itself.
 */
#include "core/font_map.h"

#include <QHash>

namespace sq {

namespace {

const QHash<QString, QString>& family_table()
{
    // Liberation fonts are metric-compatible with the designed fonts, so text keeps the
    // width the layouts were made for.
    static const QHash<QString, QString> table{
        {QStringLiteral("arial"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("ms sans serif"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("courier"), QStringLiteral("Liberation Mono")},
        {QStringLiteral("courier new"), QStringLiteral("Liberation Mono")},
        {QStringLiteral("times new roman"), QStringLiteral("Liberation Serif")},
    };
    return table;
}

} // namespace

void install_font_substitutions()
{
    const auto& table = family_table();
    for (auto it = table.begin(); it != table.end(); ++it) {
        // insertSubstitution adds at the end of a family's list, so substitutes already there
        // would be tried before this one.
        QFont::removeSubstitutions(it.key());
        QFont::insertSubstitution(it.key(), it.value());
    }
}

QString installed_family(const QString& designed_name)
{
    // The keys are lower case, so "MS Sans Serif" is looked up as "ms sans serif"; a name without
    // an entry comes back as given, capitals included.
    return family_table().value(designed_name.toLower(), designed_name);
}

FontFace font_face(bool bold, bool italic)
{
    if (bold)
        return italic ? FontFace::bold_italic : FontFace::bold;
    return italic ? FontFace::italic : FontFace::regular;
}

QFont designed_font(const QString& designed_name, double points, FontFace face)
{
    QFont font(installed_family(designed_name));
    font.setPointSizeF(points);
    font.setBold(face == FontFace::bold || face == FontFace::bold_italic);
    font.setItalic(face == FontFace::italic || face == FontFace::bold_italic);
    return font;
}

} // namespace sq
