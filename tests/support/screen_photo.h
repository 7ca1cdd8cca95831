#pragma once
// Photographs of the whole screen for the documentation, taken by the end-to-end tests while
// they drive the real program.

#include <QString>

namespace sq::test {

class ProgramUnderTest;

// Saves the screen as "<name>-<width>x<height>.png" in the folder SKYQUILL_SCREENSHOT_DIR
// names. Without that folder nothing is saved and the result is true; otherwise false when
// the photograph could not be taken.
bool photograph_screen(const ProgramUnderTest& program, const QString& name);

} // namespace sq::test
