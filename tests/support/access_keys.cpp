/*
 * Finds access keys that several captions share. The two public overloads only choose which
 * captions count, from a menu's items or a window's widgets; both hand them to one helper, which
 * groups them by the key access_key reads.
 */
#include "support/access_keys.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QMenuBar>

namespace sq::test {

namespace {

// Keys arrive in lower case, so "&Save" and "&sort" meet under "s". The map keeps the report
// sorted by key.
QStringList repeated(const QStringList& captions)
{
    QMap<QString, QStringList> by_key;
    for (const QString& caption : captions) {
        const QString key = access_key(caption);
        if (!key.isEmpty())
            by_key[key] << caption;
    }
    QStringList found;
    for (auto it = by_key.cbegin(); it != by_key.cend(); ++it)
        if (it.value().size() > 1)
            found << it.key() + QStringLiteral(": ") + it.value().join(QStringLiteral(" | "));
    return found;
}

} // namespace

QString access_key(const QString& caption)
{
    // Stopping one short of the end means a trailing "&" gives no key. In "&&&Chips" the first two
    // are skipped as a pair and the third marks "c".
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption.at(i) != QLatin1Char('&'))
            continue;
        if (caption.at(i + 1) == QLatin1Char('&')) {
            ++i; // "&&" is a plain ampersand
            continue;
        }
        return caption.at(i + 1).toLower();
    }
    return QString();
}

QStringList repeated_access_keys(const QList<QAction*>& menu_items)
{
    QStringList captions;
    for (const QAction* item : menu_items)
        if (item->isVisible() && !item->isSeparator())
            captions << item->text();
    return repeated(captions);
}

QStringList repeated_access_keys(const QWidget& window)
{
    QStringList captions;
    // isVisibleTo ignores whether the window itself is on show, so only widgets hidden inside it
    // are left out.
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
        if (button->isVisibleTo(&window))
            captions << button->text();
    for (const QGroupBox* box : window.findChildren<QGroupBox*>())
        if (box->isVisibleTo(&window))
            captions << box->title();
    for (const QLabel* label : window.findChildren<QLabel*>())
        if (label->isVisibleTo(&window) && label->buddy())
            captions << label->text();
    // Only the bar's top items are read; keys inside a menu work separately, once it is open.
    for (const QMenuBar* bar : window.findChildren<QMenuBar*>())
        for (const QAction* item : bar->actions())
            if (item->isVisible() && !item->isSeparator())
                captions << item->text();
    return repeated(captions);
}

} // namespace sq::test
