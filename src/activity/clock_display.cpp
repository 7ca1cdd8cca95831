/*
 * Shows a three-digit countdown as pictures in a coloured frame. The constructor makes the labels,
 * draw_pictures renders the ten digits and lays everything out for the current scale, and
 * show_digit puts one digit in its place. The digits on show are also kept as numbers, from which
 * a change of scale restores the pictures and the screen reader's text is made.
 */
#include "activity/clock_display.h"

#include "core/picture_loader.h"
#include "core/twips.h"
#include "widgets/control_names.h"
#include "widgets/icon_store.h"
#include "widgets/program_accessibility.h"
#include "widgets/widget_style.h"

#include <QLabel>

namespace sq {

namespace {

// The designed frame, in twips.
constexpr double frame_width = 1935;
constexpr double frame_height = 735;
constexpr QRgb frame_colour = 0x0000C0;
constexpr double picture_top = 120;
// Digit places stand 360 twips apart, so neighbouring labels overlap by 120. The units end at 1320
// + 480 = 1800, inside the frame's 1935.
constexpr double clock_picture_side = 480;
constexpr double small_clock_left = 120;
// Left edge of each place: units, tens, hundreds.
constexpr std::array<double, clock_digit_places> place_left{1320, 960, 600};

QLabel* clock_picture_label(QWidget* parent, const QString& name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setScaledContents(true);
    return label;
}

} // namespace

ClockDisplay::ClockDisplay(QWidget* parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("clock_frame"));
    // Its digits are pictures: the clock is read out as one text with the seconds it shows.
    set_accessible_role(this, QAccessible::StaticText);
    // fromRgb ignores the alpha byte, which is zero in frame_colour, so the blue is opaque.
    set_back_colour(this, QColor::fromRgb(frame_colour));
    small_clock_ = clock_picture_label(this, QStringLiteral("small_clock"));
    hide_from_screen_reader(small_clock_);
    for (int place = 0; place < clock_digit_places; ++place) {
        clock_[place] = clock_picture_label(this, indexed_name("clock", place));
        hide_from_screen_reader(clock_[place]);
    }
    // Must come before the first show_digit, which copies its picture from digit_.
    draw_pictures();
    // A new clock reads 000, which is what start_clock takes the places to show.
    for (int place = 0; place < clock_digit_places; ++place)
        show_digit(place, 0);
}

QString ClockDisplay::reading() const
{
    QString digits;
    // Places count up from the units, so the walk runs downwards: shown_ of {5, 4, 0} reads "045".
    for (int place = clock_digit_places - 1; place >= 0; --place)
        digits += QString::number(shown_[place]);
    return digits;
}

void ClockDisplay::set_scale(double scale)
{
    if (scale <= 0 || scale == scale_)
        return;
    scale_ = scale;
    // This replaces the pictures in digit_ only; the place labels keep their old ones until the
    // loop below sets them again from shown_.
    draw_pictures();
    for (int place = 0; place < clock_digit_places; ++place)
        show_digit(place, shown_[place]);
}

void ClockDisplay::draw_pictures()
{
    const double s = scale_;
    setFixedSize(twips_to_pixels(frame_width * s, frame_height * s));
    const QSize side = twips_to_pixels(clock_picture_side * s, clock_picture_side * s);
    for (int d = 0; d < static_cast<int>(digit_.size()); ++d)
        digit_[d] = load_icon_picture(IconStore::digit_file(d), side);
    small_clock_->setGeometry(twips_rect(small_clock_left * s, picture_top * s,
                                         clock_picture_side * s, clock_picture_side * s));
    small_clock_->setPixmap(load_icon_picture(QStringLiteral("small_clock.svg"), side));
    for (int place = 0; place < clock_digit_places; ++place)
        clock_[place]->setGeometry(twips_rect(place_left[place] * s, picture_top * s,
                                              clock_picture_side * s, clock_picture_side * s));
}

void ClockDisplay::show_digit(int place, int digit)
{
    // A place or digit out of range is ignored and leaves the clock as it was.
    if (place < 0 || place >= clock_digit_places || digit < 0
        || digit >= static_cast<int>(digit_.size()))
        return;
    clock_[place]->setPixmap(digit_[digit]);
    // Stored before the name is set, because reading() builds the text from shown_; toInt then
    // drops the leading zeros, so "045" is announced as 45.
    shown_[place] = digit;
    setAccessibleName(tr("Seconds left: %1").arg(reading().toInt()));
}

} // namespace sq
