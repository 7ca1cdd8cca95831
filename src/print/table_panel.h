#pragma once
// The 3D panel that holds the help table's cells: a raised outer bevel and an inset inner
// one, each a pixel wide, round its ground, and black lines between the cells, which stand a
// pixel apart on it. Without bevels (for paper) it is a flat ground.

#include <QRect>
#include <QWidget>

namespace sq {

class TablePanel final : public QWidget {
    Q_OBJECT
public:
    static constexpr int inset_bevel = 1;
    static constexpr int raised_bevel = 2;

    explicit TablePanel(QWidget* parent = nullptr);

    // Bevels as a 3D panel names them: 0 none, 1 inset, 2 raised.
    void set_bevels(int inner, int outer);
    int inner_bevel() const { return inner_; }
    int outer_bevel() const { return outer_; }

    // The area of the cells, in the panel's coordinates; the lines are drawn round each cell.
    void set_grid(const QRect& cells_area);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int inner_ = inset_bevel;
    int outer_ = raised_bevel;
    QRect grid_;
};

} // namespace sq
