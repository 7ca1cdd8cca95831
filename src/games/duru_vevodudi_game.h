#pragma once
// Duru Vevodudi: the result's characters and decoy digits fly about the upper part of the
// window as coloured pieces, each in one of eight directions, bouncing off the edges of
// their field. The student clicks them in the order of the result (or types their
// characters). Bars set the speed and the number of decoys; the arrow button scatters the
// pieces.

#include "games/duru_vevodudi_layout.h"
#include "games/game_form.h"

#include <QList>

#include <array>

namespace sq {

struct PaintedItem;

class DuruVevodudiGame final : public GameForm {
    Q_OBJECT
public:
    // A game as choice says (the set-up's operation, titles, view mode and flash time),
    // played by student_name.
    explicit DuruVevodudiGame(GameChoice choice, QWidget* parent = nullptr,
                              RandomSource& random = program_random(),
                              DayClock& day_clock = program_clock(), Text student_name = Text());

    QLabel* piece(int i) const { return alphabet_.at(i); }
    QLabel* word_viewer() const { return word_viewer_; }
    QScrollBar* speed_bar() const { return speed_bar_; }
    QTimer* movement_timer() const { return movement_timer_; }
    const PieceFlight& flight(int i) const { return flights_.at(i); }
    const FlightBounds& bounds() const { return bounds_; }
    const DuruVevodudiGeometry& layout() const { return geometry_; }

    // A click on piece i (any mouse button); the mouse handler calls it, and Enter or Space on
    // the piece.
    PickResult click_piece(int i);
    // The arrow button: every piece to a new place with new colours, keeping its direction.
    void scatter_pieces();
    // One tick of the movement timer.
    void move_pieces();

public slots:
    void done(int result) override;

protected:
    void place_controls() override;
    void hide_pieces() override;
    void set_up_pieces() override;
    void piece_placed(int piece, bool complete) override;
    void flash_over() override;
    void question_done() override;
    void stop_game_timers() override;
    void show_game_controls() override;
    // A typed character clicks a piece in play showing it; when none does, the pick is wrong.
    PickResult type_character(QChar typed) override;

    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void build_pieces();
    void place_pieces();
    void speed_changed(int value);
    int piece_height() const;
    // The words painted at the ends of the two bars, and where they stand, for a screen
    // reader.
    static std::array<QString, 4> bar_words();
    QList<PaintedItem> painted_words() const;

    std::array<QLabel*, max_pieces> alphabet_{};
    std::array<PieceFlight, max_pieces> flights_{};
    QLabel* word_viewer_ = nullptr;
    QLabel* speed_caption_ = nullptr;
    QScrollBar* speed_bar_ = nullptr;
    QToolButton* scatter_button_ = nullptr;
    QTimer* movement_timer_ = nullptr;
    DuruVevodudiGeometry geometry_;
    FlightBounds bounds_;
    QFont word_font_;
};

} // namespace sq
