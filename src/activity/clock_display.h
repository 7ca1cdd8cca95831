#pragma once
// The countdown clock as a window shows it: the frame clock_frame with a small clock picture
// and the digit pictures clock(0..2), drawn from the ten hidden digit pictures digit(0..9).
// A window that runs a clock owns one and hands it to start_clock and tick_clock.

#include "activity/clock_face.h"

#include <QFrame>
#include <QPixmap>

#include <array>

class QLabel;

namespace sq {

class ClockDisplay : public QFrame, public ClockFace {
    Q_OBJECT
public:
    explicit ClockDisplay(QWidget* parent = nullptr);

    void show_digit(int place, int digit) override;

    // The frame and its pictures at scale times their designed size (1 at first); the
    // pictures are drawn again at the new size.
    void set_scale(double scale);
    double scale() const { return scale_; }

    // The digit each place shows now; a new clock shows 0 0 0.
    int shown_digit(int place) const { return shown_.at(place); }
    // The three digits on show, hundreds first: "987".
    QString reading() const;
    QLabel* digit_label(int place) const { return clock_.at(place); }
    const QPixmap& digit_picture(int digit) const { return digit_.at(digit); }

private:
    void draw_pictures();

    double scale_ = 1.0;
    QLabel* small_clock_ = nullptr;
    std::array<QPixmap, 10> digit_;
    std::array<QLabel*, clock_digit_places> clock_{};
    std::array<int, clock_digit_places> shown_{};
};

} // namespace sq
