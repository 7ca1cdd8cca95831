#include "core/number_text.h"

#include <QCoreApplication>

namespace sq {

Text number_text(int value)
{
    return value < 0 ? QString::number(value) : QLatin1Char(' ') + QString::number(value);
}

Text question_count_text(int count)
{
    //: %1 is the count with a blank before it
    return QCoreApplication::translate("NumberText", "# of Questions:%1").arg(number_text(count));
}

Text number_range_text(int largest)
{
    return QStringLiteral("0 - %1").arg(largest);
}

} // namespace sq
