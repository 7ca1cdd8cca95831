#pragma once
// A Wayland desktop of a test's own: weston on a virtual X server of its own (weston's X11
// backend, so that the compositor has a keyboard: xdotool's keys to weston's X window reach
// the Wayland window weston gives the keyboard to), with a runtime folder of its own.
// Photographs come from weston's screenshooter, which weston offers with --debug.

#include <QProcess>
#include <QSize>
#include <QString>
#include <QTemporaryDir>

namespace sq::test {

class WaylandSession {
public:
    WaylandSession() = default;
    ~WaylandSession();
    WaylandSession(const WaylandSession&) = delete;
    WaylandSession& operator=(const WaylandSession&) = delete;

    // Why a session cannot start here (weston, Xvfb, xdotool or Qt's Wayland platform
    // missing), or empty.
    static QString missing_tools();

    // Starts the X server and weston on it at size and points DISPLAY, WAYLAND_DISPLAY and
    // XDG_RUNTIME_DIR of this process, and so of every program it starts, at them; an empty
    // text, or why not.
    QString start(QSize size);

    // Gives weston's X window the X keyboard, so that typed keys go into the session.
    bool take_keyboard() const;

    // The session's screen as a PNG file.
    bool screenshot(const QString& path) const;

private:
    QProcess x_server_;
    QProcess compositor_;
    QTemporaryDir runtime_dir_;
    QString weston_window_;
};

} // namespace sq::test
