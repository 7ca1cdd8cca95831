/*
 * Works a window through its keyboard focus and reads back where the focus is. Keys go to
 * whichever widget has the focus at that moment, so take_keyboard comes first and each later key
 * follows wherever the one before moved the focus. Held keys are sent as hand-made events, and the
 * focus ring is checked on a picture of the control.
 */
#include "support/keyboard_use.h"

#include "widgets/focus_mark.h"

#include <QApplication>
#include <QFrame>
#include <QImage>
#include <QKeyEvent>
#include <QWidget>
#include <QtTest>

namespace sq::test {

bool take_keyboard(QWidget* window)
{
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

QList<QWidget*> tab_stops(QWidget* from)
{
    QWidget* window = from->window();
    QList<QWidget*> stops;
    QWidget* w = from;
    // The focus chain is a ring: testing before moving on puts the starting widget first, and
    // coming back to it ends the walk.
    do {
        // TabFocus is one bit of wider policies such as StrongFocus, hence the mask. isAncestorOf
        // leaves out the window itself, which is in the chain too.
        if ((w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && w->isVisibleTo(window)
            && w->isEnabled() && window->isAncestorOf(w))
            stops << w;
        w = w->nextInFocusChain();
    } while (w != from);
    return stops;
}

QList<QWidget*> press_tab(int presses, bool backwards)
{
    QList<QWidget*> visited;
    for (int n = 0; n < presses; ++n) {
        QTest::keyClick(QApplication::focusWidget(), backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                        backwards ? Qt::ShiftModifier : Qt::NoModifier);
        visited << QApplication::focusWidget();
    }
    return visited;
}

void type_keys(const QString& keys)
{
    for (const QChar c : keys)
        QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
}

void press_key(Qt::Key key)
{
    QTest::keyClick(QApplication::focusWidget(), key);
}

void repeat_key(QChar c)
{
    const int key = c == u'-' ? Qt::Key_Minus : Qt::Key_0 + c.digitValue();
    // The last argument marks the press as an auto-repeat, which keyClick cannot do.
    QKeyEvent repeat(QEvent::KeyPress, key, Qt::NoModifier, QString(c), true);
    QApplication::sendEvent(QApplication::focusWidget(), &repeat);
}

void repeat_key(Qt::Key key)
{
    QKeyEvent repeat(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(QApplication::focusWidget(), &repeat);
}

bool shows_focus_ring(QWidget* control)
{
    const QImage picture = control->grab().toImage();
    const auto* frame = qobject_cast<QFrame*>(control);
    const QRect ring = focus_mark_rect(control->size(), frame ? frame->frameWidth() : 0);
    const QColor colour = focus_mark_colour(control->palette().color(control->backgroundRole()));
    const QPointF left_middle(ring.left() + 1, ring.center().y());
    // The picture is in device pixels, the ring in logical ones: at a ratio of 2, the point (3,
    // 20) is read at (6, 40).
    return picture.pixelColor((left_middle * picture.devicePixelRatio()).toPoint()) == colour;
}

FocusArrivals::FocusArrivals(QWidget* control)
    : QObject(control)
{
    control->installEventFilter(this);
}

bool FocusArrivals::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn)
        ++count_;
    return QObject::eventFilter(watched, event);
}

} // namespace sq::test
