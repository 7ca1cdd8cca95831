#pragma once
// The wave recorder: records the user's voices of one set slot by slot, showing each slot's
// description from the open wave list as the prompt, and plays them back. A recording takes
// the place of the slot's earlier one only when "&Stop" has saved it.

#include "core/value_types.h"
#include "widgets/yes_no_question.h"
#include "audio/media_device.h"

#include <QDialog>

#include <array>
#include <memory>

class QLabel;
class QLineEdit;
class QToolButton;

namespace sq {

class WaveListForm;

inline constexpr char record_wave_caption[] =
    QT_TRANSLATE_NOOP("sq::RecordWaveForm", "Wave Recorder");
inline constexpr char record_icon_file_name[] = "record_icon.svg";
inline constexpr char previous_icon_file_name[] = "previous_icon.svg";
inline constexpr char next_icon_file_name[] = "next_icon.svg";

// but(i) of the recorder.
enum RecorderButton {
    record_button = 0,
    stop_button = 1,
    exit_button = 2,
    play_button = 3,
    next_button = 4,
    previous_button = 5,
};
inline constexpr int recorder_button_count = 6;

class RecordWaveForm final : public QDialog {
    Q_OBJECT
public:
    // Works on the boxes of wave_list for the correct set or the incorrect one. Without a
    // device of the caller's the recorder makes the system's own.
    RecordWaveForm(WaveListForm* wave_list, bool correct_set,
                   YesNoQuestion question = ask_yes_no_default_no,
                   std::unique_ptr<MediaDevice> device = nullptr);
    ~RecordWaveForm() override;

    void create_wave_directory();
    void close_wav_mmcontrol();
    void start_record();
    void end_record();
    void play_record_file();
    void next_file();
    void previous_file();

    // The file of slot n of this set in the Wave Files folder.
    QString slot_file(int slot) const;
    bool is_recording() const { return recording_; }
    bool is_playing_back() const { return is_set(playing_back_); }

    QLabel* word_label() const { return word_label_; }
    QLabel* sentence_label() const { return sentence_label_; }
    QLabel* status_label() const { return status_label_; }
    QToolButton* button(int index) const { return buttons_.at(index); }
    MediaDevice* device() const { return device_.get(); }

public slots:
    void done(int result) override;

protected:
    bool event(QEvent* event) override;

private:
    void build_controls();
    QToolButton* make_button(int index, const char* caption, const QPixmap& picture, int left,
                             int top);
    QLineEdit* slot_box(int slot) const;
    void show_slot(int slot);
    void show_prompt(const QString& text);
    void set_sentence(int slot);
    void set_status(const QString& text);
    void set_moving_enabled(bool enabled);
    void on_device_done();
    // A recording that did not start: everything as before it, and the user told why.
    void abandon_record();
    void tell_no_microphone();

    WaveListForm* wave_list_;
    YesNoQuestion question_;
    std::unique_ptr<MediaDevice> device_;
    bool correct_set_ = true;
    Text file_stem_;
    Text slot_caption_;
    Flag playing_back_ = flag_false;
    bool recording_ = false;
    int slot_ = 0; // the voice being recorded, 0..voice_count - 1
    QString recording_target_;
    QString recording_file_;

    QLabel* word_label_ = nullptr;
    QLabel* sentence_label_ = nullptr;
    QLabel* status_label_ = nullptr;
    std::array<QToolButton*, recorder_button_count> buttons_{};
};

} // namespace sq
