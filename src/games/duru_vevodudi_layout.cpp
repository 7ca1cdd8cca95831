#include "games/duru_vevodudi_layout.h"

#include "core/rounding.h"

#include <algorithm>

namespace sq {

namespace {

// The type of the pieces grows with the window's width, but not so far that a piece takes
// more than its share of the height.
constexpr double piece_font_by_width = 0.1;
constexpr double piece_font_by_height = 0.12;
constexpr int field_clearance = 6;
constexpr int word_gap = 6;

} // namespace

DuruVevodudiGeometry duru_vevodudi_layout(const GameLayoutInput& in)
{
    DuruVevodudiGeometry g;
    const double W = in.outer.width();
    const double H = in.outer.height();
    const double SW = in.inner.width();
    const double SH = in.inner.height();
    const int inner_width = in.inner.width();
    const double s = game_scale(in.outer);

    g.help_label =
        QRect(QPoint(centred_left(inner_width, in.help_label.width()), 0), in.help_label);
    g.clock_frame = QRect(QPoint(inner_width - in.clock_frame.width(), 0), in.clock_frame);
    g.piece_font_pixels = rounded(std::min(SW * piece_font_by_width, SH * piece_font_by_height));

    g.line_y = rounded(H * 0.7);
    g.line_width = std::max(2, rounded(4 * s));
    g.word_viewer =
        QRect(QPoint(centred_left(inner_width, in.word_viewer.width()), rounded(H * 0.72)),
              in.word_viewer);
    g.question_viewer =
        QRect(QPoint(centred_left(inner_width, in.question_viewer.width()), rounded(H * 0.81)),
              in.question_viewer);
    g.progress = QRect(QPoint(inner_width - in.progress.width(), rounded(SH * 0.62)), in.progress);

    const int bar_width = 2 * rounded(SW / 10);
    const int bar_height = std::max(rounded(SH * 0.035), 12);
    const int bar_top = rounded(H * 0.71);
    g.speed_bar =
        QRect(inner_width - bar_width - rounded(W * 0.09), bar_top, bar_width, bar_height);
    g.extra_bar = QRect(rounded(SW * 0.09), bar_top, bar_width, bar_height);

    // The captions stand under their bars, between the bars and the buttons.
    const int caption_top = std::max(rounded(SH * 0.79), g.speed_bar.bottom() + 1 + word_gap);
    g.extra_caption = QRect(QPoint(rounded(SW * 0.07), caption_top), in.extra_caption);
    g.speed_caption = QRect(QPoint(rounded(SW * 0.79), caption_top), in.speed_caption);

    const int button_width = rounded(W * 0.11);
    const int button_height = rounded(H * 0.12);
    const int button_top =
        std::max(rounded(H * 0.79),
                 std::max(g.extra_caption.bottom(), g.speed_caption.bottom()) + 1 + word_gap);
    g.buttons[0] = QRect(rounded(W * 0.05), button_top, button_width, button_height);
    g.buttons[1] = QRect(inner_width - (rounded(W * 0.05) + button_width), button_top, button_width,
                         button_height);
    g.buttons[2] = QRect(0, 0, rounded(W * 0.13), button_height);

    g.word_left = {rounded(SW * 0.032), rounded(SW * 0.3), rounded(SW * 0.665), rounded(SW * 0.93)};

    // The title and the level stand above the line, clear of it whatever the type's size.
    const int level_top = std::min(rounded(SH * 0.69),
                                   g.line_y - g.line_width - word_gap - in.level_caption.height());
    const int activity_top =
        std::min(rounded(SH * 0.63), level_top - 1 - in.activity_label.height());
    g.activity_label =
        QRect(QPoint(centred_left(inner_width, in.activity_label.width()), activity_top),
              in.activity_label);
    g.level_caption = QRect(QPoint(centred_left(inner_width, in.level_caption.width()),
                                   std::max(level_top, g.activity_label.bottom() + 1)),
                            in.level_caption);

    // The faces come and go beside the question, left of it.
    g.face_left = QRect(
        QPoint(g.question_viewer.left() - in.face.width() - word_gap, rounded(H * 0.85)), in.face);
    g.face_right = g.face_left.translated(-rounded(W * 0.0125), 0);

    g.field_bottom = std::min({g.progress.top(), g.activity_label.top(), g.line_y - g.line_width})
        - field_clearance;
    return g;
}

FlightBounds flight_bounds(QSize inner, int field_bottom, int piece_height)
{
    FlightBounds b;
    b.step_x = std::max(1, rounded(inner.width() * 0.0868));
    b.step_y = std::max(1, rounded(inner.height() * 0.0723));
    b.x_max = inner.width();
    // A piece moving down turns only once its top has passed y_max; in a corner, where the
    // second test wins, it may go one step further before it turns again.
    b.y_max = std::max(0, field_bottom - piece_height - 2 * b.step_y);
    return b;
}

} // namespace sq
