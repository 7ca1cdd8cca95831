#include "widgets/window_procedures.h"

#include "core/twips.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>

namespace sq {

void show_busy_pointer()
{
    // One level of override only: busy calls do not nest in this program.
    if (QGuiApplication::overrideCursor())
        QGuiApplication::changeOverrideCursor(Qt::WaitCursor);
    else
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

void show_normal_pointer()
{
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

void centre_form(QWidget& window)
{
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // A window sized by its layout has its size only once the layout has run, which before
    // the first showing it has not: without this the window would be centred as if it were
    // Qt's default size.
    if (QLayout* layout = window.layout())
        layout->activate();
    const QRect area = screen->geometry();
    const QSize size = window.frameGeometry().size();
    window.move(area.x() + (area.width() - size.width()) / 2,
                area.y() + (area.height() - size.height()) / 2);
}

void fix_designed_size(QWidget& window, double outer_width, double outer_height)
{
    // What a fixed border and a caption take of the outer size, in twips.
    constexpr double border_width = 2 * 60;
    constexpr double border_height = 2 * 60 + 345;
    const QSize designed =
        twips_to_pixels(outer_width - border_width, outer_height - border_height);
    window.setFixedSize(designed.expandedTo(window.sizeHint()));
}

} // namespace sq
