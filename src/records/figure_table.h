#pragma once
// A small read-only table of figures (the progress window's runs, weeks and facts): a screen
// reader reads it cell by cell with its column headings, as any table.

#include <QList>
#include <QStringList>
#include <QTableWidget>

namespace sq {

class FigureTable final : public QTableWidget {
    Q_OBJECT
public:
    // The headings of the columns, and which of them hold numbers (aligned right).
    FigureTable(const QStringList& headings, const QList<bool>& numbers, QWidget* parent = nullptr);

    // Replaces the rows; each row has a text for every column.
    void set_rows(const QList<QStringList>& rows);
    // The texts of a row as shown, for tests and the window's own checks.
    QStringList row_texts(int row) const;

private:
    QList<bool> numbers_;
};

} // namespace sq
