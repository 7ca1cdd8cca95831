#include "print/math_table_layout.h"

#include "core/rounding.h"
#include "print/math_table.h"

#include <algorithm>

namespace sq {

namespace {

// Room kept between the panel and the row of buttons, and below the buttons.
constexpr int gap = 4;
constexpr int lowest_button_height = 24;
// A cell's single border takes a pixel on each side.
constexpr int cell_border_room = 2;
constexpr int cell_side_room = 4;
constexpr double designed_screen_width = 1024;
constexpr double largest_text_scale = 1.5;
constexpr double widest_plain_screen = 1920;

} // namespace

double MathTableLayout::text_scale(QSize outer)
{
    // Up to 1.5 times at 1536 pixels and as much up to 1920; wider screens (an unscaled 4K
    // screen) grow the texts on with the window, as they stand at 1920.
    const double width = outer.width();
    return std::clamp(width / designed_screen_width, 1.0, largest_text_scale)
        * std::max(1.0, width / widest_plain_screen);
}

QRect TableGeometry::cell_rect(int cell) const
{
    return QRect(
        cells_origin
            + QPoint(cell_column(cell) * this->cell.width(), cell_row(cell) * this->cell.height()),
        this->cell);
}

TableGeometry MathTableLayout::compute(const TableLayoutInput& input)
{
    const double w = input.outer.width();
    const double h = input.outer.height();
    const int inner_width = input.inner.width();
    const int inner_height = input.inner.height();
    TableGeometry g;

    // The panel as designed, then shrunk to the cells it holds.
    const QPoint panel_corner(whole_part(w * 0.005), whole_part(h * 0.01));
    const double designed_width = w;
    const double designed_height = inner_height * 0.9;
    const int x0 = whole_part(designed_width * 0.02);
    const int y0 = whole_part(designed_height * 0.025);
    int cell_width = whole_part(designed_width * 0.95 / table_side);
    // The outer width may be wider than the inner area the panel has to stand in.
    const int widest_cell = (inner_width - panel_corner.x() - 2 * x0) / table_side;
    cell_width = std::max(1, std::min(cell_width, widest_cell));
    const int cell_height = std::max(1, whole_part(designed_height * 0.9 / table_side));
    g.cell = QSize(cell_width, cell_height);
    g.cells_origin = QPoint(x0, y0);
    g.panel = QRect(panel_corner,
                    QSize(2 * x0 + table_side * cell_width, 2 * y0 + table_side * cell_height));

    // The font grows with the width, but never past what a cell can hold.
    const int designed_points = rounded(w * points_per_width_pixel);
    const int fitting_height =
        whole_part((cell_height - cell_border_room) / input.cell_font_height_per_point);
    const int fitting_width =
        whole_part((cell_width - cell_side_room) / input.cell_caption_width_per_point);
    g.cell_points = std::max(1, std::min({designed_points, fitting_height, fitting_width}));

    // The buttons below the panel, on the left.
    const int button_width = rounded(w * 0.1);
    const int button_top = std::max(rounded(h * 0.83), g.panel.bottom() + 1 + gap);
    const int button_height = std::max(
        lowest_button_height, std::min(rounded(h * 0.09), inner_height - gap - button_top));
    g.buttons[0] = QRect(rounded(w * 0.015), button_top, button_width, button_height);
    g.buttons[1] = QRect(rounded(w * 0.14), button_top, button_width, button_height);
    g.caption_copy = g.buttons[0].topLeft();

    // Title, instruction and example in the room right of the buttons.
    const int x1 = g.buttons[1].right() + 1;
    const auto centred_right_of_buttons = [&](int width) {
        return x1 + whole_part((w - (x1 + width)) / 2);
    };
    g.title_label = QPoint(centred_right_of_buttons(input.title_label.width()), button_top);
    const int instruct_top = std::max(rounded(h * 0.88), button_top + input.title_label.height());
    g.instruct_label = QPoint(centred_right_of_buttons(input.instruct_label.width()),
                              std::min(instruct_top, inner_height - input.instruct_label.height()));
    g.answer_label = QPoint(x1 + rounded(w * 0.01), button_top);
    return g;
}

} // namespace sq
