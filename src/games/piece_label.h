#pragma once
// A game piece: one large character in a box. Type this large is drawn as outlines, which is
// slow, so the piece is drawn once into a picture and then only copied to the screen: a piece
// that moves every few milliseconds costs a copy, not a new drawing of its character.

#include <QLabel>
#include <QPixmap>

namespace sq {

class PieceLabel final : public QLabel {
    Q_OBJECT
public:
    explicit PieceLabel(QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void draw_picture();

    QPixmap picture_;
    QString drawn_text_;
};

} // namespace sq
