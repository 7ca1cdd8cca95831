#pragma once
// How well the texts of a window read against the ground they stand on.

#include <QStringList>

class QWidget;

namespace sq::test {

// The visible labels of the window whose text reads below 4.5:1 against its ground (below
// 3:1 for large text: 18 points, or 14 bold), each as "name: ratio". A label's ground is its
// own when it fills it, else that of the nearest parent that fills its own, else the
// window's. Labels without text (pictures) are passed over.
QStringList hard_to_read_texts(const QWidget* window);

} // namespace sq::test
