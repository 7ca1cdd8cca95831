#pragma once
// The password window: sets, changes or removes the password, and asks for it before a
// protected option opens.

#include "ui/password_gate.h"
#include "ui/password_steps.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace sq {

inline constexpr char password_form_caption[] =
    QT_TRANSLATE_NOOP("sq::PasswordForm", "Password Protection");
inline constexpr char forgotten_password_hint[] = QT_TRANSLATE_NOOP(
    "sq::PasswordForm",
    "If you forget your password and are denied access, the easiest solution is to re-install "
    "Skyquill into a different Destination Folder. ie. /home/anna/Skyquill New");
inline constexpr char removal_hint[] = QT_TRANSLATE_NOOP(
    "sq::PasswordForm", "Enter blank/empty password to remove password protection.");

class PasswordForm : public QDialog {
    Q_OBJECT
public:
    // Opens as a check when the gate's accepted is set, otherwise to set the gate's password.
    explicit PasswordForm(QWidget* parent = nullptr, PasswordGate& gate = password_gate());

    const PasswordSteps& steps() const { return steps_; }

public slots:
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;

private:
    void build_controls();
    void size_and_place();
    void on_enter();
    void show_step();
    void show_outcome_message(const PasswordSteps::Outcome& outcome);

    PasswordGate& gate_;
    PasswordSteps steps_;
    QLabel* prompt_label_ = nullptr;
    QLineEdit* password_box_ = nullptr;
    QPushButton* cancel_button_ = nullptr;
    QLabel* forgotten_hint_label_ = nullptr;
    QLabel* removal_hint_label_ = nullptr;
};

} // namespace sq
