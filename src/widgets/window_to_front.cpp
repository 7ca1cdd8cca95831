#include "widgets/window_to_front.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

namespace sq {

namespace {

bool is_program_window(const QWidget* widget)
{
    // Pop-ups and tool tips come and go with the pointer; they are never the user's window.
    return widget && widget->isWindow() && widget->isVisible() && widget->windowType() != Qt::Popup
        && widget->windowType() != Qt::ToolTip;
}

} // namespace

WindowToFront::WindowToFront(QObject* parent)
    : QObject(parent)
{
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &WindowToFront::remember);
}

void WindowToFront::remember(QWindow* window)
{
    if (!window)
        return;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->windowHandle() == window && is_program_window(widget))
            last_active_ = widget;
}

QWidget* WindowToFront::window_for_front() const
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    if (is_program_window(last_active_))
        return last_active_;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (is_program_window(widget))
            return widget;
    return nullptr;
}

void WindowToFront::bring_to_front()
{
    QWidget* front = window_for_front();
    if (!front)
        return;
    // A minimised window comes back as it was before: a maximised one maximised.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (is_program_window(widget) && widget->isMinimized()) {
            widget->setWindowState(widget->windowState() & ~Qt::WindowMinimized);
            widget->show();
        }
    front->raise();
    front->activateWindow();
}

} // namespace sq
