#include "ui/setup_texts.h"

namespace sq {

QString flight_speed_text(int bar_value)
{
    return QStringLiteral("Flight Speed:") + number_text(bar_value * shown_speed_factor);
}

} // namespace sq
