#pragma once
// What the real program shows, read from outside as a screen reader reads it, for the
// end-to-end tests: every control on show with its role, its name (what a screen reader
// says: a label's text, a button's caption, "Answer", "plus", "Number 7"), its description
// and its place on the screen, the items a window paints included. The reading is done by
// tests/e2e/atspi_controls.py over the accessibility bus that AccessibilityBus starts; the
// same script presses a control as a screen reader does.

#include "support/required_service.h"

#include <QList>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace sq::test {

class ProgramUnderTest;

// One control as the accessibility bus shows it.
struct Control {
    QString role; // "label", "push button", "dialog" ...
    QString name; // what a screen reader says; a line break reads as a backslash and "n"
    QString description;
    QRect rect;           // on the screen
    bool focused = false; // the keyboard is there
    bool enabled = true;  // not switched off (greyed)
};

struct Controls {
    QList<Control> all;

    // The first control of this role with this name.
    std::optional<Control> with_name(const QString& role, const QString& name) const;
    // The controls of this role (of any for an empty role) whose names begin so, as "Number "
    // for the pieces of a game.
    QList<Control> named_from(const QString& role, const QString& name_start) const;
    // The names of the controls of this role, in the order read.
    QStringList names(const QString& role) const;
    // The control that has the keyboard, if one of these has it.
    std::optional<Control> focused() const;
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

} // namespace sq::test

// In a test's initTestCase: the bus must be there (required_service.h) and is started.
#define SQ_START_ACCESSIBILITY_BUS(bus)                                                            \
    do {                                                                                           \
        SQ_REQUIRE_SERVICE(                                                                        \
            sq::test::AccessibilityBus::tools_present(),                                           \
            "no accessibility bus tools (at-spi2-core, python3-pyatspi, dbus-x11)");               \
        QVERIFY2((bus).start(), "the accessibility bus did not start");                            \
    } while (false)

namespace sq::test {

// The controls of the program's windows titled title, or of all its windows for an empty
// title.
Controls read_controls(const ProgramUnderTest& program, const QString& title);

// Reads the window's controls until done holds for them (true) or the time is up (false);
// the last reading is left in controls. A reading is not one moment: it asks for one control
// after the other while the program runs on. So done must hold for two readings in a row,
// and the second, made wholly after the change, is the one left.
bool wait_for_controls(const ProgramUnderTest& program, const QString& title, Controls& controls,
                       const std::function<bool(const Controls&)>& done, int timeout_ms = 10000);

// The control of the window titled title that has the keyboard, once one has it (the window
// has come and taken the keyboard by itself); nothing when none has it in time.
std::optional<Control> wait_for_keyboard(const ProgramUnderTest& program, const QString& title,
                                         int timeout_ms = 15000);

// A click of the left mouse button at a point of the screen, as a user's.
bool click_at(QPoint at);

// Presses the first control on show of the window titled title that has this role and name,
// as a screen reader does (its "Press" action over the bus); false when there is none.
bool press_control(const ProgramUnderTest& program, const QString& title, const QString& role,
                   const QString& name);

// The question a window's question row shows, read as a screen reader reads it: the picture
// of the sign by its word ("plus"), the numbers on either side of it in its row; worked out.
struct ShownQuestion {
    QString text;   // "7 + 5 = 12"
    QString spoken; // "7 plus 5 equals"
    int result = 0;
};
std::optional<ShownQuestion> shown_question(const Controls& controls);

// The seconds the clock of a run shows, read from its name ("Seconds left: 987").
std::optional<int> clock_seconds(const Controls& controls);

// The report card's painted words as a reader meets them, one text a line.
QString report_card_reading(const Controls& card);

} // namespace sq::test
