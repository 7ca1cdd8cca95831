#include "widgets/focus_mark.h"

#include "core/palette_colour.h"

#include <QEvent>
#include <QFrame>
#include <QPainter>
#include <QWidget>

#include <algorithm>

namespace sq {

namespace {

constexpr int thinnest_ring = 2;
constexpr int thickest_ring = 4;
// A ring a twelfth of the control's smaller side: clear on a piece, not a blot on a bar.
constexpr int ring_share = 12;

const char* const marked_key = "sq_focus_marked";

} // namespace

QColor focus_mark_colour(const QColor& ground)
{
    const QRgb back = ground.rgb();
    return contrast_ratio(back, qRgb(0, 0, 0)) >= contrast_ratio(back, qRgb(0xFF, 0xFF, 0xFF))
        ? QColor(Qt::black)
        : QColor(Qt::white);
}

int focus_mark_width(QSize control)
{
    return std::clamp(std::min(control.width(), control.height()) / ring_share, thinnest_ring,
                      thickest_ring);
}

QRect focus_mark_rect(QSize control, int frame_width)
{
    const QRect whole(QPoint(0, 0), control);
    // A gap of the control's ground between its frame and the ring keeps the two apart.
    const int inset = frame_width > 0 ? frame_width + 1 : 0;
    const QRect inside = whole.adjusted(inset, inset, -inset, -inset);
    const int width = focus_mark_width(control);
    return inside.width() > 2 * width && inside.height() > 2 * width ? inside : whole;
}

FocusMark::FocusMark(QWidget* surface, QWidget* holder)
    : QObject(surface)
    , surface_(surface)
    , holder_(holder)
{
    surface_->installEventFilter(this);
    if (holder_ != surface_)
        holder_->installEventFilter(this);
}

void FocusMark::mark(QWidget* surface, QWidget* holder)
{
    // One ring per control: the standard buttons are ringed for the whole program, and a
    // window may have ringed its own before.
    if (surface->property(marked_key).toBool())
        return;
    surface->setProperty(marked_key, true);
    new FocusMark(surface, holder ? holder : surface);
}

bool FocusMark::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        if (watched == holder_)
            surface_->update();
        break;
    case QEvent::Paint:
        if (watched == surface_ && !painting_ && holder_ && holder_->hasFocus()) {
            // The control paints itself first; the ring goes over what it painted.
            painting_ = true;
            static_cast<QObject*>(surface_)->event(event);
            painting_ = false;
            paint_focus_mark(surface_);
            return true;
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void paint_focus_mark(QWidget* control)
{
    const auto* frame = qobject_cast<const QFrame*>(control);
    const QSize size = control->size();
    const QRect ring = focus_mark_rect(size, frame ? frame->frameWidth() : 0);
    const int width = focus_mark_width(size);
    const QColor colour = focus_mark_colour(control->palette().color(control->backgroundRole()));
    QPainter painter(control);
    painter.fillRect(QRect(ring.left(), ring.top(), ring.width(), width), colour);
    painter.fillRect(QRect(ring.left(), ring.bottom() - width + 1, ring.width(), width), colour);
    painter.fillRect(QRect(ring.left(), ring.top(), width, ring.height()), colour);
    painter.fillRect(QRect(ring.right() - width + 1, ring.top(), width, ring.height()), colour);
}

} // namespace sq
