#include "widgets/clickable_label.h"

#include "widgets/program_accessibility.h"

#include <QMouseEvent>

namespace sq {

ClickableLabel::ClickableLabel(QWidget* parent)
    : QLabel(parent)
{
    setMouseTracking(true);
    // Read out as the button it is; a window gives it another role where it is none.
    set_accessible_role(this, QAccessible::Button);
}

void ClickableLabel::enterEvent(QEnterEvent* event)
{
    QLabel::enterEvent(event);
    emit hovered();
}

void ClickableLabel::mouseMoveEvent(QMouseEvent* event)
{
    // Kept here: a move over a choice is not a move over the background behind it.
    event->accept();
    emit hovered();
}

void ClickableLabel::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = pressed_ && event->button() == Qt::LeftButton
                       && rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (click)
        emit clicked();
}

} // namespace sq
