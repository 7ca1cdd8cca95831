#pragma once
// The font names the windows and printouts are designed with ("Arial", "MS Sans Serif",
// "Courier", "Courier New") map to installed free fonts of the same metrics, here and only here.

#include <QFont>
#include <QString>

namespace sq {

// Registers the substitutions with Qt; call once after the application object exists.
void install_font_substitutions();

// The installed family that stands for a designed font name.
QString installed_family(const QString& designed_name);

// How a designed font is drawn: upright or slanted, normal or bold.
enum class FontFace { regular, bold, italic, bold_italic };

// The face of a font stored as two flags (a printout's text, a wave list's row).
FontFace font_face(bool bold, bool italic);

// A font by its designed name and size in points.
QFont designed_font(const QString& designed_name, double points, FontFace face = FontFace::regular);

} // namespace sq
