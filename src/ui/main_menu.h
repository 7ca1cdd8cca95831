#pragma once
// The main window's menu bar: every item under its program name, so that the windows that
// open from it can be connected by name.

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

class QAction;
class QMenu;
class QMenuBar;

namespace sq {

class MainMenu final : public QObject {
    Q_OBJECT
public:
    // Builds the whole tree on bar. Every item starts enabled; the owner disables what has
    // nothing to open yet.
    explicit MainMenu(QMenuBar* bar, QObject* parent = nullptr);

    // The item by its program name ("mainmnu_options_setup", "mainmnu_options_graphics_set(1)");
    // a submenu is found by its own name too. Null for an unknown name.
    QAction* item(const QString& name) const;
    QAction* item(const char* name) const { return item(QString::fromLatin1(name)); }
    QMenu* submenu(const QString& name) const;
    // Every item's name, in menu order.
    const QStringList& item_names() const { return names_; }

private:
    QMenu* add_menu(QMenuBar* bar, const QString& name, const QString& caption);
    QMenu* add_menu(QMenu* parent, const QString& name, const QString& caption);
    QAction* add_item(QMenu* menu, const QString& name, const QString& caption,
                      bool checkable = false);
    void remember(const QString& name, QAction* action);

    QHash<QString, QAction*> items_;
    QHash<QString, QMenu*> menus_;
    QStringList names_;
};

} // namespace sq
