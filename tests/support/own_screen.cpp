/*
 * Gives a test process an X display with a window manager on it, by running Xvfb and openbox as
 * child processes. A size and scale are parsed from text, the server reports its display number
 * through a pipe, and DISPLAY is set in this process before openbox and later programs inherit it.
 * The server has to answer first, since openbox and the xprop check both connect to it. Both
 * children belong to the object and are stopped in its destructor, while the changed environment
 * variables stay as set.
 */
#include "support/own_screen.h"

#include "support/program_under_test.h"

#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QThread>

namespace sq::test {

namespace {

bool window_manager_runs()
{
    QByteArray out;
    // xprop can exit with 0 even when the root window lacks the property, so the text of the
    // answer decides as well.
    return run_tool(QStringLiteral("xprop"),
                    {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")}, 5000,
                    &out)
        && out.contains("window id");
}

} // namespace

void OwnScreen::stop(QProcess& server)
{
    if (server.state() == QProcess::NotRunning)
        return;
    server.terminate();
    if (!server.waitForFinished(5000)) {
        server.kill();
        server.waitForFinished(5000);
    }
}

OwnScreen::~OwnScreen()
{
    // The window manager is a client of the server, so it goes first, while its display still
    // exists.
    stop(window_manager_);
    stop(x_server_);
}

OwnScreen::Wish OwnScreen::wished()
{
    return parse(qEnvironmentVariable("SKYQUILL_TEST_SCREEN"));
}

OwnScreen::Wish OwnScreen::parse(const QString& text)
{
    static const QRegularExpression form(
        QStringLiteral("^(\\d{3,5})x(\\d{3,5})(?:@(\\d+(?:\\.\\d+)?))?$"));
    const QRegularExpressionMatch match = form.match(text.trimmed());
    if (!match.hasMatch())
        return {};
    // "2732x1536@2" gives 2732 by 1536 at scale 2; "1366x768" has no third capture and keeps scale
    // 1.
    Wish wish{QSize(match.captured(1).toInt(), match.captured(2).toInt()), 1};
    if (match.hasCaptured(3))
        wish.scale = match.captured(3).toDouble();
    return wish;
}

QString OwnScreen::start_x_server(QProcess& server, QSize size)
{
    // Xvfb takes a free display itself and tells its number on the descriptor given.
    server.setProgram(QStringLiteral("Xvfb"));
    server.setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"),
                         QStringLiteral("-screen"), QStringLiteral("0"),
                         QStringLiteral("%1x%2x24").arg(size.width()).arg(size.height()),
                         QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                         // No reset when the last client leaves: a window manager or a
                         // program connecting just then would find no display.
                         QStringLiteral("-noreset")});
    server.setProcessChannelMode(QProcess::SeparateChannels);
    server.start();
    if (!server.waitForStarted(10000))
        return {};
    QByteArray number;
    const QDeadlineTimer deadline(15000);
    // The number may come in pieces; the newline after it marks it as whole. "12" and a newline
    // become ":12" below.
    while (!number.contains('\n') && !deadline.hasExpired() && server.waitForReadyRead(500))
        number += server.readAllStandardOutput();
    number = number.trimmed();
    return number.isEmpty() ? QString() : QStringLiteral(":") + QString::fromLatin1(number);
}

QString OwnScreen::start(const Wish& wish)
{
    const QString display = start_x_server(x_server_, wish.size);
    if (display.isEmpty())
        return QStringLiteral("Xvfb did not start");
    qputenv("DISPLAY", display.toLatin1());

    window_manager_.setProgram(QStringLiteral("openbox"));
    window_manager_.setArguments({QStringLiteral("--sm-disable")});
    window_manager_.setProcessChannelMode(QProcess::MergedChannels);
    window_manager_.setStandardOutputFile(QProcess::nullDevice());
    window_manager_.start();
    const QDeadlineTimer wm_deadline(15000);
    while (!window_manager_runs()) {
        if (wm_deadline.hasExpired() || window_manager_.state() == QProcess::NotRunning)
            return QStringLiteral("openbox did not start on %1").arg(display);
        QThread::msleep(100);
    }
    if (wish.scale != 1)
        qputenv("QT_SCALE_FACTOR", QByteArray::number(wish.scale));
    return {};
}

} // namespace sq::test
