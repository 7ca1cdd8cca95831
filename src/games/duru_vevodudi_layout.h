#pragma once
// Where Duru Vevodudi's controls stand, computed from the window's size: the field of moving
// pieces in the upper part, a light green line under it, and below the line the two bars, the
// result, the question and the buttons.

#include "games/game_layout.h"
#include "games/game_rules.h"

#include <QPoint>
#include <QRect>

#include <array>

namespace sq {

struct DuruVevodudiGeometry {
    QRect help_label;
    QRect clock_frame;
    QRect word_viewer; // its top and centre; its width follows its text
    QRect question_viewer;
    QRect progress;
    std::array<QRect, 3> buttons; // exit, hint, scatter
    QRect speed_bar;              // HScroll1
    QRect extra_bar;              // VScroll1
    QRect extra_caption;
    QRect speed_caption;
    QRect activity_label;
    QRect level_caption;
    QRect face_left;
    QRect face_right;
    int line_y = 0; // the light green line across the window
    int line_width = 4;
    // The words at the ends of the bars, their left edges; their tops are the bars' top.
    std::array<int, 4> word_left{}; // "Less", "More", "Fast", "Slow"
    int piece_font_pixels = 0;
    int field_bottom = 0; // no piece goes below this
};

DuruVevodudiGeometry duru_vevodudi_layout(const GameLayoutInput& input);

// The pieces' steps and bounds for pieces of piece_height: the largest top keeps a piece,
// even two steps past it (a bounce in a corner), above field_bottom.
FlightBounds flight_bounds(QSize inner, int field_bottom, int piece_height);

} // namespace sq
