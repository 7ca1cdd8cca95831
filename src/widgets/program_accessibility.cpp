/*
 * Marks are kept as dynamic properties on the controls, and a factory given to Qt reads them to
 * decide which widgets get a ProgramAccessibleWidget. The setters write the property first and
 * then renew the control's interface, because the factory must already find the mark when it is
 * asked. The getters read the same properties back for the interface to report.
 */
#include "widgets/program_accessibility.h"

#include "widgets/painted_items.h"
#include "widgets/program_accessible_widget.h"

#include <QAccessibleStateChangeEvent>
#include <QCoreApplication>
#include <QVariant>
#include <QWidget>

namespace sq {

namespace {

constexpr char role_key[] = "sq_accessible_role";
constexpr char hidden_key[] = "sq_accessible_hidden";
constexpr char checked_key[] = "sq_accessible_checked";
constexpr char press_key[] = "sq_accessible_press";

// Holds a control's press action; a child of the control, so it goes with it.
class PressAction final : public QObject {
public:
    PressAction(QObject* control, std::function<void()> action)
        : QObject(control)
        , action_(std::move(action))
    {
    }
    std::function<void()> action_;
};

bool is_marked(const QWidget* widget)
{
    // Validity is tested, not the value, so a choice marked as unchecked counts as marked. The
    // press action needs no test, since set_press_action sets a role as well.
    return widget->property(role_key).isValid() || widget->property(hidden_key).isValid()
        || widget->property(checked_key).isValid() || PaintedItems::of(widget);
}

// The role Qt gives a widget of this kind, for those the program marks.
QAccessible::Role standard_role(const QWidget* widget)
{
    if (widget->isWindow())
        return widget->inherits("QDialog") ? QAccessible::Dialog : QAccessible::Window;
    // QLabel derives from QFrame, so it must be tested first or labels would be reported as
    // borders.
    if (widget->inherits("QLabel"))
        return QAccessible::StaticText;
    if (widget->inherits("QFrame"))
        return QAccessible::Border;
    return QAccessible::Client;
}

QAccessibleInterface* program_interface(const QString&, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    // Null for an unmarked widget lets Qt go on to the next factory.
    auto* widget = static_cast<QWidget*>(object);
    if (!is_marked(widget))
        return nullptr;
    return new ProgramAccessibleWidget(widget, standard_role(widget));
}

} // namespace

void install_program_accessibility()
{
    // Qt asks the factories installed last first, so this one comes before Qt's own, which
    // the application object installs.
    static bool installed = false;
    // Without an application object the flag stays unset, so a later call can still install the
    // factory.
    if (installed || !QCoreApplication::instance())
        return;
    installed = true;
    QAccessible::installFactory(program_interface);
}

void renew_accessible_interface(QWidget* control)
{
    install_program_accessibility();
    // The query makes an interface if there is none yet. One of the program's own is kept, as it
    // reads the marks afresh.
    QAccessibleInterface* existing = QAccessible::queryAccessibleInterface(control);
    if (existing && !dynamic_cast<ProgramAccessibleWidget*>(existing))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(existing));
}

void set_accessible_role(QWidget* control, QAccessible::Role role)
{
    control->setProperty(role_key, static_cast<int>(role));
    renew_accessible_interface(control);
}

void set_press_action(QWidget* control, std::function<void()> action)
{
    auto* holder = new PressAction(control, std::move(action));
    // A second call replaces the first action, so its holder is deleted here; on the first call
    // the pointer is null and nothing is deleted.
    delete static_cast<PressAction*>(control->property(press_key).value<QObject*>());
    control->setProperty(press_key, QVariant::fromValue<QObject*>(holder));
    set_accessible_role(control, QAccessible::Button);
}

std::function<void()> press_action_of(const QWidget* control)
{
    const auto* holder = static_cast<PressAction*>(control->property(press_key).value<QObject*>());
    return holder ? holder->action_ : std::function<void()>();
}

std::optional<QAccessible::Role> accessible_role_of(const QWidget* control)
{
    const QVariant role = control->property(role_key);
    if (!role.isValid())
        return std::nullopt;
    return static_cast<QAccessible::Role>(role.toInt());
}

void hide_from_screen_reader(QWidget* decoration)
{
    decoration->setProperty(hidden_key, true);
    renew_accessible_interface(decoration);
}

bool is_hidden_from_screen_reader(const QWidget* control)
{
    return control->property(hidden_key).toBool();
}

void set_accessible_checked(QWidget* control, bool checked)
{
    // On the first call this is empty, which equals neither true nor false, so even a first mark
    // of false is announced when accessibility is active. Setting the same value again sends
    // nothing.
    const std::optional<bool> before = accessible_checked(control);
    control->setProperty(checked_key, checked);
    if (!before)
        renew_accessible_interface(control);
    if (before == checked || !QAccessible::isActive())
        return;
    QAccessible::State change;
    // The event's state names the flag that changed, not its new value, so this is true for
    // unchecking too. The new value is read from the property, set above.
    change.checked = true;
    QAccessibleStateChangeEvent event(control, change);
    QAccessible::updateAccessibility(&event);
}

std::optional<bool> accessible_checked(const QWidget* control)
{
    const QVariant checked = control->property(checked_key);
    if (!checked.isValid())
        return std::nullopt;
    return checked.toBool();
}

} // namespace sq
