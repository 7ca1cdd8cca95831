#pragma once
// The setup dialog: user level, flight speed, number of questions and the sign of the numbers.
// Level and sign change the settings on every click; speed and number of questions are taken
// when the dialog closes, however it closes, and the level bounds are worked out again then.

#include "widgets/level_range_frame.h"

#include <QDialog>

#include <array>

class QButtonGroup;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace sq {

inline constexpr int sign_option_count = 3;

class SetupForm : public QDialog {
    Q_OBJECT
public:
    explicit SetupForm(QWidget* parent = nullptr);

    QRadioButton* level_option(int index) const { return level_frame_->option(index); }
    QRadioButton* sign_option(int index) const { return sign_option_.at(index); }
    QScrollBar* flight_speed_bar() const { return flight_speed_; }
    QScrollBar* questions_bar() const { return questions_; }

public slots:
    void done(int result) override;

protected:
    bool event(QEvent* event) override;

private:
    QWidget* build_level_frame();
    QWidget* build_speed_frame();
    QWidget* build_questions_frame();
    QWidget* build_sign_frame();
    void fill_from_settings();
    void store_bar_values();

    std::array<QRadioButton*, sign_option_count> sign_option_{};
    LevelRangeFrame* level_frame_ = nullptr;
    QButtonGroup* sign_group_ = nullptr;
    QScrollBar* flight_speed_ = nullptr;
    QScrollBar* questions_ = nullptr;
    QLabel* flight_speed_label_ = nullptr;
    QLabel* question_count_label_ = nullptr;
    QPushButton* but_ = nullptr;
    bool values_stored_ = false;
};

// Options, "&Setup": the busy pointer, then the setup dialog, modally; returns when it closed.
// The caller asks for the password first where the option is protected.
void open_setup_dialog(QWidget* parent);

} // namespace sq
