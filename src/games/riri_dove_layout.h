#pragma once
// Where Riri Dove's controls stand, computed from the window's size: the number row along the
// top edge, the answer row below the middle, the question and the buttons at the bottom, the
// clock, titles and the extra-numbers bar at the left.

#include "games/game_layout.h"
#include "games/game_round.h"

#include <QRect>

#include <array>
#include <vector>

namespace sq {

struct RiriDoveGeometry {
    QRect clock_frame;
    QRect extra_bar; // VScroll1
    QRect extra_caption;
    QRect progress;
    QRect activity_label;
    QRect level_caption;
    QRect question_viewer;
    QRect help_label;
    std::array<QRect, 2> buttons; // exit, hint
    QRect face_left;
    QRect face_right;
    int answer_row_top = 0; // alphabet(i)
    int piece_height = 0;   // of both rows
    int number_width = 0;   // letter(i) as designed, before a full row shrinks it
    int line_top = 0;       // y where guide and joining lines start: above the answer row
    int line_bottom = 0;    // y where they end: below the number row
    int piece_font_pixels = 0;
};

// Places of the pieces of the number row.
struct NumberRow {
    int width = 0; // of every piece
    int gap = 0;   // between pieces and at both edges
    std::array<int, max_pieces> left{};
};

// Smallest gap between number pieces, in pixels.
inline constexpr int least_number_gap = 4;

RiriDoveGeometry riri_dove_layout(const GameLayoutInput& input);

// The pieces evenly spaced across the inner width; when they do not fit with a gap of at
// least least_number_gap, they become narrower so that the row stays on the screen.
NumberRow number_row(int piece_count, int inner_width, int designed_width);

// The answer row, its pieces side by side and centred: their lefts.
std::vector<int> answer_row_lefts(const std::vector<int>& widths, int inner_width);

} // namespace sq
