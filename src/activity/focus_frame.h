#pragma once
// The focus choices of the focus dialog and the worksheet window: "Focus on 0" to "Focus on 15"
// in two columns of eight and "Remove / No Focus" below them, in a frame. Numbers the user
// level does not offer stay on show but cannot be chosen; the windows decide what a click
// changes.

#include "core/run_record.h"

#include <QGroupBox>

#include <array>

class QButtonGroup;
class QRadioButton;

namespace sq {

inline constexpr int focus_option_count = no_focus + 1; // "Focus on 0" .. 15, no focus

class FocusFrame final : public QGroupBox {
    Q_OBJECT
public:
    // The options are named option_name(index): "focus_option(0)" .. "focus_option(16)".
    FocusFrame(QWidget* parent, const QString& title, const char* option_name);

    QRadioButton* option(int index) const { return options_.at(index); }
    // "Focus on 0" up to "Focus on highest" can be chosen, the numbers above not.
    void offer_up_to(int highest);
    // Checks option index (0..16) without a click.
    void check(int index);
    // Checks "Remove / No Focus" and gives it the keyboard focus.
    void choose_no_focus();

signals:
    // The user clicked option index (16 for "Remove / No Focus").
    void option_clicked(int index);

private:
    std::array<QRadioButton*, focus_option_count> options_{};
    QButtonGroup* group_ = nullptr;
};

} // namespace sq
