/*
 * Turns Enter into a click on the focused tool button.
 */
#include "games/button_keys.h"

#include <QKeyEvent>
#include <QToolButton>
#include <QWidget>

namespace sq {

bool enter_presses_focused_button(const QWidget* window, QKeyEvent* event)
{
    auto* button = qobject_cast<QToolButton*>(window->focusWidget());
    if (!button || (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter))
        return false;
    event->accept();
    // Repeats are taken without a click, so they never reach the dialog's own handling.
    if (!event->isAutoRepeat())
        button->click();
    return true;
}

} // namespace sq
