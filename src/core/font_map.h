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

// A font by its designed name and size in points.
QFont designed_font(const QString& designed_name, double points, bool bold = false,
                    bool italic = false);

} // namespace sq
