#pragma once
// Where the wave list's headings, 78 description boxes, slot numbers, adult marks, buttons
// and choice frame go, computed in twips from the window's outer size so that the
// arithmetic can be checked without a screen.

#include "core/voice_count.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <array>

namespace sq {

inline constexpr int wave_list_button_count = 12; // but(0..11)
inline constexpr int first_correct_mark = 31;     // kerect_mark(31..33)
inline constexpr int first_incorrect_mark = 28;   // wrng_mark(28..30)
inline constexpr int adult_mark_count = 3;
inline constexpr int slots_in_first_column = 20; // slots 0..19, then 20..38

// Designed sizes, twips. On a screen where the buttons are arranged, the rows of boxes
// spread out to fill the room above the buttons, never closer than designed.
inline constexpr double wave_box_top = 480;
inline constexpr double wave_box_pitch = 240;
inline constexpr double wave_box_height = 240;
inline constexpr double wave_box_row_gap = 60;          // between spread-out rows
inline constexpr double wave_boxes_above_buttons = 240; // room left above the first button row

// The screen type at which the buttons are arranged for the window's size; any other
// keeps their designed places.
inline constexpr int arranged_screen_type = 31;

// What the layout is computed from; every length in twips.
struct WaveListMetrics {
    double outer_width = 0;  // W
    double outer_height = 0; // H
    int screen_type = 0;
    QSizeF label1_size; // the headings, sized to their captions
    QSizeF label2_size;
    QSizeF mark_label_size; // mark_label, sized to its caption
    QSizeF frame_size;      // usage_frame with its two choices
    // A box wide enough for a usual description in the boxes' font; 0 keeps the designed width.
    double description_width = 0;
};

struct WaveListLayout {
    QRectF correct_heading;
    QRectF incorrect_heading;
    std::array<QRectF, voice_count> correct_boxes{};   // kerect(n)
    std::array<QRectF, voice_count> incorrect_boxes{}; // WRNG(n)
    // Top left of the slot number labels, which size themselves.
    std::array<QPointF, voice_count> correct_numbers{};
    std::array<QPointF, voice_count> incorrect_numbers{};
    // Top left of kerect_mark(31..33) and wrng_mark(28..30), indexed from 0.
    std::array<QPointF, adult_mark_count> correct_marks{};
    std::array<QPointF, adult_mark_count> incorrect_marks{};
    std::array<QRectF, wave_list_button_count> buttons{}; // but(i)
    QRectF frame;                                         // usage_frame
    QRectF mark_label;
};

WaveListLayout lay_out_wave_list(const WaveListMetrics& metrics);

} // namespace sq
