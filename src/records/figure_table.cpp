/*
 * Fills a read-only table widget from lists of texts and reads a row back as texts. The flags
 * given at construction are kept, because they choose the stretching column once and the alignment
 * of the cells at each refill.
 */
#include "records/figure_table.h"

#include <QHeaderView>

namespace sq {

FigureTable::FigureTable(const QStringList& headings, const QList<bool>& numbers, QWidget* parent)
    : QTableWidget(0, static_cast<int>(headings.size()), parent)
    , numbers_(numbers)
{
    setHorizontalHeaderLabels(headings);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setAlternatingRowColors(true);
    setWordWrap(false);
    verticalHeader()->hide();
    horizontalHeader()->setHighlightSections(false);
    // The numbers take their width; the last column of words takes what is left.
    horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // With flags false, true, false, true this gives 2, so the third column stretches. It gives -1
    // when no column holds words, and then the last column stretches.
    const qsizetype words = numbers_.lastIndexOf(false);
    if (words >= 0)
        horizontalHeader()->setSectionResizeMode(static_cast<int>(words), QHeaderView::Stretch);
    else
        horizontalHeader()->setStretchLastSection(true);
}

void FigureTable::set_rows(const QList<QStringList>& rows)
{
    // Dropping to no rows deletes the old items, so a row with too few texts leaves blank cells
    // instead of earlier figures.
    setRowCount(0);
    setRowCount(static_cast<int>(rows.size()));
    for (int row = 0; row < rowCount(); ++row) {
        const QStringList& texts = rows.at(row);
        for (int column = 0; column < columnCount() && column < texts.size(); ++column) {
            auto* item = new QTableWidgetItem(texts.at(column));
            if (column < numbers_.size() && numbers_.at(column))
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The table takes ownership of the item here.
            setItem(row, column, item);
        }
    }
}

QStringList FigureTable::row_texts(int row) const
{
    QStringList texts;
    for (int column = 0; column < columnCount(); ++column) {
        const QTableWidgetItem* cell = item(row, column);
        // A cell that was never filled has no item and counts as an empty text.
        texts.append(cell ? cell->text() : QString());
    }
    return texts;
}

} // namespace sq
