/*
 * Starts the built executable as a child process in a temporary folder and drives it from outside
 * through small X tools, each run to its end by run_tool(). Windows are found by process id and
 * title, and their ids are then handed to the calls that activate, inspect or photograph them.
 * Since the program gives no signal when it is ready, the waiting methods ask again and again
 * until a condition holds or their time is up. Keys go to whichever window has the focus, so a
 * window is activated before anything is typed. The platform must be set before the start, as it
 * is passed in the child's environment.
 */
#include "support/program_under_test.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTest>
#include <QThread>

namespace sq::test {

namespace {

constexpr char executable_name[] = "skyquill";
constexpr int poll_ms = 100;

QString program_dir()
{
    return QStringLiteral(SKYQUILL_PROGRAM_DIR);
}

} // namespace

bool run_tool(const QString& program, const QStringList& arguments, int timeout_ms,
              QByteArray* standard_output)
{
    QProcess tool;
    tool.setProcessChannelMode(QProcess::SeparateChannels);
    tool.start(program, arguments);
    // The limit applies to starting and to finishing separately, so a call can last longer than
    // timeout_ms.
    if (!tool.waitForStarted(timeout_ms))
        return false;
    if (!tool.waitForFinished(timeout_ms)) {
        tool.kill();
        tool.waitForFinished(1000);
        return false;
    }
    // Handed over before the exit code is looked at: search() and open_menus() ignore the result
    // and read what was found. When the tool does not start or overruns, the caller's array is
    // left as it was.
    if (standard_output)
        *standard_output = tool.readAllStandardOutput();
    return tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
}

ProgramUnderTest::ProgramUnderTest(Folder folder)
    : folder_(dir_.path())
{
    if (folder == Folder::copy_of_program_folder)
        copy_program_folder();
}

ProgramUnderTest::ProgramUnderTest(SameFolderAs same)
    : folder_(same.first.folder())
{
    // The folder made for this object is not needed, since folder_ names that of first. Only the
    // path is copied, and first deletes the folder when it is destroyed, so first has to outlive
    // this object.
    dir_.remove();
}

ProgramUnderTest::~ProgramUnderTest()
{
    // Runs before the members are destroyed, so the program has been told to end before dir_
    // removes the folder it works in. It gets three seconds to close by itself before it is
    // killed.
    if (process_.state() != QProcess::NotRunning) {
        process_.terminate();
        if (!process_.waitForFinished(3000)) {
            process_.kill();
            process_.waitForFinished(3000);
        }
    }
}

QString ProgramUnderTest::missing_tools()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return QStringLiteral("no X server: DISPLAY is not set");
    for (const char* tool : {"xdotool", "import"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            return QStringLiteral("%1 is not installed").arg(QLatin1String(tool));
    if (!QFileInfo(program_dir() + QLatin1Char('/') + QLatin1String(executable_name))
             .isExecutable())
        return QStringLiteral("the program is not built in ") + program_dir();
    return {};
}

void ProgramUnderTest::copy_program_folder()
{
    // Everything but the executable, which runs from the build with this folder as its
    // current directory: the program folder is where the program is started.
    const QDir source(program_dir());
    QDirIterator it(program_dir(), QDir::Files | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // The path below the source folder is kept: a file "a/b.txt" there lands in "a/b.txt"
        // here, with "a" made first because QFile::copy() creates no folders.
        const QString relative = source.relativeFilePath(path);
        if (relative == QLatin1String(executable_name))
            continue;
        const QString target = dir_.filePath(relative);
        QDir().mkpath(QFileInfo(target).absolutePath());
        QFile::copy(path, target);
    }
}

void ProgramUnderTest::write_file(const QString& name, const QByteArray& bytes) const
{
    QFile out(file(name));
    if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        out.write(bytes);
}

QByteArray ProgramUnderTest::read_file(const QString& name) const
{
    QFile in(file(name));
    // A file that cannot be opened gives the same empty array as an empty file.
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

bool ProgramUnderTest::start(int timeout_ms)
{
    // Taken at the moment of the start, so a DISPLAY or QT_SCALE_FACTOR set in this process
    // earlier, as OwnScreen::start() does, reaches the program.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform_);
    process_.setProcessEnvironment(environment);
    process_.setWorkingDirectory(folder());
    process_.setProcessChannelMode(QProcess::MergedChannels);
    process_.start(program_dir() + QLatin1Char('/') + QLatin1String(executable_name), {});
    return process_.waitForStarted(timeout_ms);
}

bool ProgramUnderTest::start_command(const QString& command, const QProcessEnvironment& environment,
                                     int timeout_ms)
{
    // Nothing of this process's own environment is added: apart from the platform, the command
    // sees just what the caller passed, so DISPLAY has to be in there for an X program.
    QProcessEnvironment with_platform = environment;
    with_platform.insert(QStringLiteral("QT_QPA_PLATFORM"), platform_);
    process_.setProcessEnvironment(with_platform);
    process_.setWorkingDirectory(folder());
    process_.setProcessChannelMode(QProcess::MergedChannels);
    process_.start(command, {});
    return process_.waitForStarted(timeout_ms);
}

bool ProgramUnderTest::is_running() const
{
    return process_.state() == QProcess::Running;
}

QStringList ProgramUnderTest::search(const QString& title_pattern) const
{
    // Stays empty when the tool fails, which then reads as no window. With --all a window must
    // meet both the process id and the title; xdotool otherwise accepts either one.
    QByteArray found;
    // xdotool exits with 1 when nothing matches, and can fail while a window goes away.
    run_tool(QStringLiteral("xdotool"),
             {QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--onlyvisible"),
              QStringLiteral("--pid"), QString::number(pid()), QStringLiteral("--name"),
              title_pattern},
             5000, &found);
    return QString::fromLatin1(found).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QString ProgramUnderTest::wait_for_window(const QString& title_pattern, int timeout_ms) const
{
    QDeadlineTimer deadline(timeout_ms);
    // Gives up early once is_running() turns false, as no window can come from a program that has
    // ended.
    while (!deadline.hasExpired() && is_running()) {
        const QStringList windows = search(title_pattern);
        if (!windows.isEmpty())
            return windows.last();
        QThread::msleep(poll_ms);
    }
    return {};
}

bool ProgramUnderTest::wait_for_window_gone(const QString& title_pattern, int timeout_ms) const
{
    QDeadlineTimer deadline(timeout_ms);
    while (!deadline.hasExpired()) {
        // A program that has ended has no windows left, so that counts as gone too.
        if (!is_running() || search(title_pattern).isEmpty())
            return true;
        QThread::msleep(poll_ms);
    }
    return false;
}

bool ProgramUnderTest::activate(const QString& window_id) const
{
    // With --sync xdotool returns only after the window has become active, so keys sent next do
    // not go to the window before it.
    return run_tool(QStringLiteral("xdotool"),
                    {QStringLiteral("windowactivate"), QStringLiteral("--sync"), window_id}, 5000);
}

bool ProgramUnderTest::minimise(const QString& window_id) const
{
    return run_tool(QStringLiteral("xdotool"), {QStringLiteral("windowminimize"), window_id}, 5000);
}

QString ProgramUnderTest::window_state(const QString& window_id) const
{
    QByteArray out;
    if (!run_tool(QStringLiteral("xprop"),
                  {QStringLiteral("-id"), window_id, QStringLiteral("WM_STATE")}, 5000, &out))
        return {};
    // "WM_STATE(WM_STATE):\n\t\twindow state: Normal\n..."
    const QString text = QString::fromLatin1(out);
    const int at = text.indexOf(QLatin1String("window state: "));
    if (at < 0)
        return {};
    // 14 is the length of "window state: "; what follows up to the end of the line is the state,
    // "Normal" in the example above.
    return text.mid(at + 14).section(QLatin1Char('\n'), 0, 0).trimmed();
}

bool ProgramUnderTest::type(const QString& text) const
{
    // The 40 ms between keystrokes add up, about 4 seconds for 100 characters, hence a longer
    // limit than for a single key.
    return run_tool(QStringLiteral("xdotool"),
                    {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), text},
                    20000);
}

bool ProgramUnderTest::key(const QString& keys) const
{
    return run_tool(QStringLiteral("xdotool"),
                    {QStringLiteral("key"), QStringLiteral("--clearmodifiers"), keys}, 5000);
}

int ProgramUnderTest::open_menus() const
{
    // A menu carries no process id: it is found by the program's class, as a window that the
    // window manager does not frame (its type is no help: a menu opened again is "normal").
    QByteArray found;
    run_tool(QStringLiteral("xdotool"),
             {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--class"),
              QStringLiteral("^skyquill$")},
             5000, &found);
    int menus = 0;
    for (const QString& id :
         QString::fromLatin1(found).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        QByteArray info;
        QByteArray type;
        // A window may vanish between the search and these questions; a tool that then fails
        // leaves it uncounted. Tooltips are unframed as well and are told apart by their type.
        if (run_tool(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id}, 5000, &info)
            && info.contains("Override Redirect State: yes")
            && run_tool(QStringLiteral("xprop"),
                        {QStringLiteral("-id"), id, QStringLiteral("_NET_WM_WINDOW_TYPE")}, 5000,
                        &type)
            && !type.contains("_NET_WM_WINDOW_TYPE_TOOLTIP"))
            ++menus;
    }
    return menus;
}

bool ProgramUnderTest::choose_in_menu(const QStringList& keys) const
{
    for (qsizetype i = 0; i < keys.size(); ++i) {
        if (!key(keys[i]))
            return false;
        const bool chosen = i == keys.size() - 1;
        // Before the last key the count must exceed the index: for "alt+o", "h", "r" the first key
        // waits for at least one menu, the second for at least two, and the last for none.
        // Counting this way keeps a menu already open from passing for the submenu just asked for.
        // An empty list succeeds without pressing anything.
        if (!QTest::qWaitFor([&] { return chosen ? open_menus() == 0 : open_menus() > i; },
                             scaled_ms(10000)))
            return false;
    }
    return true;
}

bool ProgramUnderTest::move_mouse(int x, int y) const
{
    return run_tool(QStringLiteral("xdotool"),
                    {QStringLiteral("mousemove"), QString::number(x), QString::number(y)}, 5000);
}

QSize ProgramUnderTest::screen_size() const
{
    QByteArray answer;
    if (!run_tool(QStringLiteral("xdotool"), {QStringLiteral("getdisplaygeometry")}, 5000, &answer))
        return {};
    const QStringList parts = QString::fromLatin1(answer).simplified().split(QLatin1Char(' '));
    // "1366 768" splits into two parts and gives 1366 by 768; an answer of another shape gives an
    // invalid size.
    return parts.size() == 2 ? QSize(parts[0].toInt(), parts[1].toInt()) : QSize();
}

bool ProgramUnderTest::screenshot(const QString& path) const
{
    return run_tool(QStringLiteral("/usr/bin/import"),
                    {QStringLiteral("-window"), QStringLiteral("root"), path}, 20000);
}

bool ProgramUnderTest::screenshot_window(const QString& window_id, const QString& path) const
{
    return run_tool(QStringLiteral("/usr/bin/import"),
                    {QStringLiteral("-frame"), QStringLiteral("-window"), window_id, path}, 20000);
}

bool ProgramUnderTest::wait_for_still_screen(int timeout_ms) const
{
    return wait_for_still_window({}, timeout_ms);
}

bool ProgramUnderTest::wait_for_still_window(const QString& window_id, int timeout_ms) const
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("screen.png"));
    QImage last;
    // Needs at least two photographs, since the first is compared with a null image. A failed
    // photograph leaves the last good one in place for the next comparison. The time is checked
    // between attempts, so one slow photograph can stretch the wait beyond timeout_ms.
    return QTest::qWaitFor(
        [&] {
            if (!(window_id.isEmpty() ? screenshot(path) : screenshot_window(window_id, path)))
                return false;
            const QImage now(path); // the pixels: the file holds the time it was made as well
            // Two null images compare equal, so without the first test two unreadable files in a
            // row would pass for a still screen.
            const bool still = !now.isNull() && now == last;
            last = now;
            return still;
        },
        timeout_ms);
}

QString ProgramUnderTest::sign_in(const QString& name, const QString& sign_in_title)
{
    // Each step depends on the one before and the first failure ends the chain: the name is typed
    // only into an activated window, and the main window is looked for only after the sign-in has
    // gone.
    const QString sign_in_window = wait_for_window(sign_in_title, 30000);
    if (sign_in_window.isEmpty() || !activate(sign_in_window) || !type(name)
        || !key(QStringLiteral("Return")) || !wait_for_window_gone(sign_in_title))
        return {};
    // The blank before the end anchor belongs to the title; the anchor keeps longer titles, such
    // as that of the sign-in, from matching.
    const QString main = wait_for_window(QStringLiteral("^Skyquill $"));
    if (main.isEmpty() || !activate(main))
        return {};
    QThread::msleep(500); // the main window lays itself out
    return main;
}

bool ProgramUnderTest::wait_for_exit(int timeout_ms)
{
    // waitForFinished() returns false for a process that has already ended, which would look like
    // a timeout.
    if (process_.state() == QProcess::NotRunning)
        return true;
    return process_.waitForFinished(timeout_ms);
}

QByteArray ProgramUnderTest::output()
{
    // readAll() empties the process's buffer, so the pieces are gathered here and each call
    // returns the whole text so far.
    output_ += process_.readAll();
    return output_;
}

QString screenshot_path(const QString& name)
{
    const QString dir = qEnvironmentVariable("SKYQUILL_SCREENSHOT_DIR");
    // An empty folder name must not reach QDir, which would take it for the current directory and
    // save the picture there.
    return dir.isEmpty() ? QString() : QDir(dir).filePath(name);
}

void ProgramUnderTest::end_after_test(std::optional<ProgramUnderTest>& program)
{
    // The output is fetched before the reset, because the process and its gathered text go with
    // the object. An empty optional, from a test that never made its program, is passed over.
    if (program && QTest::currentTestFailed())
        qWarning("%s", program->output().constData());
    program.reset();
}

} // namespace sq::test
