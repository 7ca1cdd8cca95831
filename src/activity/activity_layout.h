#pragma once
// Where the activity window's controls go, computed from the window's size alone, so that
// the arithmetic can be checked without a screen. Proportions follow the window; the flight
// scene and the question row grow with larger screens and shrink only where they would not
// fit.

#include "activity/flight.h"

#include <QPoint>
#include <QRect>
#include <QSize>

#include <array>

namespace sq {

inline constexpr int activity_button_count = 6;
inline constexpr int pad_key_count = 10;

// What the layout needs to know, in pixels.
struct ActivityLayoutInput {
    QSize outer;          // the window with its frame (W and H)
    QSize inner;          // its inner area, where the controls are placed
    QSize screen;         // the whole screen
    QSize activity_label; // the title, sized to its text
    QSize level_caption;  // "Level 3", sized to its text
    QSize progress;       // the progress indicator, sized to its two lines
    int answer_height = 0; // the answer box's height for its font
};

// Every control's place in pixels, in the inner area's coordinates (the flight scene's parts
// in the sky frame's).
struct ActivityGeometry {
    double scale = 1.0; // of the flight scene, the question row's pictures and type
    std::array<QRect, activity_button_count> buttons;
    std::array<QRect, pad_key_count> keys;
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

    // The scale of the flight scene and the question row: 1 on a screen of 1024 by 768,
    // growing with larger windows (at most twice), smaller only where the scene would not
    // fit.
    static double scene_scale(QSize outer, QSize inner, QSize screen);

    // The places of all controls; input.answer_height is measured with the type already
    // scaled by scene_scale.
    static ActivityGeometry compute(const ActivityLayoutInput& input);
};

} // namespace sq
