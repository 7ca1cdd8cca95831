#pragma once
// A label or picture that answers the mouse: it reports when the pointer moves over it and
// when it is clicked (pressed and released on it with the left button). A screen reader
// meets it as a button that can be pressed.
//
// Made reachable by keyboard, it is also a control of the keyboard's: Tab (or the arrows,
// from a reachable label beside it) brings the focus, Enter or Space presses it, and a ring
// marks it while the keyboard is there. The labels of one parent that are reachable form a
// group the arrows move in, by where they stand.

#include <QLabel>

namespace sq {

class ClickableLabel final : public QLabel {
    Q_OBJECT
public:
    explicit ClickableLabel(QWidget* parent = nullptr);

    // own: the label is a Tab stop of its own (a few large choices). shared: the group has
    // one Tab stop, the label last reached, and the arrows do the rest (a grid of cells).
    enum class TabStop { own, shared };
    void reach_by_keyboard(TabStop stop = TabStop::own);
    bool reachable_by_keyboard() const { return reachable_; }

    // The reachable labels of the same parent, this one among them, in the order made.
    QList<ClickableLabel*> keyboard_group() const;

    // A light text lit on a light ground keeps its letters readable with an edge of this
    // colour round them; an invalid colour paints the text plain.
    void set_text_edge(const QColor& edge);
    QColor text_edge() const { return text_edge_; }

signals:
    void hovered();
    void clicked();
    // The keyboard has come to the label (not a click, nor the window coming back).
    void focused();

protected:
    void enterEvent(QEnterEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void show_keyboard_place();
    void move_by_arrow(int key);
    void take_shared_tab_stop();
    void paint_text_edge();

    bool pressed_ = false;
    bool reachable_ = false;
    TabStop tab_stop_ = TabStop::own;
    // Whether the keyboard's place is shown: a window that gives its first control the focus
    // on its own shows nothing until a key is used, so a mouse user sees no ring.
    bool keyboard_shown_ = false;
    QColor text_edge_;
};

} // namespace sq
