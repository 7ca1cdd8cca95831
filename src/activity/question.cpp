#include "activity/question.h"

namespace sq {

Text worksheet_text(const Question& question)
{
    // Plain decimal: a leading "-" for negatives and no blank for the sign of positives.
    return QStringLiteral("%1 %2 %3 =")
        .arg(QString::number(question.first), operator_symbol(question.op),
             QString::number(question.second));
}

Text question_text(const Question& question)
{
    return worksheet_text(question) + QLatin1Char(' ') + QString::number(question.result);
}

} // namespace sq
