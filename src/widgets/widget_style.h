#pragma once
// The colours of the program's windows and the one way of giving a control its colours.

#include "core/palette_colour.h"

#include <QColor>

class QWidget;

namespace sq {

// The grey ground of the program's windows (palette colour 7).
inline constexpr QRgb window_grey = palette_rgb(palette_light_grey);
// The ground of a yellow title on a grey window, which yellow alone would not be read on
// (1.7:1): the palette's navy, on which it reads at 14:1.
inline constexpr QRgb title_ground = palette_rgb(palette_blue);
// Text on a grey window that is shown but cannot be chosen (palette colour 8).
inline constexpr QRgb unavailable_grey = palette_rgb(palette_dark_grey);

// The ground of a window or label; the control fills it itself from then on. Children
// that do not set their own take it too.
void set_back_colour(QWidget* widget, const QColor& back);
// The colour of a control's text, whatever kind of control it is (label, box, button),
// while it can be used.
void set_text_colour(QWidget* widget, const QColor& fore);
// The text colour of a control that cannot be used.
void set_unavailable_text_colour(QWidget* widget, const QColor& fore);
// Ground first, then text; for labels and text boxes.
void set_colours(QWidget* widget, const QColor& back, const QColor& fore);

} // namespace sq
