#pragma once
// Where everything of the hall of fame window stands, from the window's size: ten plates in
// two columns of five, the trophy, the chosen flag with its country and the OK button down the
// middle, and the 24 flags in two rows along the bottom. All in twips; W and H are the
// window's outer width and height.

#include <QRectF>
#include <QSizeF>

#include <array>

namespace sq {

inline constexpr int fame_plate_count = 10;
inline constexpr int fame_flag_count = 24;
inline constexpr int flags_per_fame_row = 12;

struct HallOfFameSizes {
    QSizeF trophy;  // the picture's own size (its proportions are kept); empty: none
    QSizeF country; // the country label at its text's size
    QSizeF ok_button;
};

struct HallOfFameGeometry {
    double scale = 1; // of the designed sizes, from the window's size
    QSizeF plate;
    std::array<QRectF, fame_plate_count> plates;
    std::array<QRectF, fame_flag_count> flags;
    QRectF trophy;
    QRectF main_flag;
    QRectF country;
    QRectF ok_button;
    QPointF title; // the title's top left; its shadow lies below right
    QPointF title_shadow;
    double title_points = 30;
    double plate_points = 10;
};

class HallOfFameLayout {
public:
    // The designed sizes, which fit a window of 1024 by 768 pixels and grow with larger ones.
    static constexpr double design_width = 15360;
    static constexpr double design_height = 11520;
    static constexpr double plate_width = 4200;
    static constexpr double plate_height = 1020;
    static constexpr double flag_side = 480;
    static constexpr double trophy_height_share = 0.19;
    static constexpr double main_flag_height_share = 0.085;

    // The designed sizes are taken times this: 1 on the designed window, more on larger ones,
    // less (down to a half) on smaller ones.
    static double scale_for(const QSizeF& window);

    // Every place for a window of this size; the trophy, the country label and the button
    // keep the sizes given (the trophy its proportions).
    static HallOfFameGeometry compute(const QSizeF& window, const HallOfFameSizes& sizes);

    // The frame over flag i: a little larger than the flag, on its centre.
    static QRectF flag_pointer(const QRectF& flag);
};

} // namespace sq
