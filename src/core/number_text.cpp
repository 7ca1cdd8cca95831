/*
 * Formats integers as short display texts.
 */
#include "core/number_text.h"

#include <QCoreApplication>

namespace sq {

Text number_text(int value)
{
    return value < 0 ? QString::number(value) : QLatin1Char(' ') + QString::number(value);
}

Text question_count_text(int count)
{
    // number_text supplies the blank after the colon, so the translated caption should not end in
    // one.
    return QCoreApplication::translate("NumberText", "# of Questions:") + number_text(count);
}

Text number_range_text(int largest)
{
    return QStringLiteral("0 - %1").arg(largest);
}

} // namespace sq
