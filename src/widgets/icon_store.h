#pragma once
// The program's store of small pictures, which every window copies when it loads: digits,
// faces, button icons, the seven activity icons (whose pictures 1 to 4 are also the operator
// signs) and the two game pictures. One store serves the whole program: program_icons().

#include "core/arithmetic_operator.h"

#include <QPixmap>
#include <QString>

#include <array>

namespace sq {

inline constexpr int digit_picture_count = 10;
inline constexpr int activity_picture_count = 7;
inline constexpr int game_picture_count = 2;

class IconStore {
public:
    // Draws every picture from the program's built-in pictures.
    void load();

    const QPixmap& digit(int i) const { return digits_.at(i); }
    const QPixmap& face_left() const { return face_left_; }
    const QPixmap& face_right() const { return face_right_; }
    const QPixmap& exit_icon() const { return exit_icon_; }
    const QPixmap& exit2_icon() const { return exit2_icon_; }
    const QPixmap& print_icon() const { return print_icon_; }
    const QPixmap& focus_icon() const { return focus_icon_; }
    const QPixmap& arrow_icon() const { return arrow_icon_; }
    const QPixmap& question_icon() const { return question_icon_; }
    const QPixmap& ear_icon() const { return ear_icon_; }
    // The main window's activity_icon(0..6): the activity of the same index.
    const QPixmap& activity_icon(int i) const { return activity_icons_.at(i); }
    // menu_image(0..1): 0 Riri Dove, 1 Duru Vevodudi; the lit look is the highlighted one.
    const QPixmap& game_picture(int i) const { return game_pictures_.at(i); }
    const QPixmap& game_picture_lit(int i) const { return game_pictures_lit_.at(i); }

    // The picture of an operator: the activity icon of Addition for "+", and so on.
    const QPixmap& operator_icon(Operator op) const;

    // The file name of each stored picture among the built-in pictures.
    static QString digit_file(int i);
    static QString activity_file(int i);
    static QString game_file(int i, bool lit);

private:
    std::array<QPixmap, digit_picture_count> digits_;
    QPixmap face_left_;
    QPixmap face_right_;
    QPixmap exit_icon_;
    QPixmap exit2_icon_;
    QPixmap print_icon_;
    QPixmap focus_icon_;
    QPixmap arrow_icon_;
    QPixmap question_icon_;
    QPixmap ear_icon_;
    std::array<QPixmap, activity_picture_count> activity_icons_;
    std::array<QPixmap, game_picture_count> game_pictures_;
    std::array<QPixmap, game_picture_count> game_pictures_lit_;
};

// The program's one icon store, drawn on first use (the main window asks for it at start-up).
const IconStore& program_icons();

} // namespace sq
