#pragma once
// The system beep. It needs the widget application's platform, so it lives above the audio
// engine, which stays free of widgets.

#include <functional>

namespace sq {

// Sounds the system beep once.
void system_beep();
// Replaces the beep (tests count beeps with it); an empty function brings back the real one.
void set_beep_function(std::function<void()> beep);

} // namespace sq
