/*
 * Brings up a nested desktop, weston inside a virtual X server, for programs that this process
 * starts later. start must succeed before take_keyboard and screenshot are of use: it sets the
 * environment that the tools and programs inherit, and finds the id of weston's X window, which
 * take_keyboard hands to xdotool. Failures come back as text from start and missing_tools, and as
 * false from the other two.
 */
#include "support/wayland_session.h"

#include "support/own_screen.h"
#include "support/program_under_test.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QStandardPaths>
#include <QThread>

namespace sq::test {

namespace {

// One name for weston's --socket, for WAYLAND_DISPLAY and for the file start waits for; they must
// agree.
const QString socket_name = QStringLiteral("skyquill-test");

} // namespace

WaylandSession::~WaylandSession()
{
    // Weston goes first, as its window lives on the X server. Both go before runtime_dir_, a
    // member, removes the folder with weston's socket and log.
    OwnScreen::stop(compositor_);
    OwnScreen::stop(x_server_);
}

QString WaylandSession::missing_tools()
{
    for (const char* tool : {"weston", "weston-screenshooter", "Xvfb", "xdotool"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            return QStringLiteral("%1 is not installed").arg(QLatin1String(tool));
    const QString plugin = QLibraryInfo::path(QLibraryInfo::PluginsPath)
        + QStringLiteral("/platforms/libqwayland-generic.so");
    if (!QFile::exists(plugin))
        return QStringLiteral("Qt's Wayland platform is not installed (qt6-wayland)");
    return {};
}

QString WaylandSession::start(QSize size)
{
    if (!runtime_dir_.isValid())
        return QStringLiteral("no runtime folder");
    QFile::setPermissions(runtime_dir_.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Room around weston's window on the X screen.
    const QString display = OwnScreen::start_x_server(x_server_, size + QSize(40, 60));
    if (display.isEmpty())
        return QStringLiteral("Xvfb did not start");
    // Set before weston is started, because a child process takes its environment from this one at
    // its start.
    qputenv("DISPLAY", display.toLatin1());
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime_dir_.path()));
    qputenv("WAYLAND_DISPLAY", socket_name.toLatin1());

    compositor_.setProgram(QStringLiteral("weston"));
    compositor_.setArguments(
        {QStringLiteral("--backend=x11-backend.so"), QStringLiteral("--use-pixman"),
         QStringLiteral("--socket=") + socket_name, QStringLiteral("--debug"),
         QStringLiteral("--width=%1").arg(size.width()),
         QStringLiteral("--height=%1").arg(size.height()), QStringLiteral("--no-config")});
    compositor_.setProcessChannelMode(QProcess::MergedChannels);
    compositor_.setStandardOutputFile(
        QDir(runtime_dir_.path()).filePath(QStringLiteral("weston.log")));
    compositor_.start();
    const QString socket = QDir(runtime_dir_.path()).filePath(socket_name);
    const QDeadlineTimer deadline(20000);
    // Weston counts as ready once its socket exists and xdotool finds its window; the first line
    // of the answer is the id kept.
    while (weston_window_.isEmpty()) {
        if (deadline.hasExpired() || compositor_.state() == QProcess::NotRunning)
            return QStringLiteral("weston did not start on %1").arg(display);
        QByteArray found;
        if (QFile::exists(socket)
            && run_tool(
                QStringLiteral("xdotool"),
                {QStringLiteral("search"), QStringLiteral("--classname"), QStringLiteral("weston")},
                5000, &found))
            weston_window_ = QString::fromLatin1(found).section(QLatin1Char('\n'), 0, 0).trimmed();
        else
            QThread::msleep(200);
    }
    return {};
}

bool WaylandSession::take_keyboard() const
{
    return run_tool(QStringLiteral("xdotool"),
                    {QStringLiteral("windowfocus"), QStringLiteral("--sync"), weston_window_},
                    5000);
}

bool WaylandSession::screenshot(const QString& path) const
{
    // The screenshooter writes a file named by the time into its working folder.
    QTemporaryDir shots;
    QProcess shooter;
    shooter.setWorkingDirectory(shots.path());
    shooter.start(QStringLiteral("weston-screenshooter"), {});
    if (!shooter.waitForFinished(15000) || shooter.exitCode() != 0)
        return false;
    // The folder is new and used by this one run, so the first PNG in it is the picture just
    // taken.
    const QStringList taken = QDir(shots.path()).entryList({QStringLiteral("*.png")}, QDir::Files);
    if (taken.isEmpty())
        return false;
    // QFile::copy does not overwrite, so an older picture at path has to go first.
    QFile::remove(path);
    return QFile::copy(QDir(shots.path()).filePath(taken.first()), path);
}

} // namespace sq::test
