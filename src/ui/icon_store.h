#pragma once
// The main window's hidden store of small pictures, which other windows copy when they
// load: digits, faces, button icons, the seven activity icons and the two game pictures.

#include <QPixmap>
#include <QString>

#include <array>

namespace sq {

inline constexpr int digit_picture_count = 10;
inline constexpr int activity_picture_count = 7;
inline constexpr int game_picture_count = 2;

class IconStore {
public:
    // Reads every picture from the "pictures" folder of the program folder; a missing
    // picture stays null.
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
    // Image1(0..6): the activity of the same index.
    const QPixmap& activity_icon(int i) const { return activity_icons_.at(i); }
    // menu_image(0..1): 0 Riri Dove, 1 Duru Vevodudi; the lit look is the highlighted one.
    const QPixmap& game_picture(int i) const { return game_pictures_.at(i); }
    const QPixmap& game_picture_lit(int i) const { return game_pictures_lit_.at(i); }

    // The file name of each stored picture in the "pictures" folder.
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

} // namespace sq
