#pragma once
// Where the help table's controls go, worked out from the window's size alone: the panel of
// 16 x 16 cells in whole pixels across the top, the two buttons below it on the left, the
// title, the instruction and the worked example to their right. Proportions follow the
// window; on screens wider than 4:3 the rows are lower than the width asks for, so the
// numbers are made small enough to fit their cells and the buttons never cover the panel.

#include <QPoint>
#include <QRect>
#include <QSize>

#include <array>

namespace sq {

// What the layout needs to know, in pixels.
struct TableLayoutInput {
    QSize outer;          // the window with its frame (W and H)
    QSize inner;          // its inner area, where the controls are placed
    QSize title_label;    // the title word, sized to its text
    QSize instruct_label; // the instruction, sized to its text
    // The cell font, measured at one point: its line height and the width of its widest
    // caption ("225", "-14").
    double cell_font_height_per_point = 1.5;
    double cell_caption_width_per_point = 2.0;
};

struct TableGeometry {
    QRect panel;                  // in the inner area
    QPoint cells_origin;          // the top-left corner of cell 0 in the panel
    QSize cell;                   // every cell, whole pixels
    int cell_points = 0;          // size of the cells' font
    std::array<QRect, 2> buttons; // but(0) exit, but(1) print
    QPoint title_label;
    QPoint instruct_label;
    QPoint answer_label;
    QPoint caption_copy; // caption_copy, in the place of but(0)

    // Cell 0..255 in the panel's coordinates.
    QRect cell_rect(int cell) const;
};

class MathTableLayout {
public:
    // The cells' font grows with the window's width: about 21 points at 1024 pixels.
    static constexpr double points_per_width_pixel = 15 * 0.001354167;

    // The title, the instruction and the example grow with wider windows than 1024 pixels,
    // by half at the most, so that they stay in proportion with the cells.
    static double text_scale(QSize outer);

    static TableGeometry compute(const TableLayoutInput& input);
};

} // namespace sq
