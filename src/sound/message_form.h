#pragma once
// The long message window: a page of explanation in blue on white, closed by "&OK". What it
// says depends on program_state.message_kind.

#include <QDialog>

class QLabel;
class QPushButton;

namespace sq {

class MessageForm final : public QDialog {
    Q_OBJECT
public:
    explicit MessageForm(QWidget* parent = nullptr);

    QLabel* label1() const { return label1_; }
    QPushButton* command1() const { return command1_; }

protected:
    bool event(QEvent* event) override;

private:
    void lay_out();
    void ok_clicked();

    QLabel* label1_ = nullptr;
    QPushButton* command1_ = nullptr;
};

} // namespace sq
