#include "widgets/growing_line_edit.h"

#include <QFocusEvent>
#include <QFontMetrics>

#include <algorithm>

namespace sq {

namespace {

// Room for the cursor and the box's own margins beyond the text.
constexpr int text_room = 16;
constexpr int edge_margin = 4;

} // namespace

GrowingLineEdit::GrowingLineEdit(QWidget* parent)
    : QLineEdit(parent)
{
    connect(this, &QLineEdit::textChanged, this, &GrowingLineEdit::text_changed);
}

void GrowingLineEdit::place(const QRect& resting)
{
    resting_ = resting;
    fit();
}

int GrowingLineEdit::grown_width() const
{
    const QMargins margins = textMargins();
    const int wanted = fontMetrics().horizontalAdvance(text()) + margins.left() + margins.right()
                       + text_room;
    int widest = wanted;
    if (parentWidget())
        widest = std::max(resting_.width(), parentWidget()->width() - resting_.left() - edge_margin);
    return std::clamp(wanted, resting_.width(), std::max(resting_.width(), widest));
}

void GrowingLineEdit::fit()
{
    if (resting_.isNull())
        return;
    if (hasFocus()) {
        setGeometry(QRect(resting_.topLeft(), QSize(grown_width(), resting_.height())));
        raise();
    } else {
        setGeometry(resting_);
    }
}

void GrowingLineEdit::text_changed(const QString& text)
{
    setToolTip(text);
    fit();
}

void GrowingLineEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    fit();
}

void GrowingLineEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    fit();
    // Back in its place it shows the beginning of a long text.
    setCursorPosition(0);
}

} // namespace sq
