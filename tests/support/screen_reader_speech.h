#pragma once
// A real screen reader (Orca) listening on the accessibility bus of the test's X display,
// through speech-dispatcher, and what it said: every utterance is a "SPEECH OUTPUT" line of
// its debug log, in order. Needs the accessibility bus started (AccessibilityBus) and a sound
// server for speech-dispatcher's voice.

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace sq::test {

class ScreenReaderSpeech {
public:
    ScreenReaderSpeech() = default;
    ~ScreenReaderSpeech();
    ScreenReaderSpeech(const ScreenReaderSpeech&) = delete;
    ScreenReaderSpeech& operator=(const ScreenReaderSpeech&) = delete;

    static bool tools_present();
    // Starts Orca with settings of its own and waits until it has said that it is on.
    bool start(int timeout_ms = 30000);
    // Everything said so far, one utterance an entry.
    QStringList spoken() const;
    // Waits until an utterance said after the first `after` ones holds text; its index, or -1.
    int wait_for(const QString& text, int after = 0, int timeout_ms = 30000) const;
    // The debug log's end, for a failure's message.
    QByteArray log_tail() const;

private:
    QTemporaryDir folder_;
    QProcess orca_;
};

} // namespace sq::test
