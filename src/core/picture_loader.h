#pragma once
// Every picture of the program is loaded here. The program's own pictures (icons, digits,
// faces, flags, sky, airplane, splash) are built into it; the large pictures of the main
// window and the trophy are files of the program folder. A missing or unreadable picture
// gives a null pixmap: its place stays empty and the program goes on.

#include <QPixmap>
#include <QSize>
#include <QString>

namespace sq {

// A picture by file name relative to the program folder ("mnugra1.svg"). SVG pictures are drawn at the given size (their own size when the
// size is empty); other pictures are scaled to it, keeping nothing of their aspect ratio.
QPixmap load_picture(const QString& relative_name, QSize size = {});

// One of the program's built-in pictures by its file name ("digit0.svg"), drawn the same way.
// A picture the build has already drawn at the asked size (prerendered_picture_path) is read
// from that drawing instead.
QPixmap load_icon_picture(const QString& file_name, QSize size = {});

// Where a built-in picture is found: ":/pictures/digit0.svg".
QString built_in_picture_path(const QString& file_name);

// Where the build keeps a built-in SVG picture drawn at its own size, as an uncompressed
// bitmap (read in a millisecond, where a PNG file takes six): ":/prerendered/title.bmp" for
// "title.svg". Only the splash's picture is drawn ahead: it is the first thing the program
// shows, and its outlined lettering is slow to draw. It is opaque, as a bitmap must be.
QString prerendered_picture_path(const QString& file_name);

} // namespace sq
