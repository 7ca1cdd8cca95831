#pragma once
// The question before a run or a game is left early.

#include <QtGlobal>

class QWidget;

namespace sq {

inline constexpr char confirm_exit_text[] =
    QT_TRANSLATE_NOOP("ConfirmExit", "Do you really want to exit?");

// Asks "Do you really want to exit?" (title "Skyquill ", question icon, Yes and No) over
// parent; true when Yes is chosen.
bool confirm_exit(QWidget* parent);

} // namespace sq
