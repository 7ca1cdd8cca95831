#include "widgets/confirm_exit.h"

#include "widgets/yes_no_question.h"

namespace sq {

bool confirm_exit(QWidget* parent)
{
    return ask_yes_no(parent, QMessageBox::Question, QStringLiteral("Skyquill "),
                      QString::fromLatin1(confirm_exit_text));
}

} // namespace sq
