/*
 * Turns operators into symbols and back; the way back searches with operator_symbol, so both
 * directions share one set of symbols.
 */
#include "core/arithmetic_operator.h"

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
    // A value outside the enum gives an empty text.
    return {};
}

std::optional<Operator> operator_from_symbol(const Text& symbol)
{
    for (const Operator op : all_operators) {
        if (symbol == operator_symbol(op))
            return op;
    }
    return std::nullopt;
}

} // namespace sq
