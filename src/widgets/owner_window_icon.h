#pragma once
// The icon a dialog takes from the window that opened it: the main window's icon, or the
// program's own picture when the opener has none.

#include <QIcon>

class QWidget;

namespace sq {

inline constexpr char program_icon_file_name[] = "skyquill.svg";

QIcon owner_window_icon(const QWidget* owner);

} // namespace sq
