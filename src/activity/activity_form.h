#pragma once
// The activity window: one run of question_count questions. The student answers with the
// keyboard or the on-screen number pad; every correct answer flies the airplane a step on
// over the flags while the countdown clock runs. The launcher opens it modally and it closes
// at the end of the run, or when the student leaves it.

#include "activity/activity_layout.h"
#include "activity/flight.h"
#include "activity/activity_texts.h"
#include "activity/pad_key_colours.h"
#include "activity/question_row.h"
#include "activity/question_generator.h"
#include "core/day_clock.h"
#include "core/run_record.h"
#include "core/run_result.h"
#include "core/random_source.h"
#include "core/value_types.h"
#include "widgets/announcer.h"

#include <QDialog>
#include <QPixmap>

#include <array>
#include <functional>
#include <optional>

class QAbstractButton;
class QFrame;
class QLabel;
class QLineEdit;
class QTimer;

namespace sq {

class ClickableLabel;
class ClockDisplay;

inline constexpr int answer_max_length = 5;

class ActivityForm final : public QDialog {
    Q_OBJECT
public:
    // Loads the window for the run that run describes (its activity and title; the number of
    // questions comes from the settings); the run starts when the window is first shown, and
    // the window keeps its record until it closes. The run's result carries student_name,
    // the signed-in student's.
    explicit ActivityForm(RunRecord run, QWidget* parent = nullptr,
                          RandomSource& random = program_random(),
                          DayClock& day_clock = program_clock(), Text student_name = Text());
    ~ActivityForm() override;

    // The question "&Exit" asks before the run is left; tests answer it.
    void set_exit_question(std::function<bool(QWidget*)> question);

    // The window's steps, in the order a run takes them.
    void form_setup();
    void generate_question();
    void update_progress_indicator();
    // Enter in the answer box, and "&Check": refuse an empty answer, otherwise judge it.
    void check_answer();
    // A click on number-pad key 0..9, or 10 (the minus key, where answers may be negative).
    void press_key(int index);
    // How many keys the pad has: 10, or 11 with the minus key.
    int key_count() const { return key_count_; }
    // The name of flag n's country into the country label, which stands over that flag.
    void flag_country_name(int n);

    // What the run has come to, for tests and the benchmark.
    const RunRecord& record() const { return record_; }
    bool layout_pending() const { return layout_pending_; }
    Integer correct_answer() const { return correct_answer_; }
    Flag first_try() const { return first_try_; }
    bool run_finished() const { return run_finished_; }
    int pressed_key() const { return pressed_key_; }
    const Flight& flight() const { return *flight_; }
    const ActivityGeometry& layout() const { return geometry_; }
    PadKeyColours key_colours(int index) const { return key_colours_.at(index); }

    QLineEdit* answer() const { return answer_; }
    QLabel* number1() const { return question_row_->number1(); }
    QLabel* number2() const { return question_row_->number2(); }
    QLabel* sign() const { return question_row_->sign(); }
    QLabel* progress_indicator() const { return progress_indicator_; }
    const Announcer* announcer() const { return announcer_; }
    QLabel* country() const { return country_; }
    QLabel* flight_icon() const { return flight_icon_; }
    QLabel* flag(int n) const { return flags_.at(n); }
    ClickableLabel* key(int index) const { return numbers_.at(index); }
    QAbstractButton* button(int index) const { return buttons_.at(index); }
    QTimer* flight_timer() const { return flight_timer_; }
    QTimer* clock_timer() const { return clock_timer_; }
    QTimer* numbers_timer() const { return numbers_timer_; }

signals:
    // A new question is on show.
    void question_shown();
    // The run's last question has been answered, and run is its result; the window closes when this returns.
    void run_ended(const sq::RunResult& run);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void build_controls();
    // Tells a screen reader the question on show, after what is said of the last answer.
    void say_question();
    void build_question_row();
    void build_number_pad();
    void build_buttons();
    void build_flight_scene();
    void load_pictures();
    void render_scaled_pictures();
    ActivityLayoutInput layout_input() const;
    void apply_layout();
    void place_flags();
    void place_numbers();
    void place_flight_scene();
    void show_controls();

    bool answer_key_pressed(QKeyEvent* event);
    void answer_right();
    void answer_wrong();
    void finish_run();
    void flight_tick();
    void flag_show_country();
    void end_key_flash();
    void paint_key(int index, int back, int fore);

    void exit_clicked();
    void check_clicked();
    void help_clicked();
    void reset_clicked();
    void undo_clicked();
    void focus_clicked();
    void stop_timers();

    RandomSource& random_;
    DayClock& day_clock_;
    QuestionGenerator generator_;
    std::function<bool(QWidget*)> exit_question_;

    // Run state.
    RunRecord record_;
    Text student_name_;
    int question_count_ = 1;
    bool layout_pending_ = true;
    bool run_finished_ = false;
    Integer correct_answer_ = 0;
    Flag first_try_ = flag_true;
    AnswerHeard answer_heard_ = AnswerHeard::nothing;
    Announcer* announcer_ = nullptr;
    std::optional<Flight> flight_;
    int key_count_ = pad_key_count;
    std::array<PadKeyColours, largest_pad_key_count> key_colours_{};
    int pressed_key_ = -1;
    int pressed_back_colour_ = 0;
    int pressed_fore_colour_ = 0;
    ActivityGeometry geometry_;
    double rendered_scale_ = 0.0;
    double rendered_row_scale_ = 0.0;

    // Controls.
    ClockDisplay* clock_frame_ = nullptr;
    QTimer* clock_timer_ = nullptr;
    QTimer* flight_timer_ = nullptr;
    QTimer* numbers_timer_ = nullptr;
    QFrame* sky_frame_ = nullptr;
    QLabel* sky_ = nullptr;
    QLabel* flight_icon_ = nullptr;
    std::array<QLabel*, 24> flags_{};
    QLabel* country_ = nullptr;
    QLabel* activity_label_ = nullptr;
    QLabel* level_caption_ = nullptr;
    QLabel* progress_indicator_ = nullptr;
    std::optional<QuestionRow> question_row_;
    QLineEdit* answer_ = nullptr;
    std::array<ClickableLabel*, largest_pad_key_count> numbers_{};
    std::array<QAbstractButton*, 6> buttons_{};
    QLabel* face_left_ = nullptr;
    QLabel* face_right_ = nullptr;
};

} // namespace sq
