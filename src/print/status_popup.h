#pragma once
// The status pop-up ("Printing...") that the printouts show before they print.

#include "core/value_types.h"

namespace sq {

class PrintingPopup;

// How the status window shows. With left <= 0 it is centred on the screen, otherwise its
// top-left corner goes to (left, top) in twips.
struct StatusPopupOptions {
    bool modal = false; // the call returns when the window has closed (two seconds at most)
    bool show_button = false;
    bool show_picture = false;
    int left = 0;
    int top = 0;
};

// Shows the status window with the text as options ask. A modal call gives nullptr; otherwise
// it returns at once with the window, which closes by itself.
PrintingPopup* show_status_popup(const Text& text, const StatusPopupOptions& options = {});

// Draws the raised edge on the window's persistent surface.
void draw_3d_border(PrintingPopup& window);

} // namespace sq
