#include "widgets/growing_line_edit.h"

#include <QFocusEvent>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QTextDocument>
#include <QToolTip>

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
    const int wanted =
        fontMetrics().horizontalAdvance(text()) + margins.left() + margins.right() + text_room;
    int widest = wanted;
    if (parentWidget())
        widest =
            std::max(resting_.width(), parentWidget()->width() - resting_.left() - edge_margin);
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

bool GrowingLineEdit::event(QEvent* event)
{
    // The tooltip is the user's own text: Qt would take "<b>" in it for markup and load the
    // file an "<img src=...>" names, so it is shown as the plain text it is.
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        if (toolTip().isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(),
                               Qt::convertFromPlainText(toolTip(), Qt::WhiteSpaceNoWrap), this,
                               QRect(), toolTipDuration());
        return true;
    }
    return QLineEdit::event(event);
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
