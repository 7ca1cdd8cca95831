#pragma once
// Riri Dove: the result's characters stand in the answer row; the student drags the blinking
// one up onto a number piece of the row along the top that shows the same character. A white
// guide line follows the drag; a right drop joins the two pieces with a thick coloured line
// and strikes both through. From the keyboard, typing the character (or Enter on a number)
// drops the piece as the drag would. The window fills the screen without a frame.

#include "games/game_form.h"
#include "games/riri_dove_layout.h"

#include <QColor>
#include <QLine>
#include <QList>
#include <QPoint>

#include <array>
#include <optional>
#include <vector>

namespace sq {

class PaintedItems;
struct PaintedItem;

class RiriDoveGame final : public GameForm {
    Q_OBJECT
public:
    // A game as choice says (the set-up's operation, titles, view mode and flash time),
    // played by student_name.
    explicit RiriDoveGame(GameChoice choice, QWidget* parent = nullptr,
                          RandomSource& random = program_random(),
                          DayClock& day_clock = program_clock(), Text student_name = Text());

    // A joining line of a right drop: from the top of an answer piece to the bottom of the
    // number piece it was dropped on.
    struct Join {
        int answer = 0; // alphabet(answer)
        int place = 0;  // letter(place)
        int colour = 0; // palette index
    };
    // The ends of a joining line in the window's coordinates.
    QLine join_line(const Join& join) const;

    QLabel* answer_piece(int i) const { return alphabet_.at(i); }
    QLabel* number_piece(int place) const { return letter_.at(place); }
    // The piece (index of the round) that stands at a place of the number row.
    int piece_at_place(int place) const { return at_place_.at(place); }
    // The place of the number row where a piece stands.
    int place_of_piece(int piece) const;
    // The number piece's place under a point of the window, if any.
    std::optional<int> place_at(QPoint point) const;
    const RiriDoveGeometry& layout() const { return geometry_; }
    const NumberRow& row() const { return row_; }
    const std::vector<Join>& joins() const { return joins_; }
    std::optional<QPoint> guide_end() const { return guide_end_; }
    std::optional<int> target_place() const { return target_place_; }
    QPoint line_anchor() const;
    bool dragging() const { return dragging_; }
    bool letters_hidden() const { return letters_hidden_; }
    QTimer* blink_timer() const { return blink_timer_; }
    // Whether a number piece has been used (it wears the window's ground).
    bool is_used_place(int place) const;

    // The dragging steps, by points of the window; the mouse handlers call them.
    bool start_drag(int answer_piece);
    void drag_to(QPoint point);
    // A drop on no number piece is refused: it counts as no pick.
    PickResult drop_at(QPoint point);
    // The piece whose turn it is dropped on the number at place, as a screen reader's press
    // of the number does.
    PickResult place_current_piece(int place);

protected:
    void place_controls() override;
    void hide_pieces() override;
    void set_up_pieces() override;
    void piece_placed(int piece, bool complete) override;
    void flash_over() override;
    void stop_game_timers() override;
    // A typed character drops the piece whose turn it is on a free number showing it, as a
    // drag would; on a used one, or on none, the drop is wrong.
    PickResult type_character(QChar typed) override;

    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void build_pieces();
    void place_pieces();
    void place_answer_row();
    void hide_letters();
    void paint_piece(QLabel* piece, const PadKeyColours& colours);
    void blink();
    void stop_blinking();
    void end_drag();
    // After a drop on a number: a piece still to be placed blinks again.
    PickResult after_drop(PickResult result);
    int answer_piece_count() const;
    // Names for a screen reader: each piece with its character and whether it is used.
    void name_pieces();
    QList<PaintedItem> painted_joins() const;

    std::array<QLabel*, max_pieces> alphabet_{};
    std::array<QLabel*, max_pieces> letter_{};
    std::array<PadKeyColours, max_pieces> answer_colours_{};
    std::array<PadKeyColours, max_pieces> number_colours_{};
    std::array<int, max_pieces> at_place_{};
    QTimer* blink_timer_ = nullptr;
    bool blink_swapped_ = false;
    bool hide_pending_ = false;
    bool letters_hidden_ = false;
    bool dragging_ = false;
    std::optional<QPoint> guide_end_;
    std::optional<int> target_place_;
    std::vector<Join> joins_;
    PaintedItems* joins_read_ = nullptr;
    RiriDoveGeometry geometry_;
    NumberRow row_;
};

} // namespace sq
