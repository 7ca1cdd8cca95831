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
// Fixes a dialog at its designed outer size in twips (a fixed border and a caption
// included), grown where the installed fonts need more room than the design gave.
void fix_designed_size(QWidget& window, double outer_width, double outer_height);

} // namespace sq
