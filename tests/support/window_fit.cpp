#include "support/window_fit.h"

#include <QSet>

#include <limits>

namespace sq::test {

namespace {

// A window of the reading; panels inside it may be read as frames too, but without its name.
bool is_window(const Control& c, const QString& title)
{
    static const QSet<QString> roles{QStringLiteral("frame"), QStringLiteral("dialog"),
                                     QStringLiteral("alert"), QStringLiteral("window")};
    return roles.contains(c.role) && c.name == title;
}

// A control that shows words of its own, which nothing else may cover.
bool shows_text(const Control& c)
{
    static const QSet<QString> roles{
        QStringLiteral("label"),         QStringLiteral("push button"),
        QStringLiteral("check box"),     QStringLiteral("radio button"),
        QStringLiteral("toggle button"), QStringLiteral("text"),
        QStringLiteral("entry"),         QStringLiteral("spin button"),
        QStringLiteral("combo box"),     QStringLiteral("heading"),
        QStringLiteral("grouping")};
    return roles.contains(c.role) && !c.name.trimmed().isEmpty();
}

QString describe(const Control& c)
{
    QString text = QStringLiteral("%1 \"%2\"").arg(c.role, c.name);
    if (!c.description.isEmpty())
        text += QStringLiteral(" (%1)").arg(c.description);
    return text
        + QStringLiteral(" at %1,%2 %3x%4")
              .arg(c.rect.x())
              .arg(c.rect.y())
              .arg(c.rect.width())
              .arg(c.rect.height());
}

bool within(const QRect& inner, const QRect& outer, int tolerance)
{
    return outer.adjusted(-tolerance, -tolerance, tolerance, tolerance).contains(inner);
}

// Two rectangles share more than a sliver, and neither holds the other (a text on a panel
// that holds it is no fault).
bool overlap(const QRect& a, const QRect& b, int tolerance)
{
    const QRect common = a.intersected(b);
    return common.width() > tolerance && common.height() > tolerance && !a.contains(b)
        && !b.contains(a);
}

// The smallest control of the window around c that is read before it: what it stands on (a
// reading lists every control after the one holding it). A text that stands on a panel shown
// over others (a pop-up panel) may cover what stands beneath it; a text beneath the panel,
// read before it, does not stand on it however the rectangles lie.
int enclosing(const QList<Control>& window, int c)
{
    int found = 0;
    qint64 found_area = std::numeric_limits<qint64>::max();
    const QRect& inner = window[c].rect;
    for (int i = 1; i < c; ++i) {
        const QRect& outer = window[i].rect;
        const qint64 area = qint64(outer.width()) * outer.height();
        if (i != c && outer != inner && outer.contains(inner) && area < found_area) {
            found = i;
            found_area = area;
        }
    }
    return found;
}

QList<QList<Control>> windows_of(const Controls& controls, const QString& title)
{
    QList<QList<Control>> windows;
    for (const Control& c : controls.all) {
        if (is_window(c, title) || windows.isEmpty())
            windows.append(QList<Control>());
        windows.last().append(c);
    }
    return windows;
}

void window_faults(const QList<Control>& window, const QRect& screen,
                   const std::function<bool(const Control&)>& loose, int tolerance,
                   QStringList& faults)
{
    const Control& frame = window.first();
    if (!within(frame.rect, screen, tolerance))
        faults << QStringLiteral("%1 runs off the screen").arg(describe(frame));
    QList<int> texts;
    for (int i = 1; i < window.size(); ++i) {
        const Control& c = window[i];
        if (c.rect.isEmpty() || (loose && loose(c)))
            continue;
        if (!within(c.rect, frame.rect, tolerance))
            faults << QStringLiteral("%1 runs out of %2").arg(describe(c), describe(frame));
        if (shows_text(c))
            texts << i;
    }
    for (int i = 0; i < texts.size(); ++i) {
        for (int j = i + 1; j < texts.size(); ++j) {
            const Control& a = window[texts[i]];
            const Control& b = window[texts[j]];
            if (overlap(a.rect, b.rect, tolerance)
                && enclosing(window, texts[i]) == enclosing(window, texts[j]))
                faults << QStringLiteral("%1 lies over %2").arg(describe(a), describe(b));
        }
    }
}

} // namespace

QStringList window_fit_faults(const Controls& controls, const QString& title, const QRect& screen,
                              const std::function<bool(const Control&)>& loose, int tolerance)
{
    QStringList faults;
    for (const QList<Control>& window : windows_of(controls, title))
        window_faults(window, screen, loose, tolerance, faults);
    return faults;
}

} // namespace sq::test
