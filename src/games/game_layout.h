#pragma once
// What both game layouts are computed from: the window's sizes and the sizes of the controls
// that fit their text, all in pixels. The layouts themselves are plain functions of these
// (riri_dove_layout, duru_vevodudi_layout), so tests check them for any screen.

#include <QRect>
#include <QSize>

namespace sq {

struct GameLayoutInput {
    QSize outer; // the window with its frame (W, H)
    QSize inner; // its inner area, where the controls stand (SW, SH)
    QSize clock_frame;
    QSize progress;        // "Question" and "10 of 10" on two lines
    QSize activity_label;  // " Addition ", sized to its text
    QSize level_caption;   // "Level 3 "
    QSize extra_caption;   // the extra numbers' caption
    QSize speed_caption;   // " Speed " (Duru Vevodudi)
    QSize help_label;      // the blinking help line
    QSize question_viewer; // the question's box, at the window's scale
    QSize word_viewer;     // the result shown under the field (Duru Vevodudi), at its widest
    QSize face;            // one of the two faces
};

// The scale of the controls designed at a fixed size (the question, the progress box, the
// type of the labels): 1 on a screen of 1024 by 768, growing with larger windows up to twice.
double game_scale(QSize outer);

// The horizontal place that centres width in an area of area_width.
int centred_left(int area_width, int width);

} // namespace sq
