#include "widgets/clickable_label.h"

#include "widgets/arrow_moves.h"
#include "widgets/focus_mark.h"
#include "widgets/program_accessibility.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

#include <algorithm>

namespace sq {

namespace {

bool is_press_key(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
}

bool is_arrow_key(int key)
{
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

} // namespace

ClickableLabel::ClickableLabel(QWidget* parent)
    : QLabel(parent)
{
    setMouseTracking(true);
    // Read out as the button it is; a window gives it another role where it is none.
    set_accessible_role(this, QAccessible::Button);
}

void ClickableLabel::reach_by_keyboard(TabStop stop)
{
    reachable_ = true;
    tab_stop_ = stop;
    // Tab focus only: a click keeps the focus where it was, as the label always did.
    if (stop == TabStop::own) {
        setFocusPolicy(Qt::TabFocus);
        return;
    }
    const QList<ClickableLabel*> group = keyboard_group();
    const bool stop_taken = std::any_of(group.begin(), group.end(), [this](ClickableLabel* label) {
        return label != this && label->focusPolicy() == Qt::TabFocus;
    });
    setFocusPolicy(stop_taken ? Qt::NoFocus : Qt::TabFocus);
}

QList<ClickableLabel*> ClickableLabel::keyboard_group() const
{
    QList<ClickableLabel*> group;
    if (!parentWidget())
        return group;
    for (QObject* child : parentWidget()->children()) {
        auto* label = qobject_cast<ClickableLabel*>(child);
        if (label && label->reachable_)
            group.append(label);
    }
    return group;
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

void ClickableLabel::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (!reachable_ || event->modifiers() != Qt::NoModifier
        || !(is_press_key(key) || is_arrow_key(key))) {
        QLabel::keyPressEvent(event);
        return;
    }
    event->accept();
    if (event->isAutoRepeat() && is_press_key(key))
        return;
    // The first key on a place the keyboard was not shown to be shows it, and does no more.
    if (!keyboard_shown_) {
        show_keyboard_place();
        return;
    }
    if (is_press_key(key))
        emit clicked();
    else
        move_by_arrow(key);
}

void ClickableLabel::move_by_arrow(int key)
{
    QList<ClickableLabel*> group;
    QList<QRect> places;
    for (ClickableLabel* label : keyboard_group()) {
        if (label->isVisible() && label->isEnabled()) {
            group.append(label);
            places.append(label->geometry());
        }
    }
    const int target = arrow_target(places, static_cast<int>(group.indexOf(this)), key);
    if (target >= 0)
        group[target]->setFocus(Qt::OtherFocusReason);
}

void ClickableLabel::focusInEvent(QFocusEvent* event)
{
    QLabel::focusInEvent(event);
    if (tab_stop_ == TabStop::shared)
        take_shared_tab_stop();
    switch (event->reason()) {
    case Qt::MouseFocusReason:
        keyboard_shown_ = false;
        break;
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
        // The window or a menu gave the focus back: shown as it was before.
        update();
        break;
    default:
        show_keyboard_place();
        break;
    }
}

void ClickableLabel::focusOutEvent(QFocusEvent* event)
{
    QLabel::focusOutEvent(event);
    // Leaving for a menu or another window comes back to the same place.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        keyboard_shown_ = false;
    update();
}

void ClickableLabel::show_keyboard_place()
{
    keyboard_shown_ = true;
    update();
    emit focused();
}

void ClickableLabel::take_shared_tab_stop()
{
    for (ClickableLabel* label : keyboard_group()) {
        if (label->tab_stop_ == TabStop::shared)
            label->setFocusPolicy(label == this ? Qt::TabFocus : Qt::NoFocus);
    }
}

void ClickableLabel::set_text_edge(const QColor& edge)
{
    if (edge == text_edge_)
        return;
    text_edge_ = edge;
    update();
}

void ClickableLabel::paint_text_edge()
{
    // The text in the edge's colour a little off to every side, under the text itself.
    QRect place = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const int width = std::max(1, qRound(fontMetrics().height() / 20.0));
    QPalette edge_palette = palette();
    edge_palette.setColor(foregroundRole(), text_edge_);
    const int flags = QStyle::visualAlignment(layoutDirection(), alignment());
    QPainter painter(this);
    for (int dx = -width; dx <= width; ++dx)
        for (int dy = -width; dy <= width; ++dy)
            if (dx != 0 || dy != 0)
                style()->drawItemText(&painter, place.translated(dx, dy), flags, edge_palette,
                                      isEnabled(), text(), foregroundRole());
}

void ClickableLabel::paintEvent(QPaintEvent* event)
{
    if (text_edge_.isValid() && pixmap().isNull() && !text().isEmpty() && !wordWrap())
        paint_text_edge();
    QLabel::paintEvent(event);
    if (keyboard_shown_ && hasFocus())
        paint_focus_mark(this);
}

} // namespace sq
