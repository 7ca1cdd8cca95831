#pragma once
// What the real program shows, read from outside as a screen reader reads it, for the
// end-to-end tests: every control on show with its role, its name (a label's text, a
// button's caption), its description (the name a window gives a control that a test looks
// for, such as "number1" or "clock_frame") and its place on the screen. The reading is done
// by tests/e2e/atspi_controls.py over the accessibility bus that AccessibilityBus starts.

#include "core/fame_row.h"

#include <QList>
#include <QProcess>
#include <QRect>
#include <QString>

#include <functional>
#include <optional>

namespace sq::test {

class ProgramUnderTest;

// One control as the accessibility bus shows it.
struct Control {
    QString role;        // "label", "push button", "dialog" ...
    QString name;        // a line break in it reads as a backslash and "n"
    QString description;
    QRect rect;          // on the screen
};

struct Controls {
    QList<Control> all;

    // The control with this description.
    std::optional<Control> named(const QString& description) const;
    // The first control of this role with this name.
    std::optional<Control> with_name(const QString& role, const QString& name) const;
    // The name of the control with this description; empty when there is none.
    QString text(const QString& description) const;
    // The controls whose descriptions begin so, as "alphabet(" for the pieces of a game.
    QList<Control> described_from(const QString& description_start) const;
};

// A session bus with the accessibility bus on it, for the programs a test starts: they read
// DBUS_SESSION_BUS_ADDRESS and make their controls readable.
class AccessibilityBus {
public:
    AccessibilityBus() = default;
    ~AccessibilityBus();
    AccessibilityBus(const AccessibilityBus&) = delete;
    AccessibilityBus& operator=(const AccessibilityBus&) = delete;

    // Whether this machine has the tools (at-spi2-core, python3-pyatspi, dbus-x11).
    static bool tools_present();
    bool start();

private:
    QProcess launcher_;
    qint64 bus_pid_ = 0;
};

// The controls of the program's windows titled title, or of all its windows for an empty
// title.
Controls read_controls(const ProgramUnderTest& program, const QString& title);

// Reads the window's controls until done holds for them (true) or the time is up (false);
// the last reading is left in controls. A reading is not one moment: it asks for one control
// after the other while the program runs on. So done must hold for two readings in a row,
// and the second, made wholly after the change, is the one left.
bool wait_for_controls(const ProgramUnderTest& program, const QString& title, Controls& controls,
                       const std::function<bool(const Controls&)>& done, int timeout_ms = 10000);

// A click of the left mouse button at a point of the screen, as a user's.
bool click_at(QPoint at);

// The question a window's question row shows (number1, sign, number2), worked out.
struct ShownQuestion {
    QString text;  // "7 + 5 = 12"
    int result = 0;
};
std::optional<ShownQuestion> shown_question(const Controls& controls);

// A name plate of the hall of fame as it reads: the name, the line break as a reading writes
// it (a backslash and "n"), the score and the level tag: RB\n 987 - L1 Q5.
QString plate_reading(const FameRow& row);

} // namespace sq::test
