/*
 * Shows how often each multiplication fact was missed, as a square table with one factor down the
 * side and the other along the top. Each call of show_grid rebuilds all the cells, colouring them
 * relative to the grid's most missed fact, so the same count can look different in two grids.
 */
#include "records/fact_grid_table.h"

#include "core/palette_colour.h"

#include <QHeaderView>

namespace sq {

namespace {

// From white (no miss) through yellow to red (the most missed fact).
QColor miss_colour(int misses, int most)
{
    if (misses <= 0 || most <= 0)
        return Qt::white;
    const double share = static_cast<double>(misses) / most;
    // For 2 misses where the most is 4, the share is 0.5, giving green 135 and blue 75. The most
    // missed fact itself gets green 35 and blue 0.
    const int green = static_cast<int>(235 - 200 * share);
    const int blue = static_cast<int>(150 - 150 * share);
    return QColor(255, green, blue);
}

} // namespace

FactGridTable::FactGridTable(QWidget* parent)
    : QTableWidget(fact_grid_size, fact_grid_size, parent)
{
    QStringList factors;
    for (int factor = 1; factor <= fact_grid_size; ++factor)
        factors.append(QString::number(factor));
    setHorizontalHeaderLabels(factors);
    setVerticalHeaderLabels(factors);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setShowGrid(true);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // A minimum of one pixel lets the stretched sections shrink with a small window instead of
    // stopping at the style's own minimum.
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setHighlightSections(false);
    // Gives every cell an item before the first real grid arrives.
    show_grid(FactGrid{});
}

void FactGridTable::show_grid(const FactGrid& grid)
{
    //: %1 and %2 are the factors, %3 their product, %4 how often it was missed
    const QString cell_words = tr("%1 × %2 = %3, missed %4 times");
    for (int a = 1; a <= fact_grid_size; ++a) {
        for (int b = 1; b <= fact_grid_size; ++b) {
            // Factors count from 1, the array and the table from 0.
            const int misses = grid.misses[a - 1][b - 1];
            auto* cell = new QTableWidgetItem(misses > 0 ? QString::number(misses) : QString());
            cell->setTextAlignment(Qt::AlignCenter);
            const QColor ground = miss_colour(misses, grid.most);
            cell->setBackground(ground);
            cell->setForeground(contrast_ratio(ground.rgb(), 0x000000) >= least_readable_contrast
                                    ? Qt::black
                                    : Qt::white);
            // A fact without misses shows a blank cell, but its accessible text still says, for 3
            // and 4, "3 × 4 = 12, missed 0 times".
            cell->setData(Qt::AccessibleTextRole,
                          cell_words.arg(QString::number(a), QString::number(b),
                                         QString::number(a * b), QString::number(misses)));
            // The table owns the item and deletes the one it replaces, so repeated calls do not
            // pile up cells.
            setItem(a - 1, b - 1, cell);
        }
    }
}

} // namespace sq
