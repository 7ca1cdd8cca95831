#pragma once
// The raised edge of the status window: two light lines along the top and left, two dark
// lines along the bottom and right, worked out in twips from the window's outer size.

#include <QColor>
#include <QLine>
#include <array>

namespace sq {

struct BorderLine {
    QLine twips;
    QColor colour;
};

std::array<BorderLine, 8> three_d_border_lines(int outer_width_twips, int outer_height_twips);

} // namespace sq
