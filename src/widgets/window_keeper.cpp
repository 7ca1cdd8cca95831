/*
 * Listens to the whole application for windows that change state or become active, and puts a
 * modal window back where it can be answered. eventFilter queues keep_in_view for the event loop,
 * which restores a minimised modal window or raises the active one. keep_in_view holds no state of
 * its own, so it can also be called directly.
 */
#include "widgets/window_keeper.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace sq {

namespace {

bool is_modal_window(const QWidget* window)
{
    return window && window->isWindow() && window->isVisible()
        && (window->isModal() || window == QApplication::activeModalWidget());
}

void bring_back(QWidget* window)
{
    // Clearing just this bit lets a window that was maximised come back maximised.
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

WindowKeeper::WindowKeeper(QObject* parent)
    : QObject(parent)
{
}

void WindowKeeper::install()
{
    qApp->installEventFilter(this);
}

bool WindowKeeper::keep_in_view(QWidget* window)
{
    if (!window || !window->isWindow())
        return false;
    if (is_modal_window(window) && window->isMinimized()) {
        bring_back(window);
        return true;
    }
    // A window below the modal one came to the front: the modal one goes back on top.
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal != window && window->isActiveWindow() && !modal->isAncestorOf(window)) {
        if (modal->isMinimized())
            bring_back(modal);
        else {
            modal->raise();
            modal->activateWindow();
        }
        return true;
    }
    return false;
}

bool WindowKeeper::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::WindowStateChange || type == QEvent::WindowActivate) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && widget->isWindow()) {
            // After the event: the window manager finishes its own change first.
            QPointer<QWidget> window(widget);
            QTimer::singleShot(0, this, [window] {
                // The window may have been destroyed while the call waited; the QPointer is null
                // then.
                if (window)
                    keep_in_view(window);
            });
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace sq
