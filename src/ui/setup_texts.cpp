#include "ui/setup_texts.h"

#include <QCoreApplication>

namespace sq {

QString flight_speed_text(int bar_value)
{
    //: %1 is the speed with a blank before it
    return QCoreApplication::translate("SetupTexts", "Flight Speed:%1")
        .arg(number_text(bar_value * shown_speed_factor));
}

} // namespace sq
