#pragma once
// A window's view saved as a file: a PNG picture, or a PDF document of one page (the file's
// suffix says which).

#include <QString>

class QWidget;

namespace sq {

// The widget as it shows on the screen, in the file; false when the file was not written.
bool save_view_picture(QWidget& view, const QString& path);

} // namespace sq
