#pragma once
// Every picture of the program is loaded here, from the program folder. A missing or
// unreadable picture gives a null pixmap: its place stays empty and the program goes on.

#include <QPixmap>
#include <QSize>
#include <QString>

namespace sq {

// The program's small pictures live in "pictures" inside the program folder.
inline constexpr char pictures_folder_name[] = "pictures";

// A picture by file name relative to the program folder ("mnugra1.svg",
// "pictures/digit0.svg"). SVG pictures are drawn at the given size (their own size when the
// size is empty); other pictures are scaled to it, keeping nothing of their aspect ratio.
QPixmap load_picture(const QString& relative_name, QSize size = {});

// A picture from the "pictures" folder by its name without folder.
QPixmap load_icon_picture(const QString& file_name, QSize size = {});

} // namespace sq
