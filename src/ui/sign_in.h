#pragma once
// The sign-in window: the student types a name; the only way on is a name that is not blank.

#include <QDialog>
#include <QFont>
#include <QPixmap>

class QLabel;
class QLineEdit;
class QPushButton;

namespace sq {

// The name's type shrinks for long names down to this size, so that 25 letters fit.
inline constexpr double least_name_points = 10;

class SignIn final : public QDialog {
    Q_OBJECT
public:
    // ok_picture is the main window's exit2_icon, shown on the OK button.
    explicit SignIn(const QPixmap& ok_picture, QWidget* parent = nullptr);

    QLineEdit* name_box() const { return name_box_; }
    QPushButton* ok_button() const { return ok_button_; }
    // The name the student signed in with; empty until the window was left.
    const QString& student_name() const { return student_name_; }

    // Cancelling is not a way out of this window: Escape and the window manager's close do
    // nothing.
    void reject() override;

signals:
    // A blank name was refused (after the beep).
    void name_refused();

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ok_clicked();
    void fit_name();
    QSize window_size() const;
    void place_controls();
    void place_on_screen();

    QLabel* name_please_label_ = nullptr;
    QLineEdit* name_box_ = nullptr;
    QPushButton* ok_button_ = nullptr;
    QLabel* left_decoration_ = nullptr;
    QLabel* right_decoration_ = nullptr;
    QLabel* notice_label_ = nullptr;
    QFont name_font_;
    QString student_name_;
};

} // namespace sq
