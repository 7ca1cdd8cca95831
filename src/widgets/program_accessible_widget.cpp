/*
 * Answers a screen reader for one marked widget, laying the program's marks over what
 * QAccessibleWidget reports. Child controls and painted items share one run of indexes, with the
 * painted items first or last as their order says; childCount, child and indexOfChild must agree
 * on that numbering. Interfaces for painted items are made when first asked for and kept by id
 * until the destructor. A press is queued, then runs the control's press action or sends it a
 * mouse click.
 */
#include "widgets/program_accessible_widget.h"

#include "widgets/painted_item_accessible.h"
#include "widgets/painted_items.h"
#include "widgets/program_accessibility.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

namespace sq {

ProgramAccessibleWidget::ProgramAccessibleWidget(QWidget* widget, QAccessible::Role role)
    : QAccessibleWidget(widget, role)
    , standard_role_(role)
{
}

ProgramAccessibleWidget::~ProgramAccessibleWidget()
{
    // Painted items have no QObject whose end would make Qt drop their interfaces, so they are
    // deleted here by id.
    for (const QAccessible::Id id : std::as_const(painted_ids_))
        QAccessible::deleteAccessibleInterface(id);
}

QAccessible::Role ProgramAccessibleWidget::role() const
{
    return accessible_role_of(widget()).value_or(standard_role_);
}

QAccessible::State ProgramAccessibleWidget::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    // Only a parent of this class leaves a hidden control out of its children; the flag tells a
    // reader that reaches the control another way.
    if (is_hidden_from_screen_reader(widget()))
        state.invisible = true;
    if (const std::optional<bool> checked = accessible_checked(widget())) {
        state.checkable = true;
        state.checked = *checked;
    }
    return state;
}

QString ProgramAccessibleWidget::text(QAccessible::Text t) const
{
    // A label without a name gives its text, with line breaks and runs of spaces folded into
    // single spaces. The description test calls this method again for the name, and that call goes
    // no deeper.
    QString text = QAccessibleWidget::text(t);
    if (t == QAccessible::Name && text.isEmpty())
        if (const auto* label = qobject_cast<const QLabel*>(widget()))
            text = label->text().simplified();
    // Qt reads a tip as the description: one that only repeats the name is not said twice.
    if (t == QAccessible::Description && text == ProgramAccessibleWidget::text(QAccessible::Name))
        return {};
    return text;
}

// Children ------------------------------------------------------------------------------------

QList<QWidget*> ProgramAccessibleWidget::child_controls() const
{
    // The child controls Qt would list, but for those left out.
    QList<QWidget*> controls;
    for (QObject* child : widget()->children()) {
        if (!child->isWidgetType())
            continue;
        auto* control = static_cast<QWidget*>(child);
        // A child that is a window, such as a dialog, is not part of this control's contents.
        if (control->isWindow() || control->inherits("QFocusFrame") || control->inherits("QMenu")
            || control->objectName() == QLatin1String("qt_rubberband")
            || is_hidden_from_screen_reader(control))
            continue;
        controls.append(control);
    }
    return controls;
}

int ProgramAccessibleWidget::painted_count() const
{
    const PaintedItems* items = PaintedItems::of(widget());
    return items ? static_cast<int>(items->items().size()) : 0;
}

QAccessibleInterface* ProgramAccessibleWidget::painted_child(int index) const
{
    if (index < 0 || index >= painted_count())
        return nullptr;
    // An id stands for a position, not for a certain item: asking for index 2 first makes 0, 1 and
    // 2. The list does not shrink when items go; the range test above keeps the surplus from being
    // handed out, and it serves again when items return.
    while (painted_ids_.size() <= index)
        painted_ids_.append(QAccessible::registerAccessibleInterface(
            new PaintedItemAccessible(widget(), static_cast<int>(painted_ids_.size()))));
    return QAccessible::accessibleInterface(painted_ids_.at(index));
}

int ProgramAccessibleWidget::childCount() const
{
    return static_cast<int>(child_controls().size()) + painted_count();
}

QAccessibleInterface* ProgramAccessibleWidget::child(int index) const
{
    // With three controls and two painted items, index 4 is the last control when the painted
    // items come first, and the second painted item when they come last.
    const QList<QWidget*> controls = child_controls();
    const int painted = painted_count();
    if (index < 0 || index >= controls.size() + painted)
        return nullptr;
    if (painted_first()) {
        if (index < painted)
            return painted_child(index);
        return QAccessible::queryAccessibleInterface(controls.at(index - painted));
    }
    if (index < controls.size())
        return QAccessible::queryAccessibleInterface(controls.at(index));
    return painted_child(index - static_cast<int>(controls.size()));
}

int ProgramAccessibleWidget::indexOfChild(const QAccessibleInterface* child) const
{
    if (!child)
        return -1;
    const QList<QWidget*> controls = child_controls();
    const int painted = painted_count();
    // Painted items return a null object, so a child with one is looked up among the controls. A
    // miss stays -1: shifted by two painted items it would pass for index 1.
    if (QObject* object = child->object()) {
        const int control = static_cast<int>(controls.indexOf(qobject_cast<QWidget*>(object)));
        return control < 0 || !painted_first() ? control : control + painted;
    }
    // Both bounds are needed: there may be fewer ids than items, when some were never asked for,
    // or more, when items have gone.
    for (int i = 0; i < painted_ids_.size() && i < painted; ++i)
        if (QAccessible::accessibleInterface(painted_ids_.at(i)) == child)
            return painted_first() ? i : static_cast<int>(controls.size()) + i;
    return -1;
}

bool ProgramAccessibleWidget::painted_first() const
{
    const PaintedItems* items = PaintedItems::of(widget());
    return items && items->order() == PaintedItems::Order::before_controls;
}

QAccessibleInterface* ProgramAccessibleWidget::childAt(int x, int y) const
{
    // Controls stand over what the surface paints; the last made is the one on top.
    const QList<QWidget*> controls = child_controls();
    for (auto it = controls.crbegin(); it != controls.crend(); ++it) {
        QAccessibleInterface* control = QAccessible::queryAccessibleInterface(*it);
        if (control && !control->state().invisible && control->rect().contains(x, y))
            return control;
    }
    // Where painted items overlap, the first in the list is taken. The point and the rectangles
    // are in screen coordinates.
    for (int i = 0; i < painted_count(); ++i) {
        QAccessibleInterface* item = painted_child(i);
        if (item && !item->state().invisible && item->rect().contains(x, y))
            return item;
    }
    return nullptr;
}

// Pressing ------------------------------------------------------------------------------------

bool ProgramAccessibleWidget::is_button() const
{
    // The role comes from role(), so a label marked as a button counts, and a disabled control
    // offers no press.
    return role() == QAccessible::Button && widget()->isEnabled();
}

QStringList ProgramAccessibleWidget::actionNames() const
{
    QStringList names = QAccessibleWidget::actionNames();
    if (is_button())
        names.prepend(pressAction());
    return names;
}

void ProgramAccessibleWidget::doAction(const QString& action_name)
{
    // is_button is asked again because the control may have been disabled since its actions were
    // listed. Other actions go to Qt.
    if (action_name == pressAction() && is_button()) {
        press();
        return;
    }
    QAccessibleWidget::doAction(action_name);
}

void ProgramAccessibleWidget::press()
{
    // A click in the middle of the control, as the mouse gives it, so that the control does
    // just what a click does. It comes after the reader's request has been answered: a click
    // may open a window that waits for the user.
    QPointer<QWidget> control(widget());
    // The action is a copy held by the queued call, so replacing the control's press action
    // meanwhile does not disturb it.
    if (std::function<void()> action = press_action_of(control)) {
        QMetaObject::invokeMethod(
            control.data(),
            [control, action] {
                if (control && control->isVisible())
                    action();
            },
            Qt::QueuedConnection);
        return;
    }
    QMetaObject::invokeMethod(
        control.data(),
        [control] {
            // By the time the queued call runs, the control may have been hidden or disabled, so
            // its state is looked at again.
            if (!control || !control->isVisible() || !control->isEnabled())
                return;
            const QPointF middle = QRectF(control->rect()).center();
            const QPointF on_screen = control->mapToGlobal(middle);
            QMouseEvent down(QEvent::MouseButtonPress, middle, on_screen, Qt::LeftButton,
                             Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(control.data(), &down);
            // Handling the press may have deleted the control; the QPointer is then null and no
            // release is sent.
            if (!control)
                return;
            // The release names the left button as the one let go, while the buttons still held
            // are none.
            QMouseEvent up(QEvent::MouseButtonRelease, middle, on_screen, Qt::LeftButton,
                           Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(control.data(), &up);
        },
        Qt::QueuedConnection);
}

} // namespace sq
