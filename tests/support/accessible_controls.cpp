/*
 * Reads another process's controls by running a Python script and parsing the tab-separated lines
 * it prints. AccessibilityBus has to be started before the program under test, because it passes
 * the bus on through this process's environment, which children inherit when they start. The
 * waiting functions repeat read_controls until a condition holds, while the question, clock and
 * report card functions work on a reading already made and ask the program nothing.
 */
#include "support/accessible_controls.h"

#include "support/program_under_test.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>

namespace sq::test {

namespace {

const QString system_python = QStringLiteral("/usr/bin/python3");
const QString bus_launcher = QStringLiteral("/usr/libexec/at-spi-bus-launcher");
const QString dbus_launch = QStringLiteral("/usr/bin/dbus-launch");
// The pause between two tries, on top of the time each reading takes.
constexpr int controls_poll_ms = 150;

QString controls_script()
{
    return QStringLiteral(SKYQUILL_SOURCE_DIR "/tests/e2e/atspi_controls.py");
}

} // namespace

std::optional<Control> Controls::with_name(const QString& role, const QString& name) const
{
    for (const Control& c : all)
        if (c.role == role && c.name == name)
            return c;
    return std::nullopt;
}

QList<Control> Controls::named_from(const QString& role, const QString& name_start) const
{
    QList<Control> found;
    for (const Control& c : all)
        if ((role.isEmpty() || c.role == role) && c.name.startsWith(name_start))
            found << c;
    return found;
}

std::optional<Control> Controls::focused() const
{
    for (const Control& c : all)
        if (c.focused)
            return c;
    return std::nullopt;
}

QStringList Controls::names(const QString& role) const
{
    QStringList found;
    for (const Control& c : all)
        if (c.role == role)
            found << c.name;
    return found;
}

bool AccessibilityBus::tools_present()
{
    // The order matters: the import of pyatspi is tried only when the interpreter is there to run
    // it.
    return QFileInfo(system_python).isExecutable()
        && run_tool(system_python, {QStringLiteral("-c"), QStringLiteral("import pyatspi")})
        && QFileInfo(bus_launcher).isExecutable() && QFileInfo(dbus_launch).isExecutable();
}

// Once the bus process is known, a later failure still leaves bus_pid_ set, so the destructor ends
// that process even when start() returned false.
bool AccessibilityBus::start()
{
    QByteArray out;
    if (!run_tool(dbus_launch, {QStringLiteral("--sh-syntax")}, 10000, &out))
        return false;
    const QString text = QString::fromLocal8Bit(out);
    const auto address =
        QRegularExpression(QStringLiteral("DBUS_SESSION_BUS_ADDRESS='([^']*)'")).match(text);
    // The output is shell assignments, so "DBUS_SESSION_BUS_PID=4711;" gives 4711. The address
    // above is taken from between its single quotes.
    const auto pid = QRegularExpression(QStringLiteral("DBUS_SESSION_BUS_PID=(\\d+)")).match(text);
    if (!address.hasMatch() || !pid.hasMatch())
        return false;
    bus_pid_ = pid.captured(1).toLongLong();
    // Both variables are set before the launcher starts, since a child gets the environment as it
    // is at that moment. The second makes Qt programs offer their controls although no screen
    // reader is running. They stay set for the rest of this process.
    qputenv("DBUS_SESSION_BUS_ADDRESS", address.captured(1).toLocal8Bit());
    qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    launcher_.start(bus_launcher, {QStringLiteral("--launch-immediately")});
    if (!launcher_.waitForStarted(5000))
        return false;
    QThread::msleep(800); // the bus registers itself on the session bus
    return true;
}

AccessibilityBus::~AccessibilityBus()
{
    // The launcher goes first, while the session bus it uses is still there.
    if (launcher_.state() != QProcess::NotRunning) {
        launcher_.terminate();
        launcher_.waitForFinished(3000);
    }
    // Zero means that no bus was started. It must not reach kill, where a pid of 0 stands for the
    // caller's whole process group.
    if (bus_pid_ > 0)
        run_tool(QStringLiteral("kill"), {QString::number(bus_pid_)});
}

// The script's success is not checked: when it prints nothing the result is an empty Controls,
// which wait_for_controls treats as one more reading that may not satisfy done.
Controls read_controls(const ProgramUnderTest& program, const QString& title)
{
    QByteArray out;
    QStringList arguments{controls_script(), QString::number(program.pid())};
    if (!title.isEmpty())
        arguments << title;
    run_tool(system_python, arguments, 15000, &out);
    // Qt tells places in its own (scaled) pixels; the screen, its photographs and xdotool's
    // clicks count the screen's. The program runs with this process's QT_SCALE_FACTOR.
    bool scaled = false;
    // An unset or unreadable factor, or one that is not above zero, counts as 1.
    double scale = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&scaled);
    if (!scaled || scale <= 0)
        scale = 1;
    Controls controls;
    for (const QString& line :
         QString::fromUtf8(out).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList f = line.split(QLatin1Char('\t'));
        // Nine fields make a control: role, name, description, x, y, width, height, focus and
        // enabled state. A line with any other count is dropped, as one with a tab inside a name
        // would be.
        if (f.size() != 9)
            continue;
        // Scaling comes before rounding: at a factor of 1.5, x 101 becomes 151.5 and is rounded
        // only by toRect().
        const QRectF place(f[3].toInt() * scale, f[4].toInt() * scale, f[5].toInt() * scale,
                           f[6].toInt() * scale);
        controls.all.append({f[0], f[1], f[2], place.toRect(), f[7] == QLatin1String("focused"),
                             f[8] != QLatin1String("disabled")});
    }
    return controls;
}

std::optional<Control> wait_for_keyboard(const ProgramUnderTest& program, const QString& title,
                                         int timeout_ms)
{
    // wait_for_controls leaves its confirming reading in c, so the control returned had the
    // keyboard in two readings in a row.
    Controls c;
    if (!wait_for_controls(
            program, title, c, [](const Controls& r) { return r.focused().has_value(); },
            timeout_ms))
        return std::nullopt;
    return c.focused();
}

bool wait_for_controls(const ProgramUnderTest& program, const QString& title, Controls& controls,
                       const std::function<bool(const Controls&)>& done, int timeout_ms)
{
    // A reading asks for one control after the other while the program goes on, so one that
    // shows the change may have read some controls before it. The reading after it is all of
    // the changed window.
    QDeadlineTimer deadline(timeout_ms);
    // At least one reading is made, even with a timeout of zero. The deadline is looked at only
    // between tries, so a slow reading can make the wait longer than timeout_ms.
    do {
        controls = read_controls(program, title);
        if (done(controls)) {
            controls = read_controls(program, title);
            if (done(controls))
                return true;
        }
        QThread::msleep(controls_poll_ms);
    } while (!deadline.hasExpired());
    return false;
}

// Takes screen pixels, the unit of the rects from read_controls. One xdotool run does it all, with
// a short rest after the move so that the program can notice the pointer before the button goes
// down.
bool click_at(QPoint at)
{
    return run_tool(QStringLiteral("xdotool"),
                    {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
                     QStringLiteral("sleep"), QStringLiteral("0.1"), QStringLiteral("click"),
                     QStringLiteral("1")});
}

bool press_control(const ProgramUnderTest& program, const QString& title, const QString& role,
                   const QString& name)
{
    // Unlike in read_controls, the title is passed even when it is empty.
    return run_tool(system_python,
                    {controls_script(), QString::number(program.pid()), title,
                     QStringLiteral("--press"), role, name},
                    15000);
}

namespace {

// The operator a sign's word stands for: '+' for "plus".
QChar sign_of(const QString& word)
{
    static const QList<std::pair<QString, QChar>> words{{QStringLiteral("plus"), u'+'},
                                                        {QStringLiteral("minus"), u'-'},
                                                        {QStringLiteral("times"), u'*'},
                                                        {QStringLiteral("divided by"), u'/'}};
    for (const auto& [spoken, sign] : words)
        if (spoken == word)
            return sign;
    // A null QChar tells shown_question that the picture is not a sign.
    return {};
}

// Overlapping heights are enough, as a sign and a number may differ in size: 10 to 40 and 30 to 60
// share a row, while 10 to 40 and 40 to 60 only touch and do not.
bool same_row(const QRect& a, const QRect& b)
{
    return a.top() < b.bottom() && a.bottom() > b.top();
}

} // namespace

// Takes the first sign, in reading order, that has a whole number on both sides in its row.
std::optional<ShownQuestion> shown_question(const Controls& controls)
{
    // Anchored at both ends, so a label such as "Seconds left: 987" is not taken for an operand.
    static const QRegularExpression whole_number(QStringLiteral("^-?\\d+$"));
    for (const Control& sign : controls.all) {
        const QChar op = sign.role == QLatin1String("image") ? sign_of(sign.name) : QChar();
        if (op.isNull())
            continue;
        // The numbers nearest to the sign on either side, in its row.
        std::optional<Control> first;
        std::optional<Control> second;
        const int middle = sign.rect.center().x();
        for (const Control& c : controls.all) {
            if (c.role != QLatin1String("label") || !whole_number.match(c.name).hasMatch()
                || !same_row(c.rect, sign.rect))
                continue;
            // The nearest on the left is the one whose right edge lies furthest right: with edges
            // at 80 and 120 and the sign's middle at 150, 120 wins. The right side mirrors this
            // with left edges.
            if (c.rect.right() < middle && (!first || c.rect.right() > first->rect.right()))
                first = c;
            if (c.rect.left() > middle && (!second || c.rect.left() < second->rect.left()))
                second = c;
        }
        // A sign without both numbers is passed over, and the search goes on with the next one.
        if (!first || !second)
            continue;
        const int a = first->name.toInt();
        const int b = second->name.toInt();
        int result = 0;
        // Division counts only when it comes out even: 12 and 4 give 3, but 7 and 2, or a divisor
        // of 0, end the search with no question.
        if (op == u'+')
            result = a + b;
        else if (op == u'-')
            result = a - b;
        else if (op == u'*')
            result = a * b;
        else if (b != 0 && a % b == 0)
            result = a / b;
        else
            return std::nullopt;
        return ShownQuestion{QStringLiteral("%1 %2 %3 = %4").arg(a).arg(op).arg(b).arg(result),
                             QStringLiteral("%1 %2 %3 equals").arg(a).arg(sign.name).arg(b),
                             result};
    }
    return std::nullopt;
}

std::optional<int> clock_seconds(const Controls& controls)
{
    // The wording is English, so the clock is found only while the program shows its English
    // texts.
    static const QRegularExpression clock(QStringLiteral("^Seconds left: (\\d+)$"));
    for (const Control& c : controls.all)
        if (const QRegularExpressionMatch m = clock.match(c.name);
            m.hasMatch() && c.role == QLatin1String("label"))
            return m.captured(1).toInt();
    return std::nullopt;
}

QString report_card_reading(const Controls& card)
{
    // The lines follow the order of the reading, and a label without a name leaves an empty line.
    return card.names(QStringLiteral("label")).join(QLatin1Char('\n'));
}

} // namespace sq::test
