#include "widgets/text_fitting.h"

#include <QApplication>
#include <QFontMetrics>

namespace sq {

namespace {

// The title bar's icon and its three buttons, with the window manager's margins.
constexpr int title_bar_furniture = 110;
constexpr double point_step = 0.5;

} // namespace

QFont fitted_font(const QFont& designed, const QString& text, int width, double least_points)
{
    QFont font = designed;
    double points = designed.pointSizeF();
    while (points - point_step >= least_points
           && QFontMetrics(font).horizontalAdvance(text) > width) {
        points -= point_step;
        font.setPointSizeF(points);
    }
    return font;
}

int caption_width(const QString& caption)
{
    // Title bars use a bold face a little larger than the program's own.
    QFont font = QApplication::font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.1);
    return QFontMetrics(font).horizontalAdvance(caption) + title_bar_furniture;
}

} // namespace sq
