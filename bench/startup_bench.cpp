// How quickly the real program comes up and how light it is at rest: the time from starting
// the process until the splash and then the sign-in are mapped on the X server (several
// starts, each beside a start of a bare Qt window, bare_qt_window.cpp, timed the same way, as
// the least any Qt Widgets program takes to its first window), the resident memory at the main menu, after a finished activity and after a
// finished game, and the processor time of ten seconds at the main menu with nothing done,
// after the start and again after the runs.
//
// The program runs as a user starts it, in a copy of the program folder, on the X server of
// DISPLAY (with a window manager); the benchmark watches the server's windows itself and
// drives the program with xdotool, as a child would: the activity's answers are typed by
// trying 0 to 10 in turn, the game (Riri Dove, subtraction of level 1 without extra numbers,
// so that each answer is one piece that stands in the middle of both rows) is played by
// dragging the answer piece onto the number piece.
//
// Usage: startup_bench [program folder] [number of timed starts] [--starts-only]
//                      [--installed ROOT]
// (defaults: the build's program folder beside this program, 7 starts; --starts-only leaves
// out the run at rest, the activity and the game; --installed starts the installed command
// of ROOT, a package unpacked there or an installation prefix, as the desktop does, for a
// user of its own whose first start is not timed). bench/startup_bench.sh
// starts an X server, a window manager and a sound server of its own and runs it.

#include "core/settings.h"
#include "core/settings_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QPoint>
#include <QProcess>
#include <QRegularExpression>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <map>
#include <optional>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace sq;

namespace {

double now_seconds()
{
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// Windows of the X server ------------------------------------------------------------------

struct TopWindow {
    QString title;
    bool splash = false;
    bool mapped = false;
    double mapped_at = 0;   // the last time it was mapped
    double unmapped_at = 0; // the last time it was unmapped
};

// Watches the top-level windows of the X server: which are mapped, since when, with which
// title. Times are taken when the server's notice is read, so the watch must be pumped
// often while something is awaited.
class WindowWatch {
public:
    bool connect()
    {
        connection_ = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(connection_))
            return false;
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
        net_wm_name_ = atom("_NET_WM_NAME");
        utf8_string_ = atom("UTF8_STRING");
        window_type_ = atom("_NET_WM_WINDOW_TYPE");
        splash_type_ = atom("_NET_WM_WINDOW_TYPE_SPLASH");
        xcb_flush(connection_);
        return true;
    }

    ~WindowWatch()
    {
        if (connection_)
            xcb_disconnect(connection_);
    }

    // Handles the server's notices for up to timeout_ms, or until done() holds.
    bool pump_until(const std::function<bool()>& done, int timeout_ms)
    {
        const double deadline = now_seconds() + timeout_ms / 1000.0;
        while (true) {
            handle_pending();
            if (done())
                return true;
            const double left = deadline - now_seconds();
            if (left <= 0)
                return false;
            pollfd fd{xcb_get_file_descriptor(connection_), POLLIN, 0};
            poll(&fd, 1, std::max(1, std::min(20, int(left * 1000))));
        }
    }

    void pump(int milliseconds)
    {
        pump_until([] { return false; }, milliseconds);
    }

    // A mapped window whose title matches, or the mapped splash.
    std::optional<xcb_window_t> mapped(const QRegularExpression& title) const
    {
        for (const auto& [id, w] : windows_)
            if (w.mapped && title.match(w.title).hasMatch())
                return id;
        return std::nullopt;
    }
    std::optional<xcb_window_t> mapped_splash() const
    {
        for (const auto& [id, w] : windows_)
            if (w.mapped && w.splash)
                return id;
        return std::nullopt;
    }
    const TopWindow* window(xcb_window_t id) const
    {
        const auto it = windows_.find(id);
        return it == windows_.end() ? nullptr : &it->second;
    }
    // The mapped windows' titles, for a report of what was on the screen.
    QStringList mapped_titles() const
    {
        QStringList titles;
        for (const auto& [id, w] : windows_)
            if (w.mapped)
                titles << (w.splash ? QStringLiteral("(splash)")
                                    : QLatin1Char('"') + w.title + QLatin1Char('"'));
        return titles;
    }
    void forget_all() { windows_.clear(); }

private:
    xcb_atom_t atom(const char* name)
    {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            connection_, xcb_intern_atom(connection_, 0, uint16_t(strlen(name)), name), nullptr);
        const xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        free(reply);
        return result;
    }

    QByteArray property(xcb_window_t id, xcb_atom_t name, xcb_atom_t type)
    {
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            connection_, xcb_get_property(connection_, 0, id, name, type, 0, 1024), nullptr);
        QByteArray bytes;
        if (reply) {
            bytes = QByteArray(static_cast<const char*>(xcb_get_property_value(reply)),
                               xcb_get_property_value_length(reply) * (reply->format / 8));
            free(reply);
        }
        return bytes;
    }

    void read_properties(xcb_window_t id, TopWindow& w)
    {
        QByteArray title = property(id, net_wm_name_, utf8_string_);
        if (title.isEmpty())
            title = property(id, XCB_ATOM_WM_NAME, XCB_ATOM_STRING);
        w.title = QString::fromUtf8(title);
        const QByteArray types = property(id, window_type_, XCB_ATOM_ATOM);
        for (qsizetype i = 0; i + 4 <= types.size(); i += 4) {
            xcb_atom_t type = 0;
            memcpy(&type, types.constData() + i, 4);
            w.splash = w.splash || type == splash_type_;
        }
    }

    void watch(xcb_window_t id)
    {
        const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(connection_, id, XCB_CW_EVENT_MASK, &mask);
        TopWindow& w = windows_[id];
        // Mapped before the watch began: counted from now.
        xcb_get_window_attributes_reply_t* attributes = xcb_get_window_attributes_reply(
            connection_, xcb_get_window_attributes(connection_, id), nullptr);
        if (attributes && attributes->map_state != XCB_MAP_STATE_UNMAPPED && !w.mapped) {
            w.mapped = true;
            w.mapped_at = now_seconds();
            read_properties(id, w);
        }
        free(attributes);
    }

    void handle_pending()
    {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
            const double at = now_seconds();
            switch (event->response_type & 0x7f) {
            case XCB_CREATE_NOTIFY: {
                const auto* e = reinterpret_cast<xcb_create_notify_event_t*>(event);
                if (e->parent == root_ && !e->override_redirect)
                    watch(e->window);
                break;
            }
            case XCB_MAP_NOTIFY: {
                const auto* e = reinterpret_cast<xcb_map_notify_event_t*>(event);
                // Only the programs' own windows, not the window manager's frames.
                if (e->event == e->window && windows_.count(e->window)) {
                    TopWindow& w = windows_[e->window];
                    w.mapped = true;
                    w.mapped_at = at;
                    read_properties(e->window, w);
                }
                break;
            }
            case XCB_UNMAP_NOTIFY: {
                const auto* e = reinterpret_cast<xcb_unmap_notify_event_t*>(event);
                if (e->event == e->window && windows_.count(e->window)) {
                    windows_[e->window].mapped = false;
                    windows_[e->window].unmapped_at = at;
                }
                break;
            }
            case XCB_DESTROY_NOTIFY: {
                const auto* e = reinterpret_cast<xcb_destroy_notify_event_t*>(event);
                if (e->event == e->window && windows_.count(e->window)) {
                    TopWindow& w = windows_[e->window];
                    if (w.mapped)
                        w.unmapped_at = at;
                    w.mapped = false;
                }
                break;
            }
            case XCB_PROPERTY_NOTIFY: {
                const auto* e = reinterpret_cast<xcb_property_notify_event_t*>(event);
                if (windows_.count(e->window)
                    && (e->atom == net_wm_name_ || e->atom == XCB_ATOM_WM_NAME))
                    read_properties(e->window, windows_[e->window]);
                break;
            }
            default:
                break;
            }
            free(event);
        }
    }

    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = 0;
    xcb_atom_t net_wm_name_ = 0;
    xcb_atom_t utf8_string_ = 0;
    xcb_atom_t window_type_ = 0;
    xcb_atom_t splash_type_ = 0;
    std::map<xcb_window_t, TopWindow> windows_;
};

// The program's process ------------------------------------------------------------------

// What is started, and how: the program itself with its folder as the current directory,
// or the installed command, which makes the program folder of the user whose home it is
// given and starts the program there (the process becomes the program).
struct Launch {
    QString executable;
    QString folder;
    QString home; // empty: the bench's own
};

class Program {
public:
    explicit Program(Launch launch)
        : launch_(std::move(launch))
    {
    }
    ~Program() { end(); }

    // Starts the program; returns the time of the start, taken just before the process is
    // made.
    double start()
    {
        const QByteArray path = launch_.executable.toLocal8Bit();
        const QByteArray dir = launch_.folder.toLocal8Bit();
        const QByteArray home = launch_.home.toLocal8Bit();
        const double at = now_seconds();
        pid_ = fork();
        if (pid_ == 0) {
            if (chdir(dir.constData()) != 0)
                _exit(127);
            if (!home.isEmpty()) {
                setenv("HOME", home.constData(), 1);
                unsetenv("XDG_DATA_HOME");
            }
            const int null_out = ::open("/dev/null", O_WRONLY);
            if (null_out >= 0) {
                dup2(null_out, 1);
                dup2(null_out, 2);
            }
            execl(path.constData(), path.constData(), static_cast<char*>(nullptr));
            _exit(127);
        }
        return at;
    }

    pid_t pid() const { return pid_; }

    bool running()
    {
        if (pid_ <= 0)
            return false;
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = 0;
            return false;
        }
        return true;
    }

    // Waits up to timeout_ms for the program to end by itself.
    bool wait_for_exit(int timeout_ms)
    {
        const double deadline = now_seconds() + timeout_ms / 1000.0;
        while (running()) {
            if (now_seconds() > deadline)
                return false;
            QThread::msleep(50);
        }
        return true;
    }

    void end()
    {
        if (!running())
            return;
        kill(pid_, SIGTERM);
        if (!wait_for_exit(3000)) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        pid_ = 0;
    }

private:
    Launch launch_;
    pid_t pid_ = 0;
};

// Resident memory in KiB, from /proc: VmRSS and its anonymous and file-backed parts.
struct Memory {
    long rss = 0;
    long anon = 0;
    long file = 0;
};

Memory memory_of(pid_t pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    Memory m;
    if (!status.open(QIODevice::ReadOnly))
        return m;
    for (const QByteArray& line : status.readAll().split('\n')) {
        const auto value = [&line] { return line.simplified().split(' ').value(1).toLong(); };
        if (line.startsWith("VmRSS:"))
            m.rss = value();
        else if (line.startsWith("RssAnon:"))
            m.anon = value();
        else if (line.startsWith("RssFile:"))
            m.file = value();
    }
    return m;
}

// Processor time of all the process's threads so far, in nanoseconds (the scheduler's own
// count, finer than the clock ticks of /proc/PID/stat).
double cpu_ns_of(pid_t pid)
{
    double total = 0;
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile schedstat(tasks.filePath(task) + QStringLiteral("/schedstat"));
        if (schedstat.open(QIODevice::ReadOnly))
            total += schedstat.readAll().split(' ').value(0).toDouble();
    }
    return total;
}

// Input as the X server gets it from a user ------------------------------------------------

bool xdotool(const QStringList& arguments)
{
    return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
}

QString id_text(xcb_window_t id)
{
    return QString::number(id);
}

bool activate(xcb_window_t id)
{
    return xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), id_text(id)});
}

bool keys(const QStringList& names)
{
    return xdotool(QStringList{QStringLiteral("key"), QStringLiteral("--clearmodifiers")} + names);
}

bool type_text(const QString& text)
{
    return xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), text});
}

bool drag(QPoint from, QPoint through, QPoint to)
{
    auto n = [](int v) { return QString::number(v); };
    const QString pause = QStringLiteral("0.1");
    return xdotool({QStringLiteral("mousemove"),
                    n(from.x()),
                    n(from.y()),
                    QStringLiteral("sleep"),
                    pause,
                    QStringLiteral("mousedown"),
                    QStringLiteral("1"),
                    QStringLiteral("sleep"),
                    pause,
                    QStringLiteral("mousemove"),
                    n(through.x()),
                    n(through.y()),
                    QStringLiteral("sleep"),
                    pause,
                    QStringLiteral("mousemove"),
                    n(to.x()),
                    n(to.y() - 4),
                    QStringLiteral("sleep"),
                    pause,
                    QStringLiteral("mousemove"),
                    n(to.x()),
                    n(to.y()),
                    QStringLiteral("sleep"),
                    pause,
                    QStringLiteral("mouseup"),
                    QStringLiteral("1")});
}

QSize screen_size()
{
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), {QStringLiteral("getdisplaygeometry")});
    tool.waitForFinished(5000);
    const QStringList parts =
        QString::fromLatin1(tool.readAllStandardOutput()).simplified().split(QLatin1Char(' '));
    return parts.size() == 2 ? QSize(parts[0].toInt(), parts[1].toInt()) : QSize(1024, 768);
}

// Figures ------------------------------------------------------------------------------------

struct Spread {
    double median = 0;
    double low = 0;
    double high = 0;
};

Spread spread_of(std::vector<double> values)
{
    if (values.empty())
        return {};
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    const double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    return {median, values.front(), values.back()};
}

void print_spread(const char* what, const std::vector<double>& seconds)
{
    const Spread s = spread_of(seconds);
    std::printf("%-44s median %.3f s, range %.3f-%.3f s (%zu starts):", what, s.median, s.low,
                s.high, seconds.size());
    for (const double v : seconds)
        std::printf(" %.3f", v);
    std::printf("\n");
}

void print_memory(const char* where, const Memory& m)
{
    std::printf("%-44s RSS %.1f MiB (anonymous %.1f MiB, files %.1f MiB)\n", where, m.rss / 1024.0,
                m.anon / 1024.0, m.file / 1024.0);
}

// Processor time of ten seconds in which nothing is done.
void print_idle(const char* where, pid_t pid)
{
    const double cpu_before = cpu_ns_of(pid);
    const double wall_before = now_seconds();
    QThread::sleep(10);
    const double cpu_ms = (cpu_ns_of(pid) - cpu_before) / 1e6;
    const double wall = now_seconds() - wall_before;
    std::printf("%-44s %.1f ms of processor time in %.1f s: %.3f %% of a core\n", where, cpu_ms,
                wall, cpu_ms / (wall * 10));
}

// The program folder -------------------------------------------------------------------------

// A short run of the smallest numbers: five questions of level 1; the game is Riri Dove's
// subtraction without extra numbers, whose answers (0 to 5) are one piece each. Youth mode
// with sound and voices, as a child has it: the greetings and the spoken praise play.
Settings bench_settings()
{
    Settings s = default_settings();
    s.question_count = 5;
    s.user_level = 1;
    s.sign_option = 0;
    s.flight_speed = 150;
    s.sound_on = true;
    s.voices_on = true;
    s.adult_mode = false;
    s.game_operation = 4;
    s.game_view_mode = 0;
    s.extra_numbers = 0;
    return s;
}

bool write_bench_settings(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(format_settings(bench_settings())) >= 0;
}

bool copy_folder(const QString& from, const QString& to)
{
    QDirIterator it(from, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    const QDir source(from);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString target = QDir(to).filePath(source.relativeFilePath(path));
        QDir().mkpath(QFileInfo(target).path());
        if (!QFile::copy(path, target))
            return false;
    }
    return true;
}

// The program with a copy of the program folder in scratch.
std::optional<Launch> program_in_folder(const QString& source_folder, const QString& scratch)
{
    const QString executable = QDir(source_folder).absoluteFilePath(QStringLiteral("skyquill"));
    if (!QFileInfo(executable).isExecutable()) {
        std::fprintf(stderr, "no program in %s\n", qPrintable(source_folder));
        return std::nullopt;
    }
    if (!copy_folder(source_folder, scratch)) {
        std::fprintf(stderr, "the program folder could not be copied\n");
        return std::nullopt;
    }
    QFile::remove(QDir(scratch).filePath(QStringLiteral("skyquill")));
    if (!write_bench_settings(QDir(scratch).filePath(QString::fromLatin1(settings_file_name))))
        return std::nullopt;
    return Launch{executable, scratch, {}};
}

// The installed command of root (a package unpacked there, or an installation prefix) for a
// user whose home is scratch and who has the benchmark's settings already.
std::optional<Launch> installed_command(const QString& root, const QString& scratch)
{
    QString command = QDir(root).filePath(QStringLiteral("usr/bin/skyquill"));
    if (!QFileInfo(command).isExecutable())
        command = QDir(root).filePath(QStringLiteral("bin/skyquill"));
    if (!QFileInfo(command).isExecutable()) {
        std::fprintf(stderr, "no installed command in %s\n", qPrintable(root));
        return std::nullopt;
    }
    const QString user_folder = QDir(scratch).filePath(QStringLiteral(".local/share/skyquill"));
    if (!QDir().mkpath(user_folder)
        || !write_bench_settings(
            QDir(user_folder).filePath(QString::fromLatin1(settings_file_name))))
        return std::nullopt;
    return Launch{command, scratch, scratch};
}

// The runs -----------------------------------------------------------------------------------

const QRegularExpression bare_window_title(QStringLiteral("^Bare Qt window$"));
const QRegularExpression sign_in_title(QStringLiteral("^Skyquill  -  Sign-In$"));
const QRegularExpression main_title(QStringLiteral("^Skyquill $"));
const QRegularExpression activity_title(QStringLiteral("^Skyquill - Addition$"));
const QRegularExpression game_setup_title(QStringLiteral("^Select Game Operation$"));
const QRegularExpression game_title(QStringLiteral("^Skyquill - Riri Dove$"));
const QRegularExpression name_entry_title(QStringLiteral("^You Did It!$"));
const QRegularExpression hall_title(QStringLiteral("^Hall Of Fame$"));
const QRegularExpression card_title(QStringLiteral("Report Card $"));

struct StartTimes {
    double main = -1;
    double splash = -1;
    double sign_in = -1;
    double splash_shown = -1; // how long the splash stayed
};

StartTimes timed_start(WindowWatch& watch, Program& program)
{
    watch.forget_all();
    watch.pump(50);
    const double started = program.start();
    StartTimes t;
    std::optional<xcb_window_t> splash;
    watch.pump_until(
        [&] {
            if (!splash && (splash = watch.mapped_splash()))
                t.splash = watch.window(*splash)->mapped_at - started;
            if (t.main < 0)
                if (const auto main = watch.mapped(main_title))
                    t.main = watch.window(*main)->mapped_at - started;
            return watch.mapped(sign_in_title).has_value();
        },
        30000);
    if (const auto sign_in = watch.mapped(sign_in_title))
        t.sign_in = watch.window(*sign_in)->mapped_at - started;
    if (splash && !watch.window(*splash)->mapped)
        t.splash_shown = watch.window(*splash)->unmapped_at - watch.window(*splash)->mapped_at;
    return t;
}

// The time from starting the bare Qt window until it is mapped; -1 when it did not come.
double timed_bare_start(WindowWatch& watch, Program& bare)
{
    watch.forget_all();
    watch.pump(50);
    const double started = bare.start();
    watch.pump_until([&] { return watch.mapped(bare_window_title).has_value(); }, 10000);
    const auto window = watch.mapped(bare_window_title);
    return window ? watch.window(*window)->mapped_at - started : -1;
}

// Answers the hall of fame and the report card that end a run, until the run's window has
// gone; false when something did not come.
bool finish_records(WindowWatch& watch, const QRegularExpression& run_title)
{
    const double deadline = now_seconds() + 120;
    bool card_closed = false;
    while (now_seconds() < deadline) {
        watch.pump(200);
        if (!watch.mapped(run_title) && card_closed)
            return true;
        if (const auto entry = watch.mapped(name_entry_title)) {
            activate(*entry);
            type_text(QStringLiteral("sq"));
            keys({QStringLiteral("Return")});
            watch.pump(800);
        } else if (const auto hall = watch.mapped(hall_title)) {
            watch.pump(500);
            activate(*hall);
            keys({QStringLiteral("Return")});
            watch.pump(800);
        } else if (const auto card = watch.mapped(card_title)) {
            watch.pump(1000);
            activate(*card);
            keys({QStringLiteral("alt+e")});
            watch.pump(800);
            // Leaving without printing is asked about: Yes.
            if (!watch.mapped(card_title))
                card_closed = true;
            else
                keys({QStringLiteral("alt+y")});
            watch.pump(800);
            card_closed = card_closed || !watch.mapped(card_title);
        }
    }
    return false;
}

bool wait_for(WindowWatch& watch, const QRegularExpression& title, int timeout_ms = 20000)
{
    return watch.pump_until([&] { return watch.mapped(title).has_value(); }, timeout_ms);
}

bool run_activity(WindowWatch& watch)
{
    keys({QStringLiteral("alt+a")});
    watch.pump(300);
    keys({QStringLiteral("a")});
    if (!wait_for(watch, activity_title))
        return false;
    watch.pump(800);
    // Every answer of level 1 is one of 0 to 10: each is tried in turn until the run ends.
    for (int attempt = 0; attempt < 200; ++attempt) {
        if (watch.mapped(name_entry_title) || watch.mapped(hall_title) || watch.mapped(card_title))
            break;
        QStringList typed{QStringLiteral("BackSpace"), QStringLiteral("BackSpace")};
        for (const QChar digit : QString::number(attempt % 11))
            typed << QString(digit);
        typed << QStringLiteral("Return");
        keys(typed);
        watch.pump(350);
    }
    return finish_records(watch, activity_title);
}

bool run_game(WindowWatch& watch, QSize screen)
{
    keys({QStringLiteral("alt+a")});
    watch.pump(300);
    keys({QStringLiteral("g")});
    watch.pump(300);
    keys({QStringLiteral("j")});
    if (!wait_for(watch, game_setup_title))
        return false;
    watch.pump(500);
    activate(*watch.mapped(game_setup_title));
    keys({QStringLiteral("alt+s")});
    if (!wait_for(watch, game_title))
        return false;
    watch.pump(1500);
    // One answer piece in the middle of the answer row, one number piece in the middle of
    // the number row along the top: the drop is always right.
    const int x = screen.width() / 2;
    const QPoint answer(x, int(screen.height() * 0.725));
    const QPoint number(x, int(screen.height() * 0.075));
    const QPoint through(x, int(screen.height() * 0.45));
    for (int attempt = 0; attempt < 30; ++attempt) {
        if (!watch.mapped(game_title) || watch.mapped(name_entry_title) || watch.mapped(hall_title)
            || watch.mapped(card_title))
            break;
        drag(answer, through, number);
        watch.pump(1500);
    }
    return finish_records(watch, game_title);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    const bool starts_only = arguments.removeAll(QStringLiteral("--starts-only")) > 0;
    QString installed_root;
    if (const qsizetype at = arguments.indexOf(QStringLiteral("--installed")); at >= 0) {
        installed_root = arguments.value(at + 1);
        arguments.remove(at, std::min<qsizetype>(2, arguments.size() - at));
    }
    const QString source_folder =
        arguments.value(0, QCoreApplication::applicationDirPath() + QStringLiteral("/../skyquill"));
    const int starts = std::max(1, arguments.value(1, QStringLiteral("7")).toInt());
    WindowWatch watch;
    if (!watch.connect()) {
        std::fprintf(stderr, "no X server (DISPLAY)\n");
        return 1;
    }
    // The program folder's copy, or the home of the user of the installed command.
    QTemporaryDir scratch;
    const std::optional<Launch> prepared = installed_root.isEmpty()
        ? program_in_folder(source_folder, scratch.path())
        : installed_command(installed_root, scratch.path());
    if (!prepared)
        return 1;
    const Launch launch = *prepared;
    const QSize screen = screen_size();
    std::printf("screen %dx%d, %d timed starts%s\n", screen.width(), screen.height(), starts,
                installed_root.isEmpty() ? "" : " of the installed command");
    if (!installed_root.isEmpty()) {
        // Its first start fills the user's folder; the timed starts are those of every day.
        Program first(launch);
        const StartTimes t = timed_start(watch, first);
        first.end();
        watch.pump(300);
        std::printf("%-44s %.3f s\n", "first start, to sign-in mapped:", t.sign_in);
    }

    // Timed starts: each ends once the sign-in is up. Before each the bare Qt window starts
    // and is ended once mapped, so that both meet the machine in the same state.
    const Launch bare_launch{QCoreApplication::applicationDirPath()
                                 + QStringLiteral("/bare_qt_window"),
                             scratch.path(), QString()};
    std::vector<double> bare_times;
    std::vector<double> main_times;
    std::vector<double> splash_times;
    std::vector<double> sign_in_times;
    std::vector<double> splash_shown;
    std::vector<double> splash_to_sign_in;
    for (int i = 0; i < starts; ++i) {
        Program bare(bare_launch);
        const double bare_time = timed_bare_start(watch, bare);
        bare.end();
        watch.pump(300);
        if (bare_time >= 0)
            bare_times.push_back(bare_time);
        QThread::msleep(1000);
        Program program(launch);
        const StartTimes t = timed_start(watch, program);
        program.end();
        watch.pump(300);
        if (t.main >= 0)
            main_times.push_back(t.main);
        if (t.splash >= 0)
            splash_times.push_back(t.splash);
        if (t.sign_in >= 0)
            sign_in_times.push_back(t.sign_in);
        if (t.splash >= 0 && t.sign_in >= 0)
            splash_to_sign_in.push_back(t.sign_in - t.splash);
        if (t.splash_shown >= 0)
            splash_shown.push_back(t.splash_shown);
        QThread::msleep(1000);
    }
    print_spread("bare Qt window: start to mapped:", bare_times);
    print_spread("start to splash mapped:", splash_times);
    if (!bare_times.empty() && !splash_times.empty())
        std::printf("%-44s %.1f ms against the bare Qt window's %.1f ms: %.2f x its median\n",
                    "first window (splash):", spread_of(splash_times).median * 1000,
                    spread_of(bare_times).median * 1000,
                    spread_of(splash_times).median / spread_of(bare_times).median);
    print_spread("start to main window mapped:", main_times);
    print_spread("start to sign-in mapped:", sign_in_times);
    print_spread("splash on the screen:", splash_shown);
    print_spread("splash mapped to sign-in mapped:", splash_to_sign_in);
    if (starts_only)
        return 0;

    // One start used as a child does: signed in, at rest, an activity, a game.
    Program program(launch);
    watch.forget_all();
    program.start();
    if (!wait_for(watch, sign_in_title, 30000)) {
        std::fprintf(stderr, "the sign-in did not come\n");
        return 1;
    }
    watch.pump(500);
    activate(*watch.mapped(sign_in_title));
    type_text(QStringLiteral("Robin"));
    keys({QStringLiteral("Return")});
    watch.pump_until([&] { return !watch.mapped(sign_in_title); }, 10000);
    activate(*watch.mapped(main_title));
    // The pointer rests on the background, where it lights nothing.
    xdotool({QStringLiteral("mousemove"), QString::number(3),
             QString::number(screen.height() * 385 / 1000)});
    watch.pump(5000); // the greeting ends, the window settles
    print_memory("resident memory at the main menu:", memory_of(program.pid()));

    print_idle("idle at the main menu:", program.pid());

    if (!run_activity(watch)) {
        std::fprintf(stderr, "the activity did not finish; on screen: %s\n",
                     qPrintable(watch.mapped_titles().join(QStringLiteral(", "))));
        return 1;
    }
    watch.pump(3000);
    print_memory("resident memory after a finished activity:", memory_of(program.pid()));

    activate(*watch.mapped(main_title));
    if (!run_game(watch, screen)) {
        std::fprintf(stderr, "the game did not finish; on screen: %s\n",
                     qPrintable(watch.mapped_titles().join(QStringLiteral(", "))));
        return 1;
    }
    watch.pump(3000);
    print_memory("resident memory after a finished game:", memory_of(program.pid()));
    print_idle("idle at the main menu after the runs:", program.pid());

    activate(*watch.mapped(main_title));
    keys({QStringLiteral("alt+e")});
    if (!program.wait_for_exit(15000))
        std::fprintf(stderr, "the program did not end after Exit\n");
    return 0;
}
