#include "support/text_fit.h"

#include "widgets/focus_mark.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QToolButton>
#include <QWidget>

namespace sq::test {

namespace {

// Pixels an edge may stray, as the screens test allows.
constexpr int tolerance = 1;

struct Text {
    QString what; // the control and its words, for the fault's line
    QRect ink;    // where its words are drawn, in its parent's coordinates
};

QString shown(const QString& text)
{
    QString one_line = text;
    one_line.replace(QStringLiteral("\r\n"), QStringLiteral("\\n"));
    one_line.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    // A page of text is named by its start, so that the fault's line stays readable.
    constexpr qsizetype longest = 60;
    if (one_line.size() > longest)
        one_line = one_line.left(longest) + QStringLiteral("...");
    return QLatin1Char('"') + one_line + QLatin1Char('"');
}

QString describe(const QWidget* widget, const QString& text)
{
    const QRect r = widget->geometry();
    return QStringLiteral("%1 %2 %3 at %4,%5 %6x%7")
        .arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName(),
             shown(text))
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height());
}

QString size_text(const QSize& size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

// A line's height counts from the top of its tallest letter to the foot of its lowest; the
// lower half of the room below the letters' foot may be cut without a letter losing ink.
bool wider_or_higher(const QSize& needed, const QSize& room, const QFontMetrics& metrics)
{
    return needed.width() > room.width() + tolerance
        || needed.height() > room.height() + tolerance + metrics.descent() / 2;
}

// The room a label's words have, and where they are drawn in it.
QRect label_room(const QLabel& label)
{
    QRect room = label.contentsRect();
    const int margin = label.margin();
    room.adjust(margin, margin, -margin, -margin);
    if (label.indent() > 0) {
        const Qt::Alignment a = label.alignment();
        if (a & Qt::AlignLeft)
            room.setLeft(room.left() + label.indent());
        if (a & Qt::AlignRight)
            room.setRight(room.right() - label.indent());
        if (a & Qt::AlignTop)
            room.setTop(room.top() + label.indent());
        if (a & Qt::AlignBottom)
            room.setBottom(room.bottom() - label.indent());
    }
    return room;
}

int label_flags(const QLabel& label)
{
    int flags = int(label.alignment());
    if (label.wordWrap())
        flags |= Qt::TextWordWrap;
    flags |= label.buddy() ? Qt::TextShowMnemonic : 0;
    return flags;
}

void check_label(const QLabel& label, QStringList& faults, QList<Text>& texts)
{
    const QString text = label.text();
    if (text.trimmed().isEmpty())
        return;
    const QRect room = label_room(label);
    const QFontMetrics metrics = label.fontMetrics();
    const QRect needed =
        metrics.boundingRect(QRect(0, 0, room.width(), 100000), label_flags(label), text);
    if (wider_or_higher(needed.size(), room.size(), metrics))
        faults << QStringLiteral("%1: its words need %2, it has %3")
                      .arg(describe(&label, text), size_text(needed.size()),
                           size_text(room.size()));
    // A label's blanks around its words are no ink.
    const QRect words =
        metrics.boundingRect(QRect(0, 0, room.width(), 100000), label_flags(label), text.trimmed());
    QRect ink = QStyle::alignedRect(label.layoutDirection(), label.alignment(), words.size(), room);
    // One line's ink is its letters' own height, not the line's (a column of stars one
    // above the other at the pitch of their lines covers nothing).
    if (!label.wordWrap() && !text.trimmed().contains(QLatin1Char('\n'))) {
        const QRect letters = metrics.tightBoundingRect(text.trimmed());
        ink = QRect(ink.left(), ink.top() + metrics.ascent() + letters.top(), ink.width(),
                    letters.height());
    }
    ink = ink.intersected(label.rect());
    texts << Text{describe(&label, text), ink.translated(label.pos())};
}

// The push button's need as the style works it out, without the style's smallest width for
// a button (which only says how wide a short text's button looks best).
QSize push_button_need(const QPushButton& button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.features = QStyleOptionButton::None;
    if (button.isDefault() || button.autoDefault())
        option.features |= QStyleOptionButton::AutoDefaultButton;
    QSize contents = button.fontMetrics().size(Qt::TextShowMnemonic, button.text());
    if (!button.icon().isNull()) {
        contents.rwidth() += button.iconSize().width() + 4;
        contents.setHeight(std::max(contents.height(), button.iconSize().height()));
    }
    option.icon = button.icon();
    option.iconSize = button.iconSize();
    const QSize needed =
        button.style()->sizeFromContents(QStyle::CT_PushButton, &option, contents, &button);
    // The height the style would like is no fault of a text; the text itself must fit
    // inside the frame.
    const int frame = button.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &button);
    return QSize(needed.width(), contents.height() + 2 * frame);
}

// A standard button wears the keyboard's ring inside its frame; its words must stay inside
// the ring.
int ring_need(const QAbstractButton& button, int text_width)
{
    const int frame = button.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &button);
    const QRect ring = focus_mark_rect(button.size(), frame);
    const int ring_edge = ring.left() + focus_mark_width(button.size());
    return text_width + 2 * ring_edge;
}

void check_button(const QAbstractButton& button, QStringList& faults, QList<Text>& texts)
{
    const QString text = button.text();
    if (text.trimmed().isEmpty())
        return;
    QSize needed;
    QRect ink = button.geometry();
    const int text_width = button.fontMetrics().size(Qt::TextShowMnemonic, text).width();
    if (const auto* push = qobject_cast<const QPushButton*>(&button)) {
        needed = push_button_need(*push);
        needed.setWidth(std::max(
            needed.width(),
            ring_need(button,
                      text_width + (push->icon().isNull() ? 0 : push->iconSize().width() + 4))));
    } else if (qobject_cast<const QCheckBox*>(&button)
               || qobject_cast<const QRadioButton*>(&button)) {
        needed = QSize(button.sizeHint().width(),
                       button.fontMetrics().size(Qt::TextShowMnemonic, text).height());
        // Its box and words stand at its left; the rest of it is empty.
        ink.setWidth(std::min(needed.width(), ink.width()));
    } else {
        // A tool button: its words and its picture as the style places them.
        const auto* tool = qobject_cast<const QToolButton*>(&button);
        needed = button.sizeHint();
        needed.setWidth(std::max(needed.width(), ring_need(button, text_width)));
        if (tool && tool->toolButtonStyle() != Qt::ToolButtonTextUnderIcon)
            needed.setHeight(button.fontMetrics().size(Qt::TextShowMnemonic, text).height());
        else
            needed.setHeight(0);
    }
    if (wider_or_higher(needed, button.size(), button.fontMetrics()))
        faults << QStringLiteral("%1: its words need %2, it has %3")
                      .arg(describe(&button, text), size_text(needed), size_text(button.size()));
    texts << Text{describe(&button, text), ink};
}

void check_group_box(const QGroupBox& box, QStringList& faults, QList<Text>& texts)
{
    if (box.title().trimmed().isEmpty())
        return;
    const int needed = box.fontMetrics().horizontalAdvance(box.title())
        + 2 * box.fontMetrics().horizontalAdvance(QLatin1Char(' '));
    if (needed > box.width() + tolerance)
        faults << QStringLiteral("%1: its title needs %2 pixels, it has %3")
                      .arg(describe(&box, box.title()))
                      .arg(needed)
                      .arg(box.width());
    QRect title = box.geometry();
    title.setHeight(box.fontMetrics().height());
    title.setWidth(std::min(needed, box.width()));
    texts << Text{describe(&box, box.title()), title};
}

void check_line_edit(const QLineEdit& edit, QStringList& faults, QList<Text>& texts)
{
    // A box the user types into scrolls his words by design; the program's own words in it
    // (its hint while empty, what it only shows) must fit.
    const QString text = edit.text().isEmpty() ? edit.placeholderText()
        : edit.isReadOnly()                    ? edit.text()
                                               : QString();
    if (text.trimmed().isEmpty() || edit.echoMode() != QLineEdit::Normal)
        return;
    // The frame and the two pixels on each side that a line edit keeps free.
    const int frame = edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
    const QMargins margins = edit.textMargins();
    const int room = edit.width() - 2 * frame - 4 - margins.left() - margins.right();
    const int needed = edit.fontMetrics().horizontalAdvance(text);
    if (needed > room + tolerance)
        faults << QStringLiteral("%1: its words need %2 pixels, it has %3")
                      .arg(describe(&edit, text))
                      .arg(needed)
                      .arg(room);
    texts << Text{describe(&edit, text), edit.geometry()};
}

// The painted texts of a surface, as a screen reader is told of them (its own children with
// no object of their own).
void painted_texts(QWidget& surface, QStringList& faults, QList<Text>& texts)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&surface);
    if (!face)
        return;
    const QPoint origin = surface.mapToGlobal(QPoint(0, 0));
    for (int i = 0; i < face->childCount(); ++i) {
        QAccessibleInterface* child = face->child(i);
        if (!child || child->object() || child->state().invisible)
            continue;
        const QString name = child->text(QAccessible::Name);
        const QRect rect = child->rect().translated(-origin);
        if (name.trimmed().isEmpty() || rect.isEmpty())
            continue;
        const QString what = QStringLiteral("painted %1 at %2,%3 %4x%5 on %6")
                                 .arg(shown(name))
                                 .arg(rect.x())
                                 .arg(rect.y())
                                 .arg(rect.width())
                                 .arg(rect.height())
                                 .arg(QString::fromLatin1(surface.metaObject()->className()));
        if (!surface.rect().adjusted(-tolerance, -tolerance, tolerance, tolerance).contains(rect))
            faults << what + QStringLiteral(" runs out of its surface ")
                    + size_text(surface.size());
        texts << Text{what, rect};
    }
}

bool overlap(const QRect& a, const QRect& b)
{
    const QRect common = a.intersected(b);
    return common.width() > tolerance && common.height() > tolerance;
}

bool shows_as_text(const QWidget& widget)
{
    return !widget.isWindow() && widget.isVisible() && !widget.size().isEmpty();
}

// The texts standing on parent, checked each in its control; then no two may overlap.
void check_children(QWidget& parent, QStringList& faults)
{
    QList<Text> texts;
    painted_texts(parent, faults, texts);
    for (QObject* object : parent.children()) {
        auto* widget = qobject_cast<QWidget*>(object);
        if (!widget || !shows_as_text(*widget))
            continue;
        const int before = texts.size();
        // The pieces of a game move about and pass over each other on purpose.
        const bool moving = widget->inherits("sq::PieceLabel");
        if (const auto* label = qobject_cast<QLabel*>(widget))
            check_label(*label, faults, texts);
        else if (const auto* button = qobject_cast<QAbstractButton*>(widget))
            check_button(*button, faults, texts);
        else if (const auto* box = qobject_cast<QGroupBox*>(widget))
            check_group_box(*box, faults, texts);
        else if (const auto* edit = qobject_cast<QLineEdit*>(widget))
            check_line_edit(*edit, faults, texts);
        if (texts.size() > before && moving)
            texts.removeLast();
        if (texts.size() > before
            && !parent.rect()
                    .adjusted(-tolerance, -tolerance, tolerance, tolerance)
                    .contains(texts.last().ink))
            faults << QStringLiteral("%1 runs out of its parent %2 (%3)")
                          .arg(texts.last().what,
                               QString::fromLatin1(parent.metaObject()->className()),
                               size_text(parent.size()));
        check_children(*widget, faults);
    }
    for (int i = 0; i < texts.size(); ++i)
        for (int j = i + 1; j < texts.size(); ++j)
            if (overlap(texts[i].ink, texts[j].ink))
                faults << QStringLiteral("%1 lies over %2").arg(texts[i].what, texts[j].what);
}

void check_menus(const QMenuBar& bar, const QList<QSize>& screens, QStringList& faults)
{
    if (bar.sizeHint().width() > bar.width() + tolerance)
        faults << QStringLiteral("the menu bar needs %1 pixels, it has %2")
                      .arg(bar.sizeHint().width())
                      .arg(bar.width());
    for (const QMenu* menu : bar.findChildren<QMenu*>()) {
        const QSize size = menu->sizeHint();
        for (const QSize& screen : screens)
            if (size.width() > screen.width() || size.height() > screen.height())
                faults << QStringLiteral("the menu %1 (%2) is larger than a screen of %3")
                              .arg(shown(menu->title()), size_text(size), size_text(screen));
    }
}

} // namespace

QList<QSize> smallest_screens()
{
    return {QSize(1366, 768), QSize(1024, 768)};
}

QStringList text_fit_faults(QWidget& window, const QList<QSize>& screens)
{
    QStringList faults;
    for (const QSize& screen : screens)
        if (window.frameGeometry().width() > screen.width()
            || window.frameGeometry().height() > screen.height())
            faults << QStringLiteral("the window %1 (%2) is larger than a screen of %3")
                          .arg(shown(window.windowTitle()),
                               size_text(window.frameGeometry().size()), size_text(screen));
    if (const QScreen* screen = window.screen();
        screen && !screen->geometry().contains(window.frameGeometry()))
        faults << QStringLiteral("the window %1 at %2,%3 runs off its screen")
                      .arg(shown(window.windowTitle()))
                      .arg(window.frameGeometry().x())
                      .arg(window.frameGeometry().y());
    check_children(window, faults);
    for (const QMenuBar* bar : window.findChildren<QMenuBar*>())
        if (bar->isVisible())
            check_menus(*bar, screens, faults);
    faults.removeDuplicates();
    return faults;
}

} // namespace sq::test
