/*
 * Keeps a piece's box and character as a pixmap and repaints by copying it. Events that change the
 * look only empty the picture; the next paint draws it again, and also does so when the text or
 * the pixel size no longer matches.
 */
#include "games/piece_label.h"

#include <QEvent>
#include <QPainter>

namespace sq {

PieceLabel::PieceLabel(QWidget* parent)
    : QLabel(parent)
{
    // The piece covers all of its place: nothing behind it needs painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

bool PieceLabel::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::PaletteChange:
    case QEvent::StyleChange:
        picture_ = QPixmap();
        break;
    default:
        break;
    }
    return QLabel::event(event);
}

void PieceLabel::draw_picture()
{
    const qreal ratio = devicePixelRatioF();
    // The picture is made in device pixels: a 100 by 80 piece at ratio 1.5 needs 150 by 120. With
    // the ratio set on it, the drawing below still counts in widget units.
    picture_ = QPixmap(size() * ratio);
    picture_.setDevicePixelRatio(ratio);
    picture_.fill(palette().color(QPalette::Window));
    drawn_text_ = text();
    QPainter painter(&picture_);
    const QColor fore = palette().color(QPalette::WindowText);
    // The box, inside the piece's edge, as a plain frame draws it.
    const int line = lineWidth();
    painter.fillRect(0, 0, width(), line, fore);
    painter.fillRect(0, height() - line, width(), line, fore);
    painter.fillRect(0, 0, line, height(), fore);
    painter.fillRect(width() - line, 0, line, height(), fore);
    painter.setFont(font());
    painter.setPen(fore);
    painter.drawText(contentsRect(), static_cast<int>(alignment()), text());
}

void PieceLabel::paintEvent(QPaintEvent*)
{
    if (picture_.isNull() || drawn_text_ != text()
        || picture_.size() != size() * devicePixelRatioF())
        draw_picture();
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture_);
}

} // namespace sq
