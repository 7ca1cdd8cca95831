#pragma once
// What a reader of another language would find cut off or covered in a window, told from the
// window's own widgets in the test's process: a text that does not fit its control in the
// font it is drawn in, a control that runs out of its parent, two texts of one parent that lie
// over each other (painted texts included, as a screen reader is told of them), a window or a
// menu larger than the smallest screen.

#include <QList>
#include <QSize>
#include <QStringList>

class QWidget;

namespace sq::test {

// The smallest screens the program is made for (at scale 1), the smallest last.
QList<QSize> smallest_screens();

// The faults of the window, one line each; empty when everything is whole. The window must
// be shown (its layouts done). A fault of the same place shows once.
QStringList text_fit_faults(QWidget& window, const QList<QSize>& screens = smallest_screens());

} // namespace sq::test
