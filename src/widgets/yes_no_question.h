#pragma once
// The program's Yes/No questions. Windows take the asking function as a parameter so that
// tests can answer for the user.

#include <QMessageBox>
#include <QString>

#include <functional>

class QWidget;

namespace sq {

// Asks text with the buttons Yes and No; true only when Yes is chosen.
using YesNoQuestion = std::function<bool(QWidget* parent, QMessageBox::Icon icon,
                                         const QString& title, const QString& text)>;

// The real question: a modal message box. Closing it or pressing Escape answers No.
bool ask_yes_no(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text);

// Questions whose Yes destroys something start on No, so that a hasty Enter keeps the data.
bool ask_yes_no_default_no(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                           const QString& text);

} // namespace sq
