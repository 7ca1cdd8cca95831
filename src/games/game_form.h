#pragma once
// What both game windows share: the question with the answer built so far, the progress,
// titles, clock, extra-numbers bar, blinking help line, the exit and hint buttons, and the
// steps of a game: the first showing, the next question, a pick judged by the round, the
// pause after a completed answer and the end of the game. Each game adds its own pieces,
// layout and way of picking (RiriDoveGame, DuruVevodudiGame).

#include "activity/question_generator.h"
#include "activity/question_row.h"
#include "core/day_clock.h"
#include "core/run_result.h"
#include "widgets/announcer.h"
#include "core/random_source.h"
#include "core/run_record.h"
#include "games/game_choice.h"
#include "games/game_layout.h"
#include "games/game_round.h"
#include "games/game_rules.h"

#include <QDialog>

#include <array>
#include <functional>
#include <initializer_list>
#include <optional>

class QAbstractButton;
class QFrame;
class QLabel;
class QScrollBar;
class QTimer;
class QToolButton;

namespace sq {

class ClockDisplay;

class GameForm : public QDialog {
    Q_OBJECT
public:
    ~GameForm() override;

    // The question asked before a game is left early; tests answer it.
    void set_exit_question(std::function<bool(QWidget*)> question);
    // The hint window; tests replace it.
    void set_hint_window(std::function<void(QWidget*)> show_hint);
    // A steady clock in milliseconds for the pause after an answer; tests script it.
    void set_steady_clock(std::function<qint64()> now_ms);

    GameKind kind() const { return kind_; }
    // The choice the game was started with, its view mode and flash time kept in range.
    const GameChoice& choice() const { return choice_; }
    const RunRecord& record() const { return record_; }
    const GameRound& round() const { return *round_; }
    bool layout_pending() const { return layout_pending_; }
    bool game_finished() const { return game_finished_; }
    // True while a completed answer is on show before the next question.
    bool pausing() const;

    QLabel* number1() const { return question_row_->number1(); }
    QLabel* number2() const { return question_row_->number2(); }
    QLabel* sign() const { return question_row_->sign(); }
    QFrame* question_viewer() const { return question_viewer_; }
    const Announcer* announcer() const { return announcer_; }
    QLabel* word_assembly() const { return word_assembly_; }
    QLabel* progress_label() const { return progress_label_; }
    QLabel* activity_label() const { return activity_label_; }
    QLabel* level_caption() const { return level_caption_; }
    QLabel* help_label() const { return help_label_; }
    QLabel* extra_caption() const { return extra_caption_; }
    QScrollBar* extra_numbers_bar() const { return extra_bar_; }
    ClockDisplay* clock_frame() const { return clock_frame_; }
    QAbstractButton* button(int index) const;
    QTimer* clock_timer() const { return clock_timer_; }
    QTimer* help_timer() const { return help_timer_; }
    QTimer* delay_timer() const { return delay_timer_; }
    QTimer* pause_timer() const { return pause_timer_; }

public slots:
    void done(int result) override;

signals:
    // The pieces of a new question are in place.
    void question_shown();
    // The last question has been answered, and run is its result; the window closes when this returns.
    void run_ended(const sq::RunResult& run);

protected:
    // A game of choice's operation, shown as choice says; the number of questions comes from
    // the settings.
    // The run's result carries student_name, the signed-in student's.
    GameForm(GameKind kind, GameChoice choice, QWidget* parent, RandomSource& random,
             DayClock& day_clock, Text student_name);

    // Places every control for the window's present size; run at the first showing and
    // whenever the size changes afterwards.
    virtual void place_controls() = 0;
    // Hides the pieces of the question before.
    virtual void hide_pieces() = 0;
    // Sets out the pieces of the question that the round has just begun.
    virtual void set_up_pieces() = 0;
    // A right pick of piece has been counted: the game shows it (placed tells whether the
    // answer is now complete).
    virtual void piece_placed(int piece, bool complete) = 0;
    // The flash time is over.
    virtual void flash_over() = 0;
    // The answer is complete: the game stops what moves.
    virtual void question_done() { }
    // The game's own timers, stopped when the window closes or the game ends.
    virtual void stop_game_timers() { }
    // Shows the game's own controls after the layout, beside the shared ones.
    virtual void show_game_controls() { }

    // A character typed on the keyboard (a digit or the minus sign): the game takes it as
    // its own pick of a piece showing it.
    virtual PickResult type_character(QChar typed) = 0;

    // The shared steps.
    void next_question();
    PickResult pick_piece(int piece);
    // A typed character that no piece in play shows: a wrong pick.
    PickResult pick_missing_character();
    void show_shared_controls();
    // The size-free facts of the present window for the layouts.
    GameLayoutInput layout_input(QSize word_viewer = {}) const;
    double scale() const;
    void place_shared_fonts(double scale);
    void place_question_viewer(const QRect& area);
    void place_faces(const QRect& left, const QRect& right);
    void place_buttons(const QRect& exit, const QRect& hint);
    void set_extra_caption(const QString& caption_start);

    RandomSource& random() { return random_; }
    DayClock& day_clock() { return day_clock_; }
    qint64 steady_ms() const;
    int view_mode() const;
    // A button showing one of the program's pictures, drawn anew whenever its size changes.
    QToolButton* make_button(const QString& name, const QString& accessible,
                             const QString& picture_file);
    static void fit_button(QToolButton* button, const QRect& place);
    // A bar the keyboard reaches and moves with its arrows, marked while it has the focus.
    void make_keyboard_bar(QScrollBar* bar);
    // Tab goes through the controls in this order: the game's own and the shared ones as the
    // window shows them, read top to bottom and left to right.
    static void set_focus_order(std::initializer_list<QWidget*> order);

    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    QScrollBar* extra_bar_ = nullptr;
    QLabel* extra_caption_ = nullptr;
    QLabel* help_label_ = nullptr;

private:
    void build_controls();
    void build_question_viewer();
    void first_showing();
    void complete_question();
    void end_game();
    void stop_timers();
    void help_tick();
    void hint_clicked();
    PickResult show_pick(int piece, PickResult result);
    // The answer built so far, shown and named for a screen reader.
    void show_assembled(const QString& answer);
    // The new question, said to a screen reader once.
    void announce_question();
    void extra_numbers_changed(int value);

    GameKind kind_;
    GameChoice choice_;
    RunRecord record_;
    Text student_name_;
    RandomSource& random_;
    DayClock& day_clock_;
    QuestionGenerator generator_;
    std::optional<GameRound> round_;
    std::function<bool(QWidget*)> exit_question_;
    std::function<void(QWidget*)> hint_window_;
    std::function<qint64()> steady_clock_;
    bool layout_pending_ = true;
    bool game_finished_ = false;
    int help_blink_count_ = 0; // times the help line blinked off
    QString extra_caption_start_;

    QFrame* question_viewer_ = nullptr;
    Announcer* announcer_ = nullptr;
    std::optional<QuestionRow> question_row_;
    QLabel* word_assembly_ = nullptr;
    QLabel* progress_label_ = nullptr;
    QLabel* activity_label_ = nullptr;
    QLabel* level_caption_ = nullptr;
    ClockDisplay* clock_frame_ = nullptr;
    std::array<QToolButton*, 2> buttons_{};
    QLabel* face_left_ = nullptr;
    QLabel* face_right_ = nullptr;
    QTimer* clock_timer_ = nullptr;
    QTimer* help_timer_ = nullptr;
    QTimer* delay_timer_ = nullptr;
    QTimer* pause_timer_ = nullptr;
    QSize faces_rendered_;
};

} // namespace sq
