#pragma once
// Texts that must be read whole: a type size that fits a box, and a window width that
// leaves room for its caption in the title bar.

#include <QFont>
#include <QString>

class QAbstractButton;

namespace sq {

// The designed font, made smaller in half-point steps (not below least_points) until text
// fits in width pixels; the designed font itself when it fits already.
QFont fitted_font(const QFont& designed, const QString& text, int width, double least_points);

// How wide a standard button must be for its words (and its picture) to stay inside the
// keyboard's ring and the style's margins, at its present height.
int button_width_for_text(const QAbstractButton& button);

// The designed font, made smaller in half-point steps (not below least_points) until the
// button's words stay inside its keyboard's ring at the button's present size; the designed
// font itself when they fit already.
QFont fitted_button_font(const QAbstractButton& button, const QFont& designed, double least_points);

// How wide a window must be for the window manager to show its whole caption: the text in
// a bold title font, and room for the icon and the buttons of the title bar.
int caption_width(const QString& caption);

} // namespace sq
