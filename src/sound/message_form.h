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

    QLabel* message_label() const { return message_label_; }
    QPushButton* ok_button() const { return ok_button_; }

protected:
    bool event(QEvent* event) override;

private:
    void lay_out();
    void ok_clicked();

    QLabel* message_label_ = nullptr;
    QPushButton* ok_button_ = nullptr;
    int kind_ = 0;
};

} // namespace sq
