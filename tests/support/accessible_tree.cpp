/*
 * Reads what a screen reader would meet by asking Qt for a widget's accessible interface and
 * copying the answers into plain Readable values. The single-widget queries go through
 * accessible() and turn a null interface into an empty, false or NoRole answer. The tree queries
 * share walk(), which passes over hidden objects and hands the others to a callback, either to
 * collect them or to look for missing names. press() is the one function here that acts on a
 * widget instead of reading it.
 */
#include "support/accessible_tree.h"

#include <QAccessibleInterface>
#include <QCoreApplication>
#include <QLabel>
#include <QWidget>

#include <functional>

namespace sq::test {

namespace {

Readable readable(const QAccessibleInterface* iface)
{
    // The values fill Readable by position, so their order must follow its fields: role, name,
    // description, rect, checked.
    return {iface->role(), iface->text(QAccessible::Name), iface->text(QAccessible::Description),
            iface->rect(), iface->state().checked != 0};
}

bool shown(const QAccessibleInterface* iface)
{
    // The order matters: null is ruled out first, then an interface whose object has gone, and
    // only then is the state asked for.
    return iface && iface->isValid() && !iface->state().invisible;
}

// Visits everything a reader meets under parent, depth first, in order.
void walk(const QAccessibleInterface* parent,
          const std::function<void(const QAccessibleInterface*)>& visit, int depth = 0)
{
    // Ends the recursion should a tree lead back into itself. The direct children are visited at
    // depth 0, so 21 levels are seen and deeper ones are left out silently.
    if (depth > 20)
        return;
    for (int i = 0; i < parent->childCount(); ++i) {
        const QAccessibleInterface* child = parent->child(i);
        // Skipping here also skips everything below the hidden child.
        if (!shown(child))
            continue;
        visit(child);
        walk(child, visit, depth + 1);
    }
}

// The roles of what a reader says something of: each must have a name.
bool is_read_aloud(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::StaticText:
    case QAccessible::EditableText:
    case QAccessible::Graphic:
    case QAccessible::ScrollBar:
    case QAccessible::Slider:
    case QAccessible::SpinBox:
    case QAccessible::ComboBox:
    case QAccessible::Heading:
    case QAccessible::AlertMessage:
        return true;
    // Other roles, such as those of windows and groupings, may go without a name and are not
    // reported.
    default:
        return false;
    }
}

// A label that shows nothing at the moment (no words, no picture): a reader has nothing to say
// of it and passes over it.
bool shows_nothing(const QAccessibleInterface* iface)
{
    // The cast gives null for an interface without an object as well as for other widgets, so both
    // count as showing something.
    const auto* label = qobject_cast<const QLabel*>(iface->object());
    return label && label->text().trimmed().isEmpty() && label->pixmap().isNull();
}

// The scroll bar of a scrolled text, a list or a table: a reader takes it as part of what it
// scrolls, by its role and direction alone.
bool scrolls_an_area(const QAccessibleInterface* iface)
{
    const QObject* bar = iface->object();
    if (!bar || !bar->inherits("QScrollBar"))
        return false;
    // The search goes up through all the ancestors because the bar may sit in a container inside
    // the area. A scroll bar that stands alone reaches the top and still needs a name.
    for (const QObject* up = bar->parent(); up; up = up->parent())
        if (up->inherits("QAbstractScrollArea"))
            return true;
    return false;
}

} // namespace

QAccessibleInterface* accessible(QWidget* widget)
{
    // Qt keeps the interface in its own cache, so callers must not delete it. It can be null,
    // which the callers here test for.
    return QAccessible::queryAccessibleInterface(widget);
}

QString accessible_name(QWidget* widget)
{
    const QAccessibleInterface* iface = accessible(widget);
    // An empty result can mean either no name or no interface.
    return iface ? iface->text(QAccessible::Name) : QString();
}

QString accessible_description(QWidget* widget)
{
    const QAccessibleInterface* iface = accessible(widget);
    return iface ? iface->text(QAccessible::Description) : QString();
}

QAccessible::Role accessible_role(QWidget* widget)
{
    const QAccessibleInterface* iface = accessible(widget);
    return iface ? iface->role() : QAccessible::NoRole;
}

bool is_read(QWidget* widget)
{
    return shown(accessible(widget));
}

bool is_checked(QWidget* widget)
{
    const QAccessibleInterface* iface = accessible(widget);
    return iface && iface->state().checked;
}

QList<Readable> readable_children(QWidget* widget)
{
    QList<Readable> children;
    const QAccessibleInterface* parent = accessible(widget);
    if (!parent)
        return children;
    // Goes one level down only, where readable_tree() goes on into the grandchildren.
    for (int i = 0; i < parent->childCount(); ++i)
        if (const QAccessibleInterface* child = parent->child(i); shown(child))
            children.append(readable(child));
    return children;
}

QList<Readable> readable_tree(QWidget* window)
{
    QList<Readable> tree;
    // The list starts with the window's children; the window itself is not in it.
    if (const QAccessibleInterface* root = accessible(window))
        walk(root, [&tree](const QAccessibleInterface* iface) { tree.append(readable(iface)); });
    return tree;
}

QStringList names_of_role(const QList<Readable>& readables, QAccessible::Role role)
{
    QStringList names;
    // Unnamed objects stay in as empty strings and repeated names are kept, so the length of the
    // list is the number of objects with that role.
    for (const Readable& r : readables)
        if (r.role == role)
            names << r.name;
    return names;
}

QStringList unnamed_controls(QWidget* window)
{
    QStringList found;
    const QAccessibleInterface* root = accessible(window);
    if (!root)
        return found;
    walk(root, [&found](const QAccessibleInterface* iface) {
        // A name made only of blanks counts as missing.
        if (!is_read_aloud(iface->role()) || !iface->text(QAccessible::Name).trimmed().isEmpty()
            || shows_nothing(iface) || scrolls_an_area(iface))
            return;
        const QObject* object = iface->object();
        // An unnamed QPushButton with the object name "ok" gives "43 ok QPushButton", 43 being the
        // number of the button role.
        found << QStringLiteral("%1 %2")
                     .arg(int(iface->role()))
                     .arg(object ? object->objectName() + QLatin1Char(' ')
                                  + QString::fromLatin1(object->metaObject()->className())
                                 : QStringLiteral("(painted)"));
    });
    return found;
}

bool press(QWidget* widget)
{
    QAccessibleInterface* iface = accessible(widget);
    QAccessibleActionInterface* actions = iface ? iface->actionInterface() : nullptr;
    // A control that offers other actions but no press, such as one that only toggles, gives false
    // and is left untouched.
    if (!actions || !actions->actionNames().contains(QAccessibleActionInterface::pressAction()))
        return false;
    actions->doAction(QAccessibleActionInterface::pressAction());
    // The click comes after the request, as it does for a reader on the bus.
    QCoreApplication::processEvents();
    return true;
}

} // namespace sq::test
