#pragma once
// A label or picture that answers the mouse: it reports when the pointer moves over it and
// when it is clicked (pressed and released on it with the left button). A screen reader
// meets it as a button that can be pressed.

#include <QLabel>

namespace sq {

class ClickableLabel final : public QLabel {
    Q_OBJECT
public:
    explicit ClickableLabel(QWidget* parent = nullptr);

signals:
    void hovered();
    void clicked();

protected:
    void enterEvent(QEnterEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
};

} // namespace sq
