#pragma once
// The focus dialog: every question of the run uses one chosen number as its second operand,
// or none. The choice takes effect the moment an option is clicked.

#include "activity/focus_frame.h"
#include "core/run_record.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QRadioButton;

namespace sq {

inline constexpr char focus_form_caption[] =
    QT_TRANSLATE_NOOP("sq::FocusForm", "Set / Remove Focus On A Specific Number");

class FocusForm : public QDialog {
    Q_OBJECT
public:
    // Offers run's focus as chosen and writes what is clicked into it.
    explicit FocusForm(RunRecord& run, QWidget* parent = nullptr);

    QRadioButton* option(int index) const { return frame_->option(index); }

protected:
    bool event(QEvent* event) override;

private:
    void build_controls();
    void option_clicked(int index);

    RunRecord& run_;
    FocusFrame* frame_ = nullptr;
    QLabel* explanation_label_ = nullptr;
    QPushButton* but_ = nullptr;
};

// "&Focus" of a run: the busy pointer, then the focus dialog, modally; returns when it closed,
// with run.focus_number holding the choice (16 for none).
void show_focus_form(QWidget* parent, RunRecord& run);

} // namespace sq
