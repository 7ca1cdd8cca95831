#pragma once
// The worksheet window ("Print Diza Ruz Ureze"): the user level, the focus number, the
// activity, the number of questions and the sign of the numbers of the next sheet. Every
// click changes the remembered choice at once (the number of questions when the window
// closes), so that choices made before "&Cancel" are there at the next opening. "&Print"
// closes it with print_confirmed set; "&Cancel", Escape and the window manager's close
// request close it with print_confirmed clear.

#include "core/activity_catalogue.h"
#include "print/worksheet_choices.h"

#include <QDialog>

#include <array>

class QButtonGroup;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace sq {

class ClickableLabel;
class FocusFrame;
class LevelRangeFrame;

inline constexpr char worksheet_caption[] =
    QT_TRANSLATE_NOOP("sq::WorksheetDialog", "Print Diza Ruz Ureze");
inline constexpr int worksheet_sign_options = 3;
inline constexpr int print_button = 0;
inline constexpr int cancel_button = 1;

class WorksheetDialog final : public QDialog {
    Q_OBJECT
public:
    // Loads the window with the remembered choices, which the caller has filled in; a value
    // out of its range counts as the first opening's default.
    explicit WorksheetDialog(const WorksheetChoices& choices, QWidget* parent = nullptr);

    // The choices as the window has them now (the number of questions once it has closed).
    const WorksheetChoices& choices() const { return choices_; }
    bool print_confirmed() const { return print_confirmed_; }

    // Offers the focus numbers of the chosen level (up to its largest factor, at most 15)
    // and turns a focus the level does not offer into no focus.
    void set_focus();

    // The controls, for tests and the window's own handlers. Activity options and pictures
    // go by activity index 0..6.
    QRadioButton* level_option(int index) const;
    QRadioButton* activity_option(int activity) const { return activity_options_.at(activity); }
    ClickableLabel* activity_picture(int activity) const { return activity_pictures_.at(activity); }
    QRadioButton* focus_option(int index) const;
    QRadioButton* sign_option(int index) const { return sign_option_.at(index); }
    QScrollBar* questions_bar() const { return questions_; }
    QLabel* count_label() const { return count_label_; }
    QPushButton* button(int index) const { return but_.at(index); }

public slots:
    void done(int result) override;

protected:
    bool event(QEvent* event) override;

private:
    QWidget* build_focus_frame();
    QWidget* build_activity_frame();
    QLayout* build_count_and_buttons();
    void load_choices();

    // A choice made by the program runs the same handler as the user's click.
    void choose_level_option(int index);
    void choose_activity_option(int activity);
    void choose_focus_option(int index);
    void choose_sign_option(int index);

    void level_clicked(int index);
    void activity_clicked(int activity);
    void focus_clicked(int index);
    void refuse_focus_on_zero();

    LevelRangeFrame* level_frame_ = nullptr;
    std::array<QRadioButton*, arithmetic_activity_count> activity_options_{};
    std::array<ClickableLabel*, arithmetic_activity_count> activity_pictures_{};
    FocusFrame* focus_frame_ = nullptr;
    std::array<QRadioButton*, worksheet_sign_options> sign_option_{};
    std::array<QPushButton*, 2> but_{};
    QButtonGroup* activity_group_ = nullptr;
    QButtonGroup* focus_group_ = nullptr;
    QButtonGroup* sign_group_ = nullptr;
    QScrollBar* questions_ = nullptr;
    QLabel* count_label_ = nullptr;
    WorksheetChoices choices_;
    bool print_confirmed_ = false;
};

// Opens the worksheet window modally over parent (after the busy pointer) with the choices
// remembered, and returns what it closed with.
WorksheetResult open_worksheet_dialog(QWidget* parent, const WorksheetChoices& choices);

} // namespace sq
