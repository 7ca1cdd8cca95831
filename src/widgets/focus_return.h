#pragma once
// When a window of the program closes, the keyboard goes back to the window below it. Most
// window managers do this themselves; some (openbox after a window that was never the
// keyboard's, Wayland compositors for a window without a parent) leave no window active, and
// every key is lost until the child clicks.

#include <QList>
#include <QObject>
#include <QPointer>

class QTimer;
class QWidget;

namespace sq {

class FocusReturn final : public QObject {
    Q_OBJECT
public:
    explicit FocusReturn(QObject* parent = nullptr);

    // Watches every window of the application from now on.
    void install();

    // How long the window manager is given to choose the next window itself.
    static constexpr int grace_ms = 150;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void window_hidden(QWidget* window);
    void return_focus();
    QWidget* window_below() const;

    QTimer* timer_ = nullptr;
    // The window that just closed and the windows in the order they last had the keyboard.
    QPointer<QWidget> closed_;
    QPointer<QWidget> closed_parent_;
    QList<QPointer<QWidget>> activations_;
};

} // namespace sq
