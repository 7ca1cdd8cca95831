#pragma once
// Small window procedures that many windows call.

class QWidget;

namespace sq {

// The hourglass over the whole screen, before a modal window opens or slow work starts.
void show_busy_pointer();
// Back to the normal pointer, when a modal window has become active.
void show_normal_pointer();
// Centres the window on its screen.
void centre_form(QWidget& window);

} // namespace sq
