#pragma once
// Texts that must be read whole: a type size that fits a box, and a window width that
// leaves room for its caption in the title bar.

#include <QFont>
#include <QString>

namespace sq {

// The designed font, made smaller in half-point steps (not below least_points) until text
// fits in width pixels; the designed font itself when it fits already.
QFont fitted_font(const QFont& designed, const QString& text, int width, double least_points);

// How wide a window must be for the window manager to show its whole caption: the text in
// a bold title font, and room for the icon and the buttons of the title bar.
int caption_width(const QString& caption);

} // namespace sq
