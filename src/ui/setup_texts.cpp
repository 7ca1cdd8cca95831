#include "ui/setup_texts.h"

namespace sq {

namespace {

// A number as the program writes it in running text: one blank in the place of a plus sign.
QString signed_place_text(int value)
{
    return value < 0 ? QString::number(value) : QLatin1Char(' ') + QString::number(value);
}

} // namespace

QString flight_speed_text(int bar_value)
{
    return QStringLiteral("Flight Speed:") + signed_place_text(bar_value * shown_speed_factor);
}

QString question_count_text(int bar_value)
{
    return QStringLiteral("# of Questions:") + signed_place_text(bar_value);
}

QString number_range_text(int largest)
{
    return QStringLiteral("0 - %1").arg(largest);
}

} // namespace sq
