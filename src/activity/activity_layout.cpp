#include "activity/activity_layout.h"

#include "core/rounding.h"
#include "core/twips.h"

#include <algorithm>

namespace sq {

namespace {

// The screen the proportions were made for.
constexpr double designed_screen_width = 1024.0;
constexpr double designed_screen_height = 768.0;
// Up to four times: a 4096-pixel-wide screen without scaling shows the scenes as 1024 does.
constexpr double largest_scale = 4.0;
constexpr double smallest_scale = 0.25;
// Space kept between controls that the proportions alone would let touch, and at the
// window's edges.
constexpr double gap_twips = 120.0;
constexpr int margin_pixels = 8;

// The top of the sky frame: at 0.58 of the screen's height, but never past the window's
// bottom edge.
double sky_frame_top_pixels(QSize outer, QSize screen)
{
    return 0.58 * std::min(screen.height(), outer.height());
}

} // namespace

QString pad_key_caption(int index)
{
    if (index == minus_key_index)
        return QStringLiteral("-");
    return QString::number((index + 1) % 10);
}

QRect ActivityGeometry::scene_rect(int left, int top, int width, int height) const
{
    return twips_rect(left * scale, top * scale, width * scale, height * scale);
}

QPoint ActivityGeometry::scene_point(int x, int y) const
{
    return twips_point(x * scale, y * scale);
}

double ActivityLayout::row_scale(QSize outer)
{
    const double by_size =
        std::min(outer.width() / designed_screen_width, outer.height() / designed_screen_height);
    return std::clamp(by_size, 1.0, largest_scale);
}

double ActivityLayout::scene_scale(QSize outer, QSize inner, QSize screen)
{
    // A wide screen gives the scene the width it has, as long as the height allows.
    const double by_size =
        std::max(outer.width() / designed_screen_width, outer.height() / designed_screen_height);
    double scale = std::clamp(by_size, 1.0, largest_scale);

    // The scene must fit across the window and between its place and the bottom edge.
    const FlightScene scene = FlightScene::designed();
    const QSize frame = twips_to_pixels(scene.frame_width, scene.frame_height);
    const double fits_across = (inner.width() - 2.0 * margin_pixels) / frame.width();
    const double fits_below =
        (inner.height() - margin_pixels - sky_frame_top_pixels(outer, screen)) / frame.height();
    scale = std::min({scale, fits_across, fits_below});
    return std::max(scale, smallest_scale);
}

ActivityGeometry ActivityLayout::compute(const ActivityLayoutInput& input)
{
    ActivityGeometry g;
    g.scale = scene_scale(input.outer, input.inner, input.screen);
    g.row_scale = row_scale(input.outer);
    const double s = g.scale;
    const double r = g.row_scale;
    const double W = pixels_to_twips(input.outer.width());
    const double H = pixels_to_twips(input.outer.height());
    const double SW = pixels_to_twips(input.inner.width());
    const double SH = pixels_to_twips(input.inner.height());
    const double screen_width = pixels_to_twips(input.screen.width());

    // The buttons: a row across the upper middle of the window.
    const double button_width = 0.1 * W;
    const double button_height = 0.12 * H;
    const double button_top = 0.3 * H;
    for (int i = 0; i < activity_button_count; ++i)
        g.buttons[i] =
            twips_rect(0.05 * W + 0.155 * W * i, button_top, button_width, button_height);

    // The top band: clock at the left, progress at the right, the title centred between.
    g.clock_frame = twips_rect(0, 0, clock_frame_width * r, clock_frame_height * r);
    const double progress_width = pixels_to_twips(input.progress.width());
    const double progress_left = SW - progress_width;
    g.progress =
        twips_rect(progress_left, 0, progress_width, pixels_to_twips(input.progress.height()));
    const double label_width = pixels_to_twips(input.activity_label.width());
    const double label_height = pixels_to_twips(input.activity_label.height());
    const double clock_width = clock_frame_width * r;
    const double label_left = std::max<double>(
        clock_width, clock_width + (progress_left - clock_width - label_width) / 2);
    g.activity_label = twips_rect(label_left, 0, label_width, label_height);
    const double caption_width = pixels_to_twips(input.level_caption.width());
    g.level_caption = twips_rect(label_left + (label_width - caption_width) / 2, label_height,
                                 caption_width, pixels_to_twips(input.level_caption.height()));
    const double top_band_bottom =
        std::max({clock_frame_height * r, pixels_to_twips(input.progress.height()),
                  label_height + pixels_to_twips(input.level_caption.height())});

    // The number pad: below the top band and above the buttons, even where the window's
    // proportions would let them meet.
    const double key_top = std::max<double>(rounded(0.15 * H), top_band_bottom + gap_twips);
    const double key_height = std::min<double>(rounded(0.12 * H), button_top - gap_twips - key_top);
    // Ten keys stand W / 11 apart; with the minus key the eleven share the same width.
    const int keys = std::clamp(input.pad_keys, pad_key_count, largest_pad_key_count);
    const double key_step = keys == pad_key_count
        ? rounded(W / 11)
        : (rounded(W / 11) * (pad_key_count - 1)) / (keys - 1.0);
    for (int i = 0; i < keys; ++i)
        g.keys[i] = twips_rect(rounded(0.06 * W) + rounded(key_step * i), key_top,
                               rounded(0.05 * W), key_height);

    // The flight scene, centred across the screen (or the window, when that is narrower) at
    // 0.58 of its height, and above the bottom edge.
    const FlightScene scene = FlightScene::designed();
    const double frame_width = scene.frame_width * s;
    const double frame_height = scene.frame_height * s;
    const double frame_left = (std::min(screen_width, SW) - frame_width) / 2;
    const double frame_top =
        std::min(pixels_to_twips(static_cast<int>(sky_frame_top_pixels(input.outer, input.screen))),
                 SH - frame_height - gap_twips);
    g.sky_frame = twips_rect(frame_left, frame_top, frame_width, frame_height);

    // The question row, centred between the buttons and the sky frame.
    const double row_height = pixels_to_twips(input.answer_height);
    const double buttons_bottom = button_top + button_height;
    const double row_top = (frame_top - (buttons_bottom + row_height)) / 2 + buttons_bottom;
    const double picture = picture_side * r;
    const double picture_top = row_top + (row_height - picture) / 2;
    const double spacing = rounded(0.05 * W);
    const double number_width = 0.12 * W;
    const double answer_width = 0.15 * W;
    double left = 0.15 * W;
    g.number1 = twips_rect(left, row_top, number_width, row_height);
    left += number_width + spacing;
    g.sign = twips_rect(left, picture_top, picture, picture);
    left += picture + spacing;
    g.number2 = twips_rect(left, row_top, number_width, row_height);
    left += number_width + spacing;
    g.equal = twips_rect(left, picture_top, picture, picture);
    left += picture + spacing;
    const double answer_left = left;
    g.answer = twips_rect(answer_left, row_top, answer_width, row_height);

    // The faces, right of the answer, the right-looking one a little further left; they are
    // never shown together.
    const double face_top = row_top + (row_height - picture) / 2;
    const double face_left = std::min(answer_left + 1.5 * answer_width, SW - gap_twips - picture);
    g.face_left = twips_rect(face_left, face_top, picture, picture);
    g.face_right = twips_rect(face_left - 0.0125 * W, face_top, picture, picture);
    return g;
}

} // namespace sq
