#pragma once
// The screen of the offscreen platform, which is 800x600 unless told otherwise: a test that
// lays windows out for the screen (a maximised window, one centred on it) asks for the size of
// a real screen before the application is made.

#include <QSize>

namespace sq::test {

// The size SKYQUILL_TEST_SCREEN asks for ("1366x768"), or fallback.
QSize asked_screen_size(const QSize& fallback);

// When the test runs on the offscreen platform, gives it one screen of size at 96 dots per
// inch; call before the application is made.
void use_offscreen_screen(const QSize& size);

} // namespace sq::test
