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
constexpr int poll_ms = 150;

QString controls_script()
{
    return QStringLiteral(SKYQUILL_SOURCE_DIR "/tests/e2e/atspi_controls.py");
}

} // namespace

std::optional<Control> Controls::named(const QString& description) const
{
    for (const Control& c : all)
        if (c.description == description)
            return c;
    return std::nullopt;
}

std::optional<Control> Controls::with_name(const QString& role, const QString& name) const
{
    for (const Control& c : all)
        if (c.role == role && c.name == name)
            return c;
    return std::nullopt;
}

QString Controls::text(const QString& description) const
{
    const std::optional<Control> c = named(description);
    return c ? c->name : QString();
}

QList<Control> Controls::described_from(const QString& description_start) const
{
    QList<Control> found;
    for (const Control& c : all)
        if (c.description.startsWith(description_start))
            found << c;
    return found;
}

bool AccessibilityBus::tools_present()
{
    return QFileInfo(system_python).isExecutable()
           && run_tool(system_python, {QStringLiteral("-c"), QStringLiteral("import pyatspi")})
           && QFileInfo(bus_launcher).isExecutable() && QFileInfo(dbus_launch).isExecutable();
}

bool AccessibilityBus::start()
{
    QByteArray out;
    if (!run_tool(dbus_launch, {QStringLiteral("--sh-syntax")}, 10000, &out))
        return false;
    const QString text = QString::fromLocal8Bit(out);
    const auto address = QRegularExpression(QStringLiteral("DBUS_SESSION_BUS_ADDRESS='([^']*)'")).match(text);
    const auto pid = QRegularExpression(QStringLiteral("DBUS_SESSION_BUS_PID=(\\d+)")).match(text);
    if (!address.hasMatch() || !pid.hasMatch())
        return false;
    bus_pid_ = pid.captured(1).toLongLong();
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
    if (launcher_.state() != QProcess::NotRunning) {
        launcher_.terminate();
        launcher_.waitForFinished(3000);
    }
    if (bus_pid_ > 0)
        run_tool(QStringLiteral("kill"), {QString::number(bus_pid_)});
}

Controls read_controls(const ProgramUnderTest& program, const QString& title)
{
    QByteArray out;
    QStringList arguments{controls_script(), QString::number(program.pid())};
    if (!title.isEmpty())
        arguments << title;
    run_tool(system_python, arguments, 15000, &out);
    Controls controls;
    for (const QString& line : QString::fromUtf8(out).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList f = line.split(QLatin1Char('\t'));
        if (f.size() != 7)
            continue;
        controls.all.append(
            {f[0], f[1], f[2], QRect(f[3].toInt(), f[4].toInt(), f[5].toInt(), f[6].toInt())});
    }
    return controls;
}

bool wait_for_controls(const ProgramUnderTest& program, const QString& title, Controls& controls,
                       const std::function<bool(const Controls&)>& done, int timeout_ms)
{
    // A reading asks for one control after the other while the program goes on, so one that
    // shows the change may have read some controls before it. The reading after it is all of
    // the changed window.
    QDeadlineTimer deadline(timeout_ms);
    do {
        controls = read_controls(program, title);
        if (done(controls)) {
            controls = read_controls(program, title);
            if (done(controls))
                return true;
        }
        QThread::msleep(poll_ms);
    } while (!deadline.hasExpired());
    return false;
}

bool click_at(QPoint at)
{
    return run_tool(QStringLiteral("xdotool"),
                    {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
                     QStringLiteral("sleep"), QStringLiteral("0.1"), QStringLiteral("click"),
                     QStringLiteral("1")});
}

std::optional<ShownQuestion> shown_question(const Controls& controls)
{
    bool first_ok = false;
    bool second_ok = false;
    const int first = controls.text(QStringLiteral("number1")).toInt(&first_ok);
    const int second = controls.text(QStringLiteral("number2")).toInt(&second_ok);
    const QString sign = controls.text(QStringLiteral("sign"));
    if (!first_ok || !second_ok)
        return std::nullopt;
    int result = 0;
    if (sign == QLatin1String("+"))
        result = first + second;
    else if (sign == QLatin1String("-"))
        result = first - second;
    else if (sign == QLatin1String("*"))
        result = first * second;
    else if (sign == QLatin1String("/") && second != 0 && first % second == 0)
        result = first / second;
    else
        return std::nullopt;
    return ShownQuestion{QStringLiteral("%1 %2 %3 = %4").arg(first).arg(sign).arg(second).arg(result),
                         result};
}

QString plate_reading(const FameRow& row)
{
    return QStringLiteral("%1\\n %2 - %3").arg(row.name).arg(row.score).arg(row.level_tag);
}

} // namespace sq::test
