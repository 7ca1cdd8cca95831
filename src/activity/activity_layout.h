#pragma once
// Where the activity window's controls go, computed from the window's size alone, so that
// the arithmetic can be checked without a screen. Proportions follow the window; the flight
// scene and the question row grow with larger screens and shrink only where they would not
// fit.

#include "activity/flight.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <array>

namespace sq {

inline constexpr int activity_button_count = 6;
inline constexpr int pad_key_count = 10;   // the digit keys "1" .. "9", "0"
inline constexpr int minus_key_index = 10; // "-", where answers may be negative
inline constexpr int largest_pad_key_count = 11;

// The keys of the number pad: the ten digits, and the minus key where a run's answers may be
// negative (any sign option but "Positive Numbers", 0).
constexpr int pad_keys_for_sign_option(int sign_option)
{
    return sign_option == 0 ? pad_key_count : largest_pad_key_count;
}

// "1" to "9", then "0"; the minus key "-".
QString pad_key_caption(int index);

// What the layout needs to know, in pixels.
struct ActivityLayoutInput {
    QSize outer;                  // the window with its frame (W and H)
    QSize inner;                  // its inner area, where the controls are placed
    QSize screen;                 // the whole screen
    QSize activity_label;         // the title, sized to its text
    QSize level_caption;          // "Level 3", sized to its text
    QSize progress;               // the progress indicator, sized to its two lines
    int answer_height = 0;        // the answer box's height for its font
    int pad_keys = pad_key_count; // 10, or 11 with the minus key
};

// Every control's place in pixels, in the inner area's coordinates (the flight scene's parts
// in the sky frame's).
struct ActivityGeometry {
    double scale = 1.0;     // of the flight scene
    double row_scale = 1.0; // of the question row's pictures and type, the faces, the clock
                            // and the progress box
    std::array<QRect, activity_button_count> buttons;
    std::array<QRect, largest_pad_key_count> keys; // the first pad_keys are used
    QRect clock_frame;
    QRect progress;
    QRect activity_label;
    QRect level_caption;
    QRect number1;
    QRect sign;
    QRect number2;
    QRect equal;
    QRect answer;
    QRect face_left;
    QRect face_right;
    QRect sky_frame;

    // A rectangle or point of the flight scene (design twips in the sky frame) in pixels of
    // the sky frame.
    QRect scene_rect(int left, int top, int width, int height) const;
    QPoint scene_point(int x, int y) const;
};

class ActivityLayout {
public:
    // The designed sizes, in twips.
    static constexpr int clock_frame_width = 1935;
    static constexpr int clock_frame_height = 735;
    static constexpr int picture_side = 480; // sign, equals sign, faces

    // The scale of the flight scene: 1 on a screen of 1024 by 768, growing with larger
    // windows as far as the room across the window and below the question row allows (at
    // most twice), smaller only where the scene would not fit.
    static double scene_scale(QSize outer, QSize inner, QSize screen);
    // The scale of the question row, the faces, the clock and the progress box: 1 on a
    // screen of 1024 by 768, growing with the window like its rows of keys and buttons (by
    // the smaller of its width and height, at most twice).
    static double row_scale(QSize outer);

    // The places of all controls; input.answer_height and input.progress are measured with
    // the type already scaled by row_scale.
    static ActivityGeometry compute(const ActivityLayoutInput& input);
};

} // namespace sq
