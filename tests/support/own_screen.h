#pragma once
// A virtual X server of a test's own, at a size the test asks for, with a window manager:
// the screens test runs on the screens families have (1366x768, 1920x1080, a 200 % laptop)
// beside the shared test display. SKYQUILL_TEST_SCREEN names it, as "1366x768" or
// "2732x1536@2" (the program then runs at that scale); without it the test stays on DISPLAY.

#include <QProcess>
#include <QSize>
#include <QString>

#include <memory>

namespace sq::test {

class OwnScreen {
public:
    OwnScreen() = default;
    ~OwnScreen();
    OwnScreen(const OwnScreen&) = delete;
    OwnScreen& operator=(const OwnScreen&) = delete;

    // What SKYQUILL_TEST_SCREEN asks for; an empty size when nothing (or nothing readable).
    struct Wish {
        QSize size;
        double scale = 1;
    };
    static Wish wished();
    static Wish parse(const QString& text);

    // Starts Xvfb on a display it finds free, at size; the display's name (":12"), or empty
    // when it did not start.
    static QString start_x_server(QProcess& server, QSize size);
    // Ends a server started so: asked first, killed when it does not go.
    static void stop(QProcess& server);

    // Starts Xvfb and openbox and points DISPLAY (and QT_SCALE_FACTOR) of this process, and
    // so of every program it starts, at them; an empty text, or why not.
    QString start(const Wish& wish);

private:
    QProcess x_server_;
    QProcess window_manager_;
};

} // namespace sq::test
