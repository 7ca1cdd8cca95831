#include "widgets/button_focus_marks.h"

#include "widgets/focus_mark.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>

namespace sq {

ButtonFocusMarks::ButtonFocusMarks(QObject* parent)
    : QObject(parent)
{
}

void ButtonFocusMarks::install()
{
    qApp->installEventFilter(this);
}

bool ButtonFocusMarks::eventFilter(QObject* watched, QEvent* event)
{
    // Polish comes once to every widget before it is first shown.
    if (event->type() == QEvent::Polish)
        if (auto* button = qobject_cast<QAbstractButton*>(watched))
            FocusMark::mark(button);
    return QObject::eventFilter(watched, event);
}

} // namespace sq
