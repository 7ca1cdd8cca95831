#pragma once
// The multiplication and division facts 1..12 x 1..12 as a table whose cells are coloured by
// how often the fact was missed: the darker, the more. Each cell tells a screen reader its
// fact and its misses in words.

#include "records/progress_figures.h"

#include <QTableWidget>

namespace sq {

class FactGridTable final : public QTableWidget {
    Q_OBJECT
public:
    explicit FactGridTable(QWidget* parent = nullptr);

    void show_grid(const FactGrid& grid);
};

} // namespace sq
