/*
 * Turns the window's size and the measured sizes of its controls into rectangles for the game.
 * Most positions are shares of the inner size, so the layout grows with the window, while measured
 * controls keep their own size. The two row functions spread the pieces across the width, numbers
 * with even gaps and answer pieces edge to edge.
 */
#include "games/riri_dove_layout.h"

#include "core/rounding.h"

#include <algorithm>
#include <numeric>

namespace sq {

namespace {

// The pieces' characters fill most of their height.
constexpr double piece_font_share = 0.72;
constexpr int line_clearance = 1;

} // namespace

RiriDoveGeometry riri_dove_layout(const GameLayoutInput& in)
{
    RiriDoveGeometry g;
    const double W = in.outer.width();
    const double SW = in.inner.width();
    const double SH = in.inner.height();

    g.clock_frame = QRect(QPoint(rounded(SW * 0.01), rounded(SH * 0.7)), in.clock_frame);
    const int left_edge = g.clock_frame.left();

    g.extra_bar =
        QRect(rounded(SW * 0.025), rounded(SH * 0.25), rounded(SW * 0.025), rounded(SH * 0.25));
    g.extra_caption = QRect(QPoint(left_edge, rounded(SH * 0.52)), in.extra_caption);

    g.piece_height = rounded(SH * 0.15);
    g.answer_row_top = rounded(SH * 0.65);
    g.number_width = rounded(SW / 12.9);
    g.piece_font_pixels = rounded(g.piece_height * piece_font_share);
    // With an inner height of 1000 the answer row starts at 650 and the numbers are 150 high, so
    // lines run from 649 up to 151, just clear of both.
    g.line_top = g.answer_row_top - line_clearance;
    g.line_bottom = g.piece_height + line_clearance;

    g.question_viewer = QRect(
        QPoint(centred_left(in.inner.width(), in.question_viewer.width()), rounded(SH * 0.84)),
        in.question_viewer);
    g.progress =
        QRect(QPoint(in.inner.width() - in.progress.width() - left_edge, g.clock_frame.top()),
              in.progress);
    g.activity_label = QRect(QPoint(left_edge, rounded(SH * 0.57)), in.activity_label);
    g.level_caption =
        QRect(QPoint((in.activity_label.width() - in.level_caption.width()) / 2 + left_edge,
                     rounded(SH * 0.64)),
              in.level_caption);

    const int button_width = rounded(W * 0.11);
    const int button_height = rounded(SH * 0.13);
    const int button_top = rounded(SH * 0.84);
    g.buttons[0] = QRect(rounded(W * 0.02), button_top, button_width, button_height);
    g.buttons[1] = QRect(in.inner.width() - (rounded(W * 0.03) + button_width), button_top,
                         button_width, button_height);

    g.face_left =
        QRect(QPoint(centred_left(in.inner.width(), in.face.width()), rounded(SH * 0.4)), in.face);
    g.face_right = g.face_left.translated(-rounded(W * 0.0125), 0);

    // QRect's bottom is its last row inside, so 1 is added before leaving half a label's height
    // free.
    g.help_label = QRect(QPoint(centred_left(in.inner.width(), in.help_label.width()),
                                g.question_viewer.bottom() + 1 + in.help_label.height() / 2),
                         in.help_label);
    return g;
}

NumberRow number_row(int piece_count, int inner_width, int designed_width)
{
    NumberRow row;
    const int n = std::clamp(piece_count, 1, max_pieces);
    row.width = designed_width;
    // Pieces narrow only when the least gaps would not fit; the division rounds down, so the gaps
    // keep their least size.
    if (inner_width - row.width * n < least_number_gap * (n + 1))
        row.width = std::max(1, (inner_width - least_number_gap * (n + 1)) / n);
    // Ten pieces of 100 in 1290 leave 290 for 11 gaps, which gives 26: the first two stand at 26
    // and 152.
    row.gap = rounded(double(inner_width - row.width * n) / (n + 1));
    for (int i = 0; i < n; ++i)
        row.left[i] = row.gap * (i + 1) + row.width * i;
    return row;
}

std::vector<int> answer_row_lefts(const std::vector<int>& widths, int inner_width)
{
    const int total = std::accumulate(widths.begin(), widths.end(), 0);
    std::vector<int> lefts;
    // Widths 60, 60 and 40 in 1000 start at 420, 480 and 540. A row wider than the window starts
    // at a negative left and overhangs both sides.
    int left = (inner_width - total) / 2;
    for (const int width : widths) {
        lefts.push_back(left);
        left += width;
    }
    return lefts;
}

} // namespace sq
