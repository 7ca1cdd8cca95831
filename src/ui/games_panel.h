#pragma once
// The main window's games panel: the two game pictures in their frames with their captions,
// and the blinking prompt " SELECT A MATH GAME ".

#include "ui/main_form_layout.h"

#include <QFrame>
#include <QPixmap>

#include <array>

class QLabel;
class QTimer;

namespace sq {

class ClickableLabel;

class GamesPanel final : public QFrame {
    Q_OBJECT
public:
    explicit GamesPanel(QWidget* parent = nullptr);

    // The captions' and the prompt's fonts grown by scale from their design.
    void set_font_scale(double scale);
    // Places the panel and its contents (rectangles in twips) and draws the normal and the
    // highlighted look of each game picture (menu_image_original and menu_image_dark) at
    // their new size.
    void apply_layout(const MainFormLayout& layout);
    // The captions' sizes fitted to their text, in twips, for the layout.
    std::array<QSizeF, 2> caption_sizes() const;
    QSizeF prompt_size() const;

    // Item i highlighted: white caption on green with a frame, the lit picture, a white
    // frame around it.
    void highlight(int i);
    // Both items back to their normal look.
    void reset_games_menu();

    void start_blinking();
    void stop_blinking();
    bool is_blinking() const;

    ClickableLabel* game_image(int i) const { return images_.at(i); }
    ClickableLabel* game_caption(int i) const { return captions_.at(i); }
    QFrame* game_border(int i) const { return borders_.at(i); }
    QLabel* prompt() const { return prompt_; }

signals:
    // A game picture or its caption was clicked: 0 Riri Dove, 1 Duru Vevodudi.
    void game_chosen(int i);
    // Escape on the panel: the keyboard user closes it without a game.
    void dismissed();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void item_hovered(int i);
    void item_focused(int i);
    void blink();

    std::array<QFrame*, 2> borders_{};
    std::array<ClickableLabel*, 2> images_{};
    std::array<ClickableLabel*, 2> captions_{};
    QLabel* prompt_ = nullptr;
    QTimer* blink_timer_ = nullptr;
    bool picture_lit_ = false; // one game is lit by the pointer or the keyboard
    std::array<QPixmap, 2> normal_pictures_;
    std::array<QPixmap, 2> lit_pictures_;
};

} // namespace sq
