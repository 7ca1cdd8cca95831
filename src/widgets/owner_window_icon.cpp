/*
 * Finds a window's icon in three steps: the icon of the owner's top-level window, then the
 * built-in program picture, and last the application's own icon.
 */
#include "widgets/owner_window_icon.h"

#include "core/picture_loader.h"

#include <QApplication>
#include <QWidget>

namespace sq {

QIcon owner_window_icon(const QWidget* owner)
{
    if (owner) {
        const QIcon icon = owner->window()->windowIcon();
        if (!icon.isNull())
            return icon;
    }
    const QPixmap picture =
        load_icon_picture(QString::fromLatin1(program_icon_file_name), QSize(64, 64));
    if (!picture.isNull())
        return QIcon(picture);
    return QApplication::windowIcon();
}

} // namespace sq
