/*
 * An application-wide event filter notes when a keyboard window is activated or hidden. Hiding one
 * starts a short single-shot timer and activating one stops it. If the timer runs out while no
 * window is active, window_below chooses the window to raise and activate. Nothing is watched
 * until install has been called.
 */
#include "widgets/focus_return.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace sq {

namespace {

// Windows the keyboard belongs to: not menus, tooltips or the splash picture.
bool is_keyboard_window(const QWidget* widget)
{
    if (!widget->isWindow())
        return false;
    const Qt::WindowType type = widget->windowType();
    return type == Qt::Window || type == Qt::Dialog;
}

bool can_take_keyboard(const QWidget* window)
{
    return window && window->isVisible() && !window->isMinimized()
        && !window->testAttribute(Qt::WA_ShowWithoutActivating);
}

} // namespace

FocusReturn::FocusReturn(QObject* parent)
    : QObject(parent)
    , timer_(new QTimer(this))
{
    timer_->setSingleShot(true);
    timer_->setInterval(grace_ms);
    connect(timer_, &QTimer::timeout, this, &FocusReturn::return_focus);
}

void FocusReturn::install()
{
    qApp->installEventFilter(this);
}

bool FocusReturn::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Hide && event->type() != QEvent::WindowActivate)
        return QObject::eventFilter(watched, event);
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || !is_keyboard_window(widget))
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::WindowActivate) {
        // Taking the window out before appending it keeps it in the list once, with the latest at
        // the end. Destroyed windows have turned null and go at the same time.
        activations_.removeAll(widget);
        activations_.removeAll(nullptr);
        activations_.append(widget);
        timer_->stop();
    } else {
        window_hidden(widget);
    }
    return QObject::eventFilter(watched, event);
}

void FocusReturn::window_hidden(QWidget* window)
{
    // Starting a running timer restarts it, so after two quick hides the later window and its
    // parent are the ones remembered.
    closed_ = window;
    closed_parent_ = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    timer_->start();
}

void FocusReturn::return_focus()
{
    // The window manager chose a window, or the user went to another program meanwhile.
    if (QApplication::activeWindow() || QApplication::closingDown())
        return;
    QWidget* below = window_below();
    if (!below)
        return;
    below->raise();
    below->activateWindow();
}

QWidget* FocusReturn::window_below() const
{
    // A modal window keeps input from the windows it blocks, so it is tried before the closed
    // window's parent and the activation history.
    if (QWidget* modal = QApplication::activeModalWidget(); can_take_keyboard(modal))
        return modal;
    if (can_take_keyboard(closed_parent_))
        return closed_parent_;
    for (auto it = activations_.crbegin(); it != activations_.crend(); ++it) {
        QWidget* window = *it;
        if (window != closed_ && can_take_keyboard(window))
            return window;
    }
    return nullptr;
}

} // namespace sq
