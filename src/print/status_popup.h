#pragma once
// The status pop-up ("Printing...") that the printouts show before they print.

#include "core/value_types.h"

namespace sq {

class PrintingPopup;

// Shows the status window with the text, the OK button and the picture as asked. With left
// <= 0 the window is centred on the screen, otherwise its top-left corner goes to (left, top)
// in twips. With modal 1 the call returns when the window has closed (after two seconds at
// the latest) and gives nullptr; otherwise it returns at once with the window, which closes
// by itself.
PrintingPopup* show_status_popup(const Text& text, int modal, Flag show_button, Flag show_image, int left,
                          int top);

// Draws the raised edge on the window's persistent surface.
void draw_3d_border(PrintingPopup& window);

} // namespace sq
