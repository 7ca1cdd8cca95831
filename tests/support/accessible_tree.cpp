#include "support/accessible_tree.h"

#include <QAccessibleInterface>
#include <QCoreApplication>
#include <QLabel>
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
    default:
        return false;
    }
}

// The controls on show that a reader would meet without a name: "Graphic Image1".
// A label that shows nothing at the moment (no words, no picture): a reader has nothing to say
// of it and passes over it.
bool shows_nothing(const QAccessibleInterface* iface)
{
    const auto* label = qobject_cast<const QLabel*>(iface->object());
    return label && label->text().trimmed().isEmpty() && label->pixmap().isNull();
}

void collect_unnamed(const QAccessibleInterface* parent, QStringList& found, int depth)
{
    if (depth > 20)
        return;
    for (int i = 0; i < parent->childCount(); ++i) {
        const QAccessibleInterface* child = parent->child(i);
        if (!shown(child))
            continue;
        if (is_read_aloud(child->role()) && child->text(QAccessible::Name).trimmed().isEmpty()
            && !shows_nothing(child)) {
            const QObject* object = child->object();
            found << QStringLiteral("%1 %2").arg(int(child->role())).arg(
                object ? object->objectName() + QLatin1Char(' ') + QString::fromLatin1(object->metaObject()->className())
                       : QStringLiteral("(painted)"));
        }
        collect_unnamed(child, found, depth + 1);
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

QStringList unnamed_controls(QWidget* window)
{
    QStringList found;
    if (const QAccessibleInterface* root = QAccessible::queryAccessibleInterface(window))
        collect_unnamed(root, found, 0);
    return found;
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
