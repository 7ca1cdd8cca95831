/*
 * Computes the rectangles of the hall of fame window from its size alone, without touching a
 * widget. One scale is found first and sizes the plates, flags and type, while most positions are
 * shares of the window's width or height. The same input gives the same geometry, so it can be
 * computed again at each resize.
 */
#include "records/hall_of_fame_layout.h"

#include "core/rounding.h"

#include <algorithm>

namespace sq {

namespace {

constexpr double minimum_scale = 0.5;
constexpr double title_designed_points = 30;
constexpr double plate_designed_points = 10;
constexpr double shadow_share = 0.0025;
constexpr double pointer_growth = 1.25;

QRectF centred_at_top(double window_width, double top, const QSizeF& size)
{
    return QRectF((window_width - size.width()) / 2, top, size.width(), size.height());
}

} // namespace

double HallOfFameLayout::scale_for(const QSizeF& window)
{
    // The tighter side decides: 28800 by 16200 twips gives 1.875 and 1.40625, so the scale is
    // 1.40625 and the design fits both ways.
    return std::max(minimum_scale,
                    std::min(window.width() / design_width, window.height() / design_height));
}

HallOfFameGeometry HallOfFameLayout::compute(const QSizeF& window, const HallOfFameSizes& sizes)
{
    const double w = window.width();
    const double h = window.height();
    HallOfFameGeometry g;
    g.scale = scale_for(window);
    g.title_points = title_designed_points * g.scale;
    g.plate_points = plate_designed_points * g.scale;
    g.title = QPointF(0, 0);
    g.title_shadow = QPointF(shadow_share * w, shadow_share * h);

    // Places 1 to 5 down the left half, 6 to 10 down the right half.
    g.plate = QSizeF(plate_width * g.scale, plate_height * g.scale);
    // Centres a plate in its half. At 15360 by 11520 b is 1740, c is 9420 and d is 1382.
    const int b = rounded((w / 2 - g.plate.width()) / 2);
    const int c = rounded(b + w / 2);
    const int d = rounded(0.12 * h);
    for (int i = 0; i < fame_plate_count; ++i) {
        // Five rows take five of six equal steps below d; the sixth helps keep the lowest plates
        // clear of the flags.
        const double top = (h - d) / 6 * (i % 5) + d;
        g.plates[static_cast<size_t>(i)] = QRectF(QPointF(i < 5 ? b : c, top), g.plate);
    }

    if (!sizes.trophy.isEmpty()) {
        // As high as the room above the chosen flag allows, no wider than the gap between
        // the plates, in its own proportions.
        const double room_width = std::max(0.0, w / 2 - g.plate.width()) * 0.9;
        QSizeF trophy =
            sizes.trophy.scaled(QSizeF(room_width, trophy_height_share * h), Qt::KeepAspectRatio);
        g.trophy = centred_at_top(w, 0.3 * h, trophy);
    }
    // The height share takes over only when the scale is held at its minimum; otherwise twice the
    // flag side is at most a twelfth of the height.
    const double main_side = std::min(2 * flag_side * g.scale, main_flag_height_share * h);
    g.main_flag = centred_at_top(w, 0.5 * h, QSizeF(main_side, main_side));
    g.country = centred_at_top(w, 0.6 * h, sizes.country);
    g.ok_button = centred_at_top(w, 0.7 * h, sizes.ok_button);

    const double side = flag_side * g.scale;
    // Twelve flags have thirteen gaps, counting both edges: (15360 - 5760) / 13 rounds to 738, so
    // the second flag starts at 1956.
    const int gap = rounded((w - flags_per_fame_row * side) / (flags_per_fame_row + 1));
    const int first_row_top = rounded(0.82 * h);
    for (int i = 0; i < fame_flag_count; ++i) {
        const int k = i % flags_per_fame_row;
        const double top = i < flags_per_fame_row ? first_row_top : first_row_top + side;
        g.flags[static_cast<size_t>(i)] = QRectF(gap * (k + 1) + k * side, top, side, side);
    }
    return g;
}

QRectF HallOfFameLayout::flag_pointer(const QRectF& flag)
{
    // A flag of 480 gets a frame of 600, which stands out 60 on each side.
    const QSizeF size = flag.size() * pointer_growth;
    return QRectF(flag.center() - QPointF(size.width() / 2, size.height() / 2), size);
}

} // namespace sq
