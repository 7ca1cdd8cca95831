#pragma once
// The hint window: the current question with its result in very large type across the top of
// the screen, until the student clicks anywhere on it.

#include <QDialog>

class QLabel;
class QPushButton;

namespace sq {

inline constexpr char hint_form_caption[] = QT_TRANSLATE_NOOP("sq::HintForm", "Skyquill  -  Help");

struct RunRecord;

// The text the hint shows: the question text of the run's current question number, or
// nothing when that slot does not exist.
QString hint_text(const RunRecord& run);

class HintForm : public QDialog {
    Q_OBJECT
public:
    // Shows the current question of run.
    explicit HintForm(const RunRecord& run, QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void place_on_screen();
    void place_controls();

    QLabel* hint_label_ = nullptr;
    QPushButton* but_ = nullptr;
    bool pressed_here_ = false;
    QSize placed_frame_extra_;
};

// "&Help" of a run: the busy pointer, then the hint window for run, modally; returns when it
// closed.
void show_hint_form(QWidget* parent, const RunRecord& run);

} // namespace sq
