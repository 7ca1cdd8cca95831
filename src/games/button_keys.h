#pragma once
// Enter on a picture button: the games' buttons are tool buttons, which Qt presses with Space
// only, and a dialog would give Enter to its default button instead.

class QKeyEvent;
class QWidget;

namespace sq {

// Presses the tool button of window that has the keyboard when event is Enter (once for a
// key held down); true when the key was taken.
bool enter_presses_focused_button(const QWidget* window, QKeyEvent* event);

} // namespace sq
