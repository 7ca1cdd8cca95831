#pragma once
// Where the main window's choices, pictures and games panel go, computed from the window's
// size in twips so that the arithmetic can be checked without a screen.

#include <QRectF>
#include <QSizeF>

#include <array>

namespace sq {

inline constexpr int choice_label_count = 8;  // choice_label(0..7); 7 is " Games "
inline constexpr int activity_icon_count = 7; // activity_icon(0..6)
inline constexpr int games_label_index = 7;
inline constexpr int first_large_picture = 1; // Image_graphic(1..4)
inline constexpr int last_large_picture = 4;

// The designed sizes in twips, for a screen 9600 twips wide and 7200 high.
inline constexpr double designed_choice_label_height = 552; // choice_label(0) at Arial 24
inline constexpr double designed_icon_side = 480;           // activity_icon(i)
inline constexpr double designed_game_border_side = 615;    // menu_border(i)
inline constexpr double designed_game_image_side = 510;     // menu_image(i)

// What the layout is computed from; every length in twips.
struct MainFormMetrics {
    double outer_width = 0;  // W: the whole window
    double outer_height = 0; // H
    double inner_width = 0;  // SW: the area below the menu bar
    double inner_height = 0; // SH
    double screen_width = 0;
    double screen_height = 0;
    // choice_label(0..6) fitted to their captions at choice_label_points(screen_width,
    // screen_height).
    std::array<QSizeF, activity_icon_count> label_sizes{};
    // choice_label(0) as designed, before its font changes; half of it places the icons.
    double designed_label_height = designed_choice_label_height;
    // Designed sizes; the icons grow with the labels' font and the game pictures with the
    // panel, so that both keep their designed proportions on any screen.
    QSizeF icon_size{designed_icon_side, designed_icon_side};
    QSizeF game_border_size{designed_game_border_side, designed_game_border_side};
    QSizeF game_image_size{designed_game_image_side, designed_game_image_side};
    // menu_image_label(0..1) and prompt_label, fitted to their captions at the panel's
    // scale (games_panel_scale).
    std::array<QSizeF, 2> game_label_sizes{};
    // " Games " in its font; a longer language widens its label.
    QSizeF games_label_size;
    QSizeF prompt_size;
};

// Where everything goes, in twips. Rectangles of the background's children are in the
// background's coordinates; those inside the games panel in the panel's, and each game
// picture in its border's.
struct MainFormLayout {
    double label_points = 0;
    std::array<QRectF, choice_label_count> labels{};
    std::array<QRectF, activity_icon_count> icons{};
    std::array<QRectF, last_large_picture + 1> large_pictures{}; // 1..4 used
    QRectF games_panel;
    std::array<QRectF, 2> game_borders{};
    std::array<QRectF, 2> game_images{};
    std::array<QRectF, 2> game_labels{};
    QRectF prompt;
};

// The font size of the eight choice labels: 24 points on a screen 9600 twips wide, growing
// in proportion with the width. A screen wider than 4:3 counts only as wide as 4/3 of its
// height, so that the taller letters do not run into the pictures below them.
double choice_label_points(double screen_width, double screen_height);
// How much the choices have grown from their design: 1 on a screen 9600 twips wide.
double choice_scale(double screen_width, double screen_height);
// How much the games panel has grown from its design: 1 in a window 7200 twips high.
double games_panel_scale(double outer_height);

MainFormLayout lay_out_main_form(const MainFormMetrics& metrics);

// 25 for a main window exactly 9696 or 9720 twips wide, otherwise 31.
int screen_type_for_width(double outer_width);

} // namespace sq
