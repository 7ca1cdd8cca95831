#include "widgets/announcer.h"

#include "widgets/program_accessibility.h"

namespace sq {

Announcer::Announcer(QWidget* window)
    : QWidget(window)
{
    setObjectName(QStringLiteral("announcer"));
    // Nothing to see or to click: it takes no room, no mouse and no focus.
    setGeometry(0, 0, 0, 0);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    set_accessible_role(this, QAccessible::Notification);
    hide();
}

void Announcer::say(const QString& text)
{
    // The reader is told when it comes into view; the name is set before, so that it is read.
    hide();
    setAccessibleName(text);
    show();
}

} // namespace sq
