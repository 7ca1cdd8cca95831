#pragma once
// The access keys ("&" in a caption) a window or a menu offers, and those offered twice: a
// key pressed with Alt, or in an open menu, must lead to one control only.

#include <QList>
#include <QString>
#include <QStringList>

class QAction;
class QWidget;

namespace sq::test {

// The key of a caption, lower case: "&Beenden" -> "b", "Fish && &Chips" -> "c"; empty when
// it has none.
QString access_key(const QString& caption);

// Each key used by more than one of the visible items, with their captions:
// "b: &Beenden | &Bearbeiten".
QStringList repeated_access_keys(const QList<QAction*>& menu_items);
// The same for a window's visible buttons, group boxes and labels with a buddy, and the
// items of its menu bar.
QStringList repeated_access_keys(const QWidget& window);

} // namespace sq::test
