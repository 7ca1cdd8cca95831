/*
 * Turns one set of measurements into a place for each control of the window, using arithmetic
 * alone, with no widget touched. The width is cut into four equal columns: two for the correct
 * boxes, then two for the incorrect ones. The screen type decides whether the buttons, frame and
 * legend follow the window's size or keep fixed places, and whether the box rows spread. The adult
 * marks come last because they read their height from boxes already placed.
 */
#include "sound/wave_list_layout.h"

#include <algorithm>
#include <cmath>

namespace sq {

namespace {

// Whole twips, halves to the even neighbour.
double rounded(double value)
{
    return std::nearbyint(value);
}

// The designed places of the buttons and of the two framed controls.
constexpr double long_button_width = 2055;
constexpr double short_button_width = 975;
constexpr double designed_button_height = 255;

struct DesignedButton {
    int index;
    double left;
    double top;
    double width;
};

// The first number of an entry is the button's index in the result, not its place in this table,
// which runs in screen order. Each index from 0 to 11 must appear once, since a button left out
// would keep an empty rectangle.
constexpr std::array<DesignedButton, wave_list_button_count> designed_buttons{{
    {2, 240, 5400, long_button_width},
    {4, 2520, 5400, long_button_width},
    {3, 5040, 5400, long_button_width},
    {5, 7320, 5400, long_button_width},
    {8, 240, 5760, long_button_width},
    {9, 2520, 5760, long_button_width},
    {10, 5040, 5760, long_button_width},
    {7, 7320, 5760, long_button_width},
    {11, 5040, 6120, short_button_width},
    {6, 6120, 6120, short_button_width},
    {1, 7320, 6120, short_button_width},
    {0, 8400, 6120, short_button_width},
}};

constexpr QPointF designed_frame_place{0, 6000};
constexpr QPointF designed_mark_label_place{5760, 6480};

// The arranged rows, each left to right over the four columns.
constexpr std::array<std::array<int, 4>, 3> arranged_rows{{
    {2, 4, 3, 5},
    {8, 9, 10, 7},
    {11, 6, 1, 0},
}};
// Fractions of the outer height. The first one also sets how far down the boxes may spread, so
// changing it moves both.
constexpr std::array<double, 3> arranged_row_tops{0.62, 0.70, 0.78};

void place_designed(WaveListLayout& layout, const WaveListMetrics& metrics)
{
    for (const DesignedButton& button : designed_buttons)
        layout.buttons[button.index] =
            QRectF(button.left, button.top, button.width, designed_button_height);
    layout.frame = QRectF(designed_frame_place, metrics.frame_size);
    layout.mark_label = QRectF(designed_mark_label_place, metrics.mark_label_size);
}

void arrange_buttons(WaveListLayout& layout, const WaveListMetrics& metrics)
{
    const double w = metrics.outer_width;
    const double h = metrics.outer_height;
    // Centred in the left half of the window, while the legend is centred in the right half.
    layout.frame = QRectF((w / 2 - metrics.frame_size.width()) / 2, h * 0.84,
                          metrics.frame_size.width(), metrics.frame_size.height());
    layout.mark_label = QRectF((w / 2 - metrics.mark_label_size.width()) / 2 + w / 2, h * 0.88,
                               metrics.mark_label_size.width(), metrics.mark_label_size.height());
    const double height = h * 0.05;
    // A button fills 0.19 of the 0.25 that a column has. At a width of 12000, q is 3000, the
    // button 2280 and x 360, so the lefts are 360, 3360, 6360 and 9360.
    const double width = w * 0.19;
    const double q = rounded(w / 4);
    const double x = rounded((q - width) / 2);
    for (std::size_t row = 0; row < arranged_rows.size(); ++row) {
        for (std::size_t column = 0; column < 4; ++column) {
            layout.buttons[arranged_rows[row][column]] =
                QRectF(column * q + x, h * arranged_row_tops[row], width, height);
        }
    }
}

} // namespace

WaveListLayout lay_out_wave_list(const WaveListMetrics& metrics)
{
    WaveListLayout layout;
    const double w = metrics.outer_width;
    layout.correct_heading = QRectF((w / 2 - metrics.label1_size.width()) / 2, 0,
                                    metrics.label1_size.width(), metrics.label1_size.height());
    layout.incorrect_heading = QRectF(w / 2 + (w / 2 - metrics.label2_size.width()) / 2, 0,
                                      metrics.label2_size.width(), metrics.label2_size.height());

    const double q = rounded(w / 4);
    const double e = rounded(w * 0.03);
    // On a small screen the designed box is narrower than a usual description, which would
    // show cut off: the box then grows within its quarter, keeping room for its number on the
    // left (and so for the adult mark on the right).
    const double b =
        std::max(rounded(w * 0.15), std::min(rounded(metrics.description_width), q - 2 * e));
    // Centres the box in its column. With w 12000 and a description width of 2500, b is limited to
    // 3000 - 720 = 2280 and d is 360, so the number starts at 0. With a description width of 0, b
    // is 1800 and d is 600.
    const double d = rounded((w / 4 - b) / 2);

    double pitch = wave_box_pitch;
    double box_height = wave_box_height;
    if (metrics.screen_type == arranged_screen_type) {
        arrange_buttons(layout, metrics);
        const double room =
            metrics.outer_height * arranged_row_tops[0] - wave_box_top - wave_boxes_above_buttons;
        // With an outer height of 12000 the room is 7440 - 480 - 240 = 6720, giving a pitch of 336
        // and a box height of 276. At 8000 the pitch would be 212, so the designed 240 holds for
        // both and the rows touch.
        pitch = std::max(wave_box_pitch, rounded(room / slots_in_first_column));
        box_height = std::max(wave_box_height, pitch - wave_box_row_gap);
    } else {
        place_designed(layout, metrics);
    }

    for (int n = 0; n < voice_count; ++n) {
        const bool first_column = n < slots_in_first_column;
        // Slot 20 starts again at the top of the second column, level with slot 0.
        const double top = wave_box_top + pitch * (first_column ? n : n - slots_in_first_column);
        const double correct_left = first_column ? d : q + d;
        const double incorrect_left = first_column ? d + 2 * q : d + 3 * q;
        layout.correct_boxes[n] = QRectF(correct_left, top, b, box_height);
        layout.incorrect_boxes[n] = QRectF(incorrect_left, top, b, box_height);
        layout.correct_numbers[n] = QPointF(correct_left - e, top);
        layout.incorrect_numbers[n] = QPointF(incorrect_left - e, top);
    }
    for (int i = 0; i < adult_mark_count; ++i) {
        // The mark sits at the right edge of its box. The x is that of the second column, so the
        // marked slots must stay at 20 or above.
        layout.correct_marks[i] =
            QPointF(q + d + b, layout.correct_boxes[first_correct_mark + i].top());
        layout.incorrect_marks[i] =
            QPointF(3 * q + d + b, layout.incorrect_boxes[first_incorrect_mark + i].top());
    }
    return layout;
}

} // namespace sq
