#include "print/table_panel.h"

#include <QPainter>

namespace sq {

namespace {

// One pixel of bevel round rect: light above and to the left when raised, dark when inset.
void draw_bevel(QPainter& painter, const QRect& rect, int bevel)
{
    if (bevel != TablePanel::inset_bevel && bevel != TablePanel::raised_bevel)
        return;
    const bool raised = bevel == TablePanel::raised_bevel;
    const QColor light(Qt::white);
    const QColor dark(0x80, 0x80, 0x80);
    painter.setPen(raised ? light : dark);
    painter.drawLine(rect.topLeft(), rect.topRight());
    painter.drawLine(rect.topLeft(), rect.bottomLeft());
    painter.setPen(raised ? dark : light);
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
    painter.drawLine(rect.topRight(), rect.bottomRight());
}

} // namespace

TablePanel::TablePanel(QWidget* parent)
    : QWidget(parent)
{
    setAutoFillBackground(true);
}

void TablePanel::set_bevels(int inner, int outer)
{
    inner_ = inner;
    outer_ = outer;
    update();
}

void TablePanel::set_grid(const QRect& cells_area)
{
    grid_ = cells_area;
    update();
}

void TablePanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect outer = rect();
    draw_bevel(painter, outer, outer_);
    draw_bevel(painter, outer.adjusted(1, 1, -1, -1), inner_);
    // The cells leave a pixel free above and to the left of each; the ground shows there as
    // the lines of the grid, closed on the right and at the bottom.
    if (grid_.isValid())
        painter.fillRect(grid_.adjusted(0, 0, 1, 1), Qt::black);
}

} // namespace sq
