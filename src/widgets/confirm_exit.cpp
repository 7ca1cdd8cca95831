/*
 * Puts the header's text to the user through ask_yes_no, translated in the ConfirmExit context it
 * is marked under.
 */
#include "widgets/confirm_exit.h"

#include "widgets/yes_no_question.h"

#include <QCoreApplication>

namespace sq {

bool confirm_exit(QWidget* parent)
{
    return ask_yes_no(parent, QMessageBox::Question, QStringLiteral("Skyquill "),
                      QCoreApplication::translate("ConfirmExit", confirm_exit_text));
}

} // namespace sq
