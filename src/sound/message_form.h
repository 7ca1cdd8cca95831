#pragma once
// The long message window: a page of explanation in blue on white, closed by "&OK". What it
// says depends on the kind of message it is opened for.

#include <QDialog>

class QLabel;
class QPushButton;

namespace sq {

class MessageForm final : public QDialog {
    Q_OBJECT
public:
    // kind: one of the long messages (see long_message.h).
    explicit MessageForm(int kind, QWidget* parent = nullptr);

    QLabel* label1() const { return label1_; }
    QPushButton* command1() const { return command1_; }

protected:
    bool event(QEvent* event) override;

private:
    void lay_out();
    void ok_clicked();

    QLabel* label1_ = nullptr;
    QPushButton* command1_ = nullptr;
    int kind_ = 0;
};

} // namespace sq
