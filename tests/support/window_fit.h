#pragma once
// What a user would find cut off or covered in the program's windows, told from what the
// accessibility bus reads of them: a window that runs off the screen, a control that runs
// out of its window, two texts that lie partly over each other.

#include "support/accessible_controls.h"

#include <QRect>
#include <QStringList>

#include <functional>

namespace sq::test {

// The faults of the windows titled title in the reading, one line each; empty when every
// window is whole. A reading may hold several windows of that title (a message box over the
// main window): each begins with its frame, dialog or alert of that name. Controls for which
// loose holds (pieces that fly about on purpose) are left out; tolerance is the number of
// pixels by which an edge may stray.
QStringList window_fit_faults(const Controls& controls, const QString& title, const QRect& screen,
                              const std::function<bool(const Control&)>& loose = {},
                              int tolerance = 1);

} // namespace sq::test
