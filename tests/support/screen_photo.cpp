/*
 * Reads the screen size first because the file name contains it; an empty path ends the work
 * before any screenshot is tried.
 */
#include "support/screen_photo.h"

#include "support/program_under_test.h"

#include <QSize>

namespace sq::test {

bool photograph_screen(const ProgramUnderTest& program, const QString& name)
{
    const QSize screen = program.screen_size();
    const QString path = screenshot_path(
        QStringLiteral("%1-%2x%3.png").arg(name).arg(screen.width()).arg(screen.height()));
    return path.isEmpty() || program.screenshot(path);
}

} // namespace sq::test
