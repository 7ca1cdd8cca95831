/*
 * Runs Orca as a child process that writes its debug log into a temporary folder, and learns what
 * was said by reading that log. spoken() parses the whole log afresh at each call, and the waiting
 * and the failure text are built on it. An index from wait_for() is a place in that list, so
 * passing it plus one as after looks only at later speech.
 */
#include "support/screen_reader_speech.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>

namespace sq::test {

namespace {

const QString orca_program = QStringLiteral("/usr/bin/orca");
const QString speech_dispatcher = QStringLiteral("/usr/bin/speech-dispatcher");
constexpr int poll_ms = 100;

} // namespace

bool ScreenReaderSpeech::tools_present()
{
    return QFileInfo(orca_program).isExecutable() && QFileInfo(speech_dispatcher).isExecutable();
}

bool ScreenReaderSpeech::start(int timeout_ms)
{
    if (!folder_.isValid())
        return false;
    const QString settings = folder_.filePath(QStringLiteral("settings"));
    QDir().mkpath(settings);
    orca_.setProcessChannelMode(QProcess::MergedChannels);
    orca_.setStandardOutputFile(folder_.filePath(QStringLiteral("orca.out")));
    // --replace: an Orca left by an earlier test does not keep the bus.
    orca_.start(orca_program,
                {QStringLiteral("--replace"), QStringLiteral("-u"), settings,
                 QStringLiteral("--debug-file=") + folder_.filePath(QStringLiteral("orca.debug"))});
    if (!orca_.waitForStarted(5000))
        return false;
    // A started process is not yet a speaking one, so success means its own announcement has
    // reached the log.
    return wait_for(QStringLiteral("Screen reader on"), 0, timeout_ms) >= 0;
}

ScreenReaderSpeech::~ScreenReaderSpeech()
{
    // Asks Orca to end and kills it only if it is still running after five seconds.
    if (orca_.state() != QProcess::NotRunning) {
        orca_.terminate();
        if (!orca_.waitForFinished(5000)) {
            orca_.kill();
            orca_.waitForFinished(2000);
        }
    }
}

QStringList ScreenReaderSpeech::spoken() const
{
    QFile log(folder_.filePath(QStringLiteral("orca.debug")));
    if (!log.open(QIODevice::ReadOnly))
        return {};
    // The match is greedy up to the last quote, so an apostrophe inside an utterance is kept.
    static const QRegularExpression said(QStringLiteral("SPEECH OUTPUT: '(.*)'"));
    QStringList found;
    for (const QByteArray& line : log.readAll().split('\n')) {
        if (!line.contains("SPEECH OUTPUT: "))
            continue;
        const QRegularExpressionMatch match = said.match(QString::fromUtf8(line));
        if (match.hasMatch())
            found << match.captured(1);
    }
    return found;
}

int ScreenReaderSpeech::wait_for(const QString& text, int after, int timeout_ms) const
{
    QDeadlineTimer deadline(timeout_ms);
    // The log is read at least once, even with a timeout of 0.
    do {
        const QStringList said = spoken();
        for (int i = after; i < said.size(); ++i)
            if (said.at(i).contains(text))
                return i;
        QThread::msleep(poll_ms);
    } while (!deadline.hasExpired());
    return -1;
}

QByteArray ScreenReaderSpeech::log_tail() const
{
    const QStringList said = spoken();
    return said.mid(qMax(0, static_cast<int>(said.size()) - 15)).join(QLatin1Char('\n')).toUtf8();
}

} // namespace sq::test
