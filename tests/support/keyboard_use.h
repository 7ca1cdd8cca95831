#pragma once
// Using a window from the keyboard in tests, as a child without a mouse does: the stops of
// Tab as Qt's focus chain gives them, keys typed where the keyboard is.

#include <QList>
#include <QObject>
#include <QString>

#include <Qt>

class QWidget;

namespace sq::test {

// The window brought to the front and made the keyboard's; false when it did not become so.
bool take_keyboard(QWidget* window);

// The controls Tab stops at, round the window's focus chain (QWidget::nextInFocusChain)
// from `from`: those that take Tab, on show and usable, `from` first.
QList<QWidget*> tab_stops(QWidget* from);

// Presses Tab (Shift+Tab with backwards) where the keyboard is, presses times; the control
// with the focus after each press.
QList<QWidget*> press_tab(int presses, bool backwards = false);

// Types each character of keys where the keyboard is, or presses a key there.
void type_keys(const QString& keys);
void press_key(Qt::Key key);
// The repeat of a key held down that typed c (a digit or the minus sign).
void repeat_key(QChar c);
// The same for a key that types nothing, such as Enter.
void repeat_key(Qt::Key key);

// Whether the control shows the games' focus ring (games/focus_mark) where it belongs.
bool shows_focus_ring(QWidget* control);

// Counts the times the keyboard comes to a control while it lives.
class FocusArrivals : public QObject {
public:
    explicit FocusArrivals(QWidget* control);
    int count() const { return count_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int count_ = 0;
};

} // namespace sq::test
