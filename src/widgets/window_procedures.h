#pragma once
// Small window procedures that many windows call.

class QWidget;

namespace sq {

// The hourglass over the whole screen, before a modal window opens or slow work starts.
void show_busy_pointer();
// Back to the normal pointer, when a modal window has become active.
void show_normal_pointer();

// The busy pointer for as long as it lives; the normal pointer comes back when it goes,
// however the scope is left.
class BusyPointer {
public:
    BusyPointer() { show_busy_pointer(); }
    ~BusyPointer() { show_normal_pointer(); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

// Centres the window on its screen.
void centre_form(QWidget& window);
// Fixes a dialog at its designed outer size in twips (a fixed border and a caption
// included), grown where the installed fonts need more room than the design gave.
void fix_designed_size(QWidget& window, double outer_width, double outer_height);

} // namespace sq
