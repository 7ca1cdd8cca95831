/*
 * Sounds the beep through a replaceable function and falls back to Qt's own beep while none is
 * set. Both calls share that function in one static variable.
 */
#include "sound/system_beep.h"

#include <QApplication>

namespace sq {

namespace {

std::function<void()>& beep_function()
{
    static std::function<void()> beep;
    return beep;
}

} // namespace

void system_beep()
{
    const auto& beep = beep_function();
    if (beep)
        beep();
    else if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        QApplication::beep(); // needs the widget application's platform
}

void set_beep_function(std::function<void()> beep)
{
    beep_function() = std::move(beep);
}

} // namespace sq
