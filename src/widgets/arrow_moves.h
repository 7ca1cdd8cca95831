#pragma once
// Where the keyboard goes among controls laid out by hand (the main window's choices, the
// tables' cells, the hall's flags): the arrows go to the nearest control in their direction,
// and Tab goes through them in reading order, row by row, left to right.

#include <QList>
#include <QRect>

#include <Qt>

namespace sq {

// The place in places that the arrow key leads to from places[from]: the nearest one whose
// centre lies that way, those straight ahead before those aside; -1 when none lies that way
// or the key is no arrow.
int arrow_target(const QList<QRect>& places, int from, int arrow_key);

// The indexes of places in reading order: rows (places whose heights overlap the row's
// first) from the top, each from the left.
QList<int> reading_order(const QList<QRect>& places);

} // namespace sq
