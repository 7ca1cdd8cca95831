#pragma once
// The wave list: the descriptions of the 39 praise and 39 encouragement voices of the user,
// the choice between the built-in voices and the user's own, playing and deleting a whole
// set of recordings, and the way to the recorder.

#include "core/voice_count.h"
#include "widgets/yes_no_question.h"
#include "audio/wave_descriptions.h"
#include "sound/wave_list_layout.h"

#include <QDialog>

#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;

namespace sq {

class GrowingLineEdit;

inline constexpr char wave_list_caption[] = QT_TRANSLATE_NOOP("sq::WaveListForm", "Wave Files");
inline constexpr int wave_description_length = 100;
inline constexpr int play_all_interval_ms = 200;

// but(i) of the window.
enum WaveListButton {
    ok_button = 0,
    cancel_button = 1,
    correct_recorder_button = 2,
    incorrect_recorder_button = 3,
    play_correct_button = 4,
    play_incorrect_button = 5,
    help_button = 6,
    stop_playback_button = 7,
    delete_correct_button = 8,
    default_descriptions_button = 9,
    delete_incorrect_button = 10,
    remove_button = 11,
};

class WaveListForm final : public QDialog {
    Q_OBJECT
public:
    // question asks the Yes/No questions of the buttons (tests answer for the user);
    // screen_type is the main window's (arranged_screen_type lays the buttons out anew).
    explicit WaveListForm(QWidget* parent = nullptr, YesNoQuestion question = ask_yes_no_default_no,
                          int screen_type = 0);
    ~WaveListForm() override;

    // The first becoming-active step: lays the window out for its size and shows the controls.
    void form_setup();
    // Places the buttons, the choice frame and the mark legend for the window's size.
    void arrange_buttons();
    // Fills the boxes from "sq_wave.def" (default_switch) or "sq_wave.set".
    void get_wave_settings_text(bool default_switch);
    // Writes the boxes to "sq_wave.set".
    void save_wave_settings();
    // Asks twice, then deletes the recordings of one set.
    void delete_files(bool correct_incorrect);
    // Ends a running play-all and silences the wave player.
    void stop_playback();
    // One beat of the play-all (play_all_timer).
    void play_all_step();

    // The descriptions as the boxes hold them now.
    WaveDescriptions descriptions() const;

    // Controls, for the recorder and for tests.
    QLineEdit* description_box(bool correct_set, int slot) const;
    QLabel* number_label(bool correct_set, int slot) const;
    QPushButton* button(int index) const { return buttons_.at(index); }
    QRadioButton* default_option() const { return default_option_; }
    QRadioButton* user_defined_option() const { return user_defined_option_; }
    QGroupBox* frame() const { return usage_frame_; }
    QLabel* correct_heading() const { return correct_heading_; }
    QLabel* incorrect_heading() const { return incorrect_heading_; }
    QLabel* mark_label() const { return mark_label_; }
    QLabel* adult_mark(bool correct_set, int slot) const;
    QTimer* play_all_timer() const { return play_all_timer_; }
    // The set that "Play All" sounds: true for the correct voices.
    bool play_all_correct_set() const { return play_all_correct_set_; }
    bool layout_pending() const { return layout_pending_; }

public slots:
    void done(int result) override;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void build_controls();
    QPushButton* make_button(int index, const char* caption);
    QLabel* make_heading(const char* name, const char* caption, const QColor& colour);
    void first_activation();
    void lay_out();
    WaveListMetrics measure() const;
    void set_boxes(const WaveDescriptions& descriptions, int lines);
    bool box_key_press(bool correct_set, int slot, int key, const QString& text);
    void move_down_from(bool correct_set, int slot);
    void move_up_from(bool correct_set, int slot);

    void ok_clicked();
    void open_recorder(bool correct_set);
    void start_play_all(bool correct_set);
    void ask_default_descriptions();
    void ask_remove_descriptions();
    void show_help();

    YesNoQuestion question_;
    QLabel* correct_heading_ = nullptr;
    QLabel* incorrect_heading_ = nullptr;
    std::array<GrowingLineEdit*, voice_count> kerect_{};
    std::array<GrowingLineEdit*, voice_count> wrng_{};
    std::array<QLabel*, voice_count> correct_number_label_{};
    std::array<QLabel*, voice_count> incorrect_number_label_{};
    std::array<QLabel*, adult_mark_count> kerect_mark_{};
    std::array<QLabel*, adult_mark_count> wrng_mark_{};
    QLabel* mark_label_ = nullptr;
    QGroupBox* usage_frame_ = nullptr;
    QRadioButton* default_option_ = nullptr;
    QRadioButton* user_defined_option_ = nullptr;
    std::array<QPushButton*, wave_list_button_count> buttons_{};
    QTimer* play_all_timer_ = nullptr;
    bool layout_pending_ = true;
    bool first_activation_queued_ = false;
    int play_all_index_ = 0;            // the next voice that "Play All" sounds
    bool play_all_correct_set_ = false; // the set that "Play All" sounds
    int screen_type_ = 0;
};

} // namespace sq
