/*
 * Replaces designed font names with Liberation families from one table, both as Qt substitutions
 * and by direct lookup in designed_font.
 */
#include "core/font_map.h"

#include <QHash>

namespace sq {

namespace {

// Keys must be lower case, since installed_family lowers a name before looking it up.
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
        // insertSubstitution appends to a list, so clearing it first puts this family in front and
        // lets the function run twice.
        QFont::removeSubstitutions(it.key());
        QFont::insertSubstitution(it.key(), it.value());
    }
}

QString installed_family(const QString& designed_name)
{
    // "Courier New" gives Liberation Mono; a name not in the table comes back as written.
    return family_table().value(designed_name.toLower(), designed_name);
}

QFont designed_font(const QString& designed_name, double points, bool bold, bool italic)
{
    QFont font(installed_family(designed_name));
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

} // namespace sq
