/*
 * Scales the speed for display only; the bar's own value stays as stored.
 */
#include "ui/setup_texts.h"

#include <QCoreApplication>

namespace sq {

QString flight_speed_text(int bar_value)
{
    return QCoreApplication::translate("SetupTexts", "Flight Speed:") + number_text(bar_value * shown_speed_factor);
}

} // namespace sq
