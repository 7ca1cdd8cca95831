#pragma once
// Answers modal windows in tests. A modal window runs its own event loop, so the answer is
// given from a timer that waits for the window to appear; every wait has a limit, after which
// the window is closed and the miss is counted, so that no test can hang.

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <functional>

namespace sq::test {

class ModalAnswer : public QObject {
    Q_OBJECT
public:
    using Action = std::function<void(QWidget*)>;

    // Runs action on the next modal window that is not other_than.
    static QPointer<ModalAnswer> next(Action action, QWidget* other_than = nullptr,
                                      int limit_ms = 5000);
    // Runs action on the next modal window that wanted accepts, passing over others (such as
    // the "Printing..." pop-up, which closes by itself).
    static QPointer<ModalAnswer> next_wanted(std::function<bool(QWidget*)> wanted, Action action,
                                             int limit_ms = 5000);

    // Gives up waiting (the window never came, as expected).
    void cancel();

    // Cancels every answer still waiting and tells how many there were; a test that leaves
    // none behind cannot disturb the next one.
    static int cancel_pending();

    // How many waits ran out since the last reset.
    static int missed();
    static void reset_missed();

private:
    ModalAnswer(Action action, QWidget* other_than, int limit_ms);
    void poll();

    Action action_;
    QPointer<QWidget> other_than_;
    std::function<bool(QWidget*)> wanted_;
    QTimer timer_;
    int polls_left_;
};

// What a message box showed.
struct SeenMessage {
    int count = 0;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Waits for the next message box (not other_than), records it in seen and clicks OK.
QPointer<ModalAnswer> answer_message_box(SeenMessage& seen, QWidget* other_than = nullptr);
// The same for the next message box only, however many other modal windows come and go
// before it.
QPointer<ModalAnswer> answer_next_message_box(SeenMessage& seen, int limit_ms = 10000);

} // namespace sq::test
