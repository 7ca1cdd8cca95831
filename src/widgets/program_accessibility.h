#pragma once
// How the program's controls present themselves to programs that read the screen aloud
// (Orca, over the desktop's accessibility bus), beyond what Qt gives a standard widget: a
// label that acts as a button says so and can be pressed, a picture that only decorates is
// left out, a choice shown by colour reports whether it is chosen, and a surface gives what
// it paints as children (PaintedItems).

#include <QAccessible>

#include <functional>
#include <optional>

class QWidget;

namespace sq {

// Makes the program's own accessible interfaces known to Qt; every helper below calls it, so
// no window needs to. Needs the application object.
void install_program_accessibility();

// The control reports role instead of the one Qt gives its kind (a clickable label is a
// button unless it is given another role).
void set_accessible_role(QWidget* control, QAccessible::Role role);
std::optional<QAccessible::Role> accessible_role_of(const QWidget* control);

// What a screen reader's press of the control does, where the mouse works it otherwise (a
// number of Riri Dove takes the piece whose turn it is, which the mouse drags there); the
// control reports itself a button. Without one a press is a click in its middle.
void set_press_action(QWidget* control, std::function<void()> action);
// The control's press action, if it has one.
std::function<void()> press_action_of(const QWidget* control);

// A picture that only decorates: a screen reader passes over it.
void hide_from_screen_reader(QWidget* decoration);
bool is_hidden_from_screen_reader(const QWidget* control);

// A choice that shows by its colours whether it is chosen reports it as checked.
void set_accessible_checked(QWidget* control, bool checked);
std::optional<bool> accessible_checked(const QWidget* control);

// Drops an interface Qt may have made for the control before it was marked, so that the next
// reading gets the program's.
void renew_accessible_interface(QWidget* control);

} // namespace sq
