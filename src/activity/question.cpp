#include "activity/question.h"

namespace sq {

Text operator_symbol(Operator op)
{
    switch (op) {
    case Operator::add:
        return QStringLiteral("+");
    case Operator::subtract:
        return QStringLiteral("-");
    case Operator::multiply:
        return QStringLiteral("*");
    case Operator::divide:
        return QStringLiteral("/");
    }
    return {};
}

std::optional<Operator> operator_from_symbol(const Text& symbol)
{
    for (const Operator op : {Operator::add, Operator::subtract, Operator::multiply, Operator::divide}) {
        if (symbol == operator_symbol(op))
            return op;
    }
    return std::nullopt;
}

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
