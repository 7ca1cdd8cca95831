#include "support/accessible_tree.h"

#include <QAccessibleInterface>
#include <QCoreApplication>
#include <QWidget>

namespace sq::test {

namespace {

Readable readable(const QAccessibleInterface* iface)
{
    return {iface->role(), iface->text(QAccessible::Name), iface->text(QAccessible::Description),
            iface->rect(), iface->state().checked != 0};
}

bool shown(const QAccessibleInterface* iface)
{
    return iface && iface->isValid() && !iface->state().invisible;
}

void walk(const QAccessibleInterface* parent, QList<Readable>& out, int depth)
{
    if (depth > 20)
        return;
    for (int i = 0; i < parent->childCount(); ++i) {
        const QAccessibleInterface* child = parent->child(i);
        if (!shown(child))
            continue;
        out.append(readable(child));
        walk(child, out, depth + 1);
    }
}

} // namespace

QAccessibleInterface* accessible(QWidget* widget)
{
    return QAccessible::queryAccessibleInterface(widget);
}

QString accessible_name(QWidget* widget)
{
    const QAccessibleInterface* iface = accessible(widget);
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
    for (int i = 0; i < parent->childCount(); ++i)
        if (const QAccessibleInterface* child = parent->child(i); shown(child))
            children.append(readable(child));
    return children;
}

QList<Readable> readable_tree(QWidget* window)
{
    QList<Readable> tree;
    if (const QAccessibleInterface* root = accessible(window))
        walk(root, tree, 0);
    return tree;
}

QStringList names_of_role(const QList<Readable>& readables, QAccessible::Role role)
{
    QStringList names;
    for (const Readable& r : readables)
        if (r.role == role)
            names << r.name;
    return names;
}

bool press(QWidget* widget)
{
    QAccessibleInterface* iface = accessible(widget);
    QAccessibleActionInterface* actions = iface ? iface->actionInterface() : nullptr;
    if (!actions || !actions->actionNames().contains(QAccessibleActionInterface::pressAction()))
        return false;
    actions->doAction(QAccessibleActionInterface::pressAction());
    // The click comes after the request, as it does for a reader on the bus.
    QCoreApplication::processEvents();
    return true;
}

} // namespace sq::test
