/*
 * Works out sizes from the measured width of a text: it shrinks a font until a text fits, and adds
 * up the room a button or a title bar needs around its words. The button functions measure with
 * the button's present font, style and size. fitted_button_font joins the two: it takes from
 * button_width_for_text what the button needs besides its words and gives fitted_font the width
 * that is left.
 */
#include "widgets/text_fitting.h"

#include "widgets/focus_mark.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QStyle>

#include <algorithm>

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
    // From 12 points with least_points 10, the sizes tried are 11.5, 11, 10.5 and 10; at the last
    // the text may still be too wide.
    while (points - point_step >= least_points
           && QFontMetrics(font).horizontalAdvance(text) > width) {
        points -= point_step;
        font.setPointSizeF(points);
    }
    return font;
}

int button_width_for_text(const QAbstractButton& button)
{
    int contents = button.fontMetrics().size(Qt::TextShowMnemonic, button.text()).width();
    if (!button.icon().isNull())
        contents += button.iconSize().width() + 4;
    const int frame = button.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &button);
    const int ring_edge =
        focus_mark_rect(button.size(), frame).left() + focus_mark_width(button.size());
    const int margin = button.style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &button);
    return contents + std::max(2 * ring_edge, margin + 2 * frame);
}

QFont fitted_button_font(const QAbstractButton& button, const QFont& designed, double least_points)
{
    // The words as drawn, without the mark of their key.
    QString words = button.text();
    // A doubled ampersand is set aside before single ones go: "Save && E&xit" becomes "Save &
    // Exit".
    words.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(QLatin1Char('&'));
    words.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    const int spare = button_width_for_text(button)
        - button.fontMetrics().size(Qt::TextShowMnemonic, button.text()).width();
    return fitted_font(designed, words, button.width() - spare, least_points);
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
