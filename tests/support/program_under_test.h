#pragma once
// Runs the real program as a user would, for the end-to-end tests: in a program folder of its
// own (a copy of the build's program folder), on the X server named by DISPLAY, driven with
// xdotool and photographed with ImageMagick's import.

#include <QByteArray>
#include <QProcess>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "support/test_times.h"

#include <optional>

namespace sq::test {

class ProgramUnderTest {
public:
    enum class Folder {
        copy_of_program_folder, // every shipped file, as after installing
        empty,                  // nothing: the test writes what the folder is to hold
    };

    // Lays out the program folder; the program is not started yet.
    explicit ProgramUnderTest(Folder folder = Folder::copy_of_program_folder);
    // Another start of the program in the folder of first, as a second double-click on its
    // icon; the folder stays first's.
    struct SameFolderAs {
        const ProgramUnderTest& first;
    };
    explicit ProgramUnderTest(SameFolderAs same);
    // Ends the program if it still runs.
    ~ProgramUnderTest();

    ProgramUnderTest(const ProgramUnderTest&) = delete;
    ProgramUnderTest& operator=(const ProgramUnderTest&) = delete;

    // Why end-to-end runs cannot happen here (no DISPLAY, no xdotool), or empty.
    static QString missing_tools();

    QString folder() const { return folder_; }
    QString file(const QString& name) const { return folder_ + QLatin1Char('/') + name; }
    void write_file(const QString& name, const QByteArray& bytes) const;
    QByteArray read_file(const QString& name) const;

    // The Qt platform the program runs on: "xcb" (the X server of DISPLAY) unless set
    // otherwise before the start ("wayland", with WAYLAND_DISPLAY in this process's
    // environment).
    void set_platform(const QString& platform) { platform_ = platform; }
    // Starts the program with the folder as its current directory.
    bool start(int timeout_ms = 10000);
    // Starts another command (an installed launcher) with the given environment, in the
    // folder; the windows of the process it becomes are the program's.
    bool start_command(const QString& command, const QProcessEnvironment& environment,
                       int timeout_ms = 10000);
    bool is_running() const;
    qint64 pid() const { return process_.processId(); }

    // The id of a visible window of the program whose title matches the regular expression
    // title_pattern, once there is one; empty when none came within the time.
    QString wait_for_window(const QString& title_pattern, int timeout_ms = 20000) const;
    // The ids of the visible windows of the program whose title matches title_pattern.
    QStringList windows(const QString& title_pattern) const { return search(title_pattern); }
    // True once no visible window of the program matches title_pattern.
    bool wait_for_window_gone(const QString& title_pattern, int timeout_ms = 10000) const;

    bool activate(const QString& window_id) const;
    // Asks the window manager to minimise the window, as its title bar button does.
    bool minimise(const QString& window_id) const;
    // The window's state as the window manager keeps it (WM_STATE): "Normal", "Iconic", or
    // empty when it cannot be read.
    QString window_state(const QString& window_id) const;
    // Types text into the focused window.
    bool type(const QString& text) const;
    // Presses keys in xdotool's names ("Return", "alt+o").
    bool key(const QString& keys) const;
    // The program's menus on show: a menu of the menu bar and the submenus opened from it.
    int open_menus() const;
    // Goes through the menus with keys ("alt+o", "h", "r"): each key but the last opens a
    // menu, which is waited for, so that the next key reaches it; the last one chooses, and
    // the menus are waited for to close. False when a menu did not come or did not close.
    bool choose_in_menu(const QStringList& keys) const;

    // Moves the mouse pointer to a point of the screen.
    bool move_mouse(int x, int y) const;
    // The size of the screen in pixels; empty when it cannot be read.
    QSize screen_size() const;

    // The whole screen, or one window with its frame, as a PNG file.
    bool screenshot(const QString& path) const;
    bool screenshot_window(const QString& window_id, const QString& path) const;
    // True once two photographs of the screen in a row are alike: what was shown last is
    // drawn. False when the screen kept changing (a clock, a flight) for the whole time.
    bool wait_for_still_screen(int timeout_ms = scaled_ms(5000)) const;
    // The same for one window, with its frame.
    bool wait_for_still_window(const QString& window_id, int timeout_ms = scaled_ms(5000)) const;

    // Signs in with the name and waits for the main window, which it activates; its id, or
    // empty when the sign-in or the main window did not come. The sign-in's title is the
    // English one unless a translated one is given.
    QString sign_in(const QString& name,
                    const QString& sign_in_title = QStringLiteral("^Skyquill  -  Sign-In$"));

    // Waits for the program to end by itself.
    bool wait_for_exit(int timeout_ms = 15000);
    int exit_code() const { return process_.exitCode(); }
    QProcess::ExitStatus exit_status() const { return process_.exitStatus(); }
    // Everything the program wrote to its standard output and error.
    QByteArray output();

    // Ends a test's program: when the test failed, what it wrote goes to the test's log first.
    static void end_after_test(std::optional<ProgramUnderTest>& program);

private:
    QStringList search(const QString& title_pattern) const;
    void copy_program_folder();

    QTemporaryDir dir_;
    QString folder_;
    QString platform_ = QStringLiteral("xcb");
    QProcess process_;
    QByteArray output_;
};

// Runs a tool with separate arguments and no shell; true when it exits with 0 in time.
bool run_tool(const QString& program, const QStringList& arguments, int timeout_ms = 10000,
              QByteArray* standard_output = nullptr);

// Where a test saves a picture for the documentation: in the folder SKYQUILL_SCREENSHOT_DIR
// names, or nowhere (empty) when it names none.
QString screenshot_path(const QString& name);

} // namespace sq::test
