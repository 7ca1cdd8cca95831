#pragma once
// The game set-up window: before each game the student chooses the operation of its
// questions (seven pictures), how much of the result the game shows (View, Preview, Flash,
// No View) and the flash time, then starts the game or cancels. The keyboard reaches the
// pictures as one stop of Tab and goes among them with the arrows. Every choice goes straight
// into the settings and stays there however the window is left.

#include "core/activity_catalogue.h"
#include "core/value_types.h"
#include "games/game_choice.h"

#include <QDialog>

#include <array>
#include <optional>

class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace sq {

inline constexpr int game_operation_count = 7;

class GameMenuForm final : public QDialog {
    Q_OBJECT
public:
    // Loads for the game of catalogue index game_index (7 Riri Dove, 8 Duru Vevodudi).
    explicit GameMenuForm(int game_index = riri_dove_index, QWidget* parent = nullptr);

    // Operation 0..6 chosen: its picture lit, its caption shown, and the choice becomes it.
    void choose_game_operation(int i);
    // What is chosen now, and whether the student cancelled.
    GameChoice choice() const;
    bool cancelled() const { return cancel_chosen_; }
    void raise_flash_time();
    void lower_flash_time();

    QLabel* title_label() const { return title_label_; }
    QLabel* game_label() const { return activity_label_; }
    QLabel* operation_label() const { return activity_operation_; }
    QLabel* flash_label() const { return flash_time_label_; }
    QFrame* operation_box(int i) const { return operation_boxes_.at(i); }
    QLabel* operation_picture(int i) const { return operation_pictures_.at(i); }
    QRadioButton* view_option(int i) const { return view_options_.at(i); }
    QPushButton* set_flash_button() const { return set_flash_button_; }
    QFrame* flash_panel() const { return flash_word_panel_; }
    QToolButton* flash_up() const { return spin_up_; }
    QToolButton* flash_down() const { return spin_down_; }
    QPushButton* flash_ok_button() const { return flash_ok_button_; }
    QToolButton* start_button() const { return start_; }
    QToolButton* cancel_button() const { return cancel_; }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // The seven pictures are one stop of Tab, wherever the arrows took the focus among them.
    bool focusNextPrevChild(bool next) override;

private:
    int widen_for_texts();
    void build_titles();
    void build_operations();
    void build_view_frame();
    void build_flash_panel();
    void build_leave_buttons();
    void show_flash_time();
    void open_flash_panel();
    void close_flash_panel();
    void cancel();
    void set_focus_order();
    // The operation whose picture (or its box) the control is; -1 for any other control.
    int operation_of(const QObject* control) const;
    // The arrows move the focus through the pictures in the order they are read.
    void move_among_operations(int operation, int step);

    QLabel* title_label_ = nullptr;
    QLabel* activity_label_ = nullptr;
    QLabel* activity_operation_ = nullptr;
    std::array<QFrame*, game_operation_count> operation_boxes_{};
    std::array<QLabel*, game_operation_count> operation_pictures_{};
    std::array<QRadioButton*, 4> view_options_{};
    QPushButton* set_flash_button_ = nullptr;
    QFrame* flash_word_panel_ = nullptr;
    QToolButton* spin_up_ = nullptr;
    QToolButton* spin_down_ = nullptr;
    QLabel* flash_time_label_ = nullptr;
    QPushButton* flash_ok_button_ = nullptr;
    QToolButton* start_ = nullptr;
    QToolButton* cancel_ = nullptr;
    int game_index_ = riri_dove_index;
    // The game's caption: " Riri Dove  ", shown over the pictures and handed to the game.
    Text game_caption_;
    int chosen_operation_ = 0;
    bool cancel_chosen_ = false;
};

// The game set-up of the launcher for the game of game_index: the busy pointer, then the
// window, modally; returns when it has closed, with what was chosen, or nothing when the
// student cancelled.
std::optional<GameChoice> open_game_setup(QWidget* parent, int game_index);

} // namespace sq
