// The real program in a Wayland session (weston), as on a Wayland desktop: signed in, an
// Addition run answered from the keyboard, the name entry, the hall and the report card, and
// Exit. On Wayland the program's windows are no X windows: they are found and read over the
// accessibility bus, the keys go through weston's keyboard, and each window must take the
// keyboard when it comes, as the compositor gives it.

#include "core/settings_file.h"
#include "support/accessible_controls.h"
#include "support/activity_answers.h"
#include "support/program_under_test.h"
#include "support/report_card_words.h"
#include "support/required_service.h"
#include "support/short_run_settings.h"
#include "support/test_step.h"
#include "support/wayland_session.h"
#include "support/window_titles.h"

#include <QtTest>

#include <optional>

using namespace sq;
using test::Control;
using test::Controls;

namespace {

// The settings, the answering helper and the count on the report card share this number, so the
// run ends exactly when the test stops answering.
constexpr int question_count = 5;
const QString button = QStringLiteral("push button");

} // namespace

// Qt Test runs initTestCase() once and cleanup() after the test function. The session and the bus
// serve the whole class, while the program exists only from the test's emplace() onwards.
class TestWayland : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        const QString missing = test::WaylandSession::missing_tools();
        SQ_REQUIRE_SERVICE(missing.isEmpty(), qPrintable(missing));
        // The start returns its reason for failing, so an empty text means success. The size given
        // here is repeated in the file names that photograph() makes.
        const QString why_not = session_.start(QSize(1024, 768));
        SQ_REQUIRE_SERVICE(why_not.isEmpty(), qPrintable(why_not));
        const QString program_missing = test::ProgramUnderTest::missing_tools();
        SQ_REQUIRE_SERVICE(program_missing.isEmpty(), qPrintable(program_missing));
        // The bus has to be there before the program starts, because every window is found and
        // read over it.
        SQ_START_ACCESSIBILITY_BUS(bus_);
    }

    // Qt Test calls this even when a failed check has left the test function early. The program is
    // a member and not a local so that it can still be reached here.
    void cleanup() { test::ProgramUnderTest::end_after_test(program_); }

    // The test keeps its own list of missed questions while it answers, then holds the report card
    // against that list. Each window must have the keyboard before keys are sent to it, as nothing
    // here activates a window from outside.
    void a_run_on_wayland()
    {
        // Everything below dereferences the optional, the helpers keys() and
        // type_where_the_keyboard_is() included, so this has to come first.
        program_.emplace();
        program_->set_platform(QStringLiteral("wayland"));
        program_->write_file(QString::fromLatin1(settings_file_name),
                             format_settings(test::short_run_settings(question_count)));
        QVERIFY(program_->start());
        QVERIFY(session_.take_keyboard());

        STEP(type_where_the_keyboard_is(test::sign_in_title, test::student_name));
        STEP(keys(QStringLiteral("Return")));
        Controls main;
        // The main window stands behind the sign-in from the start: it is there once the
        // compositor has given it the keyboard.
        QVERIFY2(test::wait_for_controls(
                     *program_, test::main_window_title, main,
                     [](const Controls& r) {
                         // Both parts are needed: the button alone can be read while the sign-in
                         // still has the keyboard, and a focused control alone does not show that
                         // the main window has its content.
                         return r.with_name(button, QStringLiteral("Games")).has_value()
                             && r.focused().has_value();
                     },
                     20000),
                 "the main window did not take the keyboard after the sign-in");
        photograph(QStringLiteral("wayland-main"));

        STEP(keys(QStringLiteral("alt+a")));
        STEP(keys(QStringLiteral("a")));
        // The window's title is not enough here: the answers are typed, so the focused control
        // itself has to be the answer field.
        const std::optional<Control> answer =
            test::wait_for_keyboard(*program_, test::addition_title);
        QVERIFY2(answer && answer->name == QStringLiteral("Answer"),
                 "the activity did not take the keyboard");
        photograph(QStringLiteral("wayland-activity"));
        // No list at all means that a question could not be read. Exactly one entry means that one
        // answer was wrong on purpose and the others were accepted.
        const std::optional<QStringList> missed =
            test::answer_activity_questions(*program_, test::addition_title, question_count, 3);
        QVERIFY2(missed && missed->size() == 1, "a question did not come or could not be read");

        // Typed in small letters; the check of the saved hall of fame at the end expects "WL".
        STEP(type_where_the_keyboard_is(test::name_entry_title, QStringLiteral("wl")));
        STEP(keys(QStringLiteral("Return")));
        // The hall renders its flags and trophy first, slowly under the sanitizers.
        const std::optional<Control> ok =
            test::wait_for_keyboard(*program_, test::hall_title, 40000);
        // This has to come before the check below, which ends the test on failure. The log then
        // shows which control had the keyboard instead of OK.
        if (!ok || ok->name != QStringLiteral("OK")) {
            for (const Control& control : test::read_controls(*program_, QString()).all)
                qWarning() << control.role << control.name << control.focused << control.rect;
        }
        QVERIFY2(ok && ok->name == QStringLiteral("OK"),
                 "the hall of fame did not take the keyboard");
        STEP(keys(QStringLiteral("Return")));

        Controls card;
        QVERIFY2(test::wait_for_controls(*program_, test::addition_card_title, card,
                                         [](const Controls& r) {
                                             return r.focused().has_value()
                                                 && r.with_name(QStringLiteral("push button"),
                                                                QStringLiteral("Exit"));
                                         }),
                 "the report card did not take the keyboard");
        photograph(QStringLiteral("wayland-report-card"));
        // The reading is one text with its parts separated by line breaks. If it cannot be taken
        // apart, the whole text becomes the failure message.
        const std::optional<test::ReportCardWords> words =
            test::read_report_card_words(test::report_card_reading(card), QStringLiteral("\n"));
        QVERIFY2(words, qPrintable(test::report_card_reading(card)));
        QCOMPARE(words->missed, *missed);
        // One question of the five was missed, so 5 - 1 = 4 must stand as right.
        QCOMPARE(words->right.size(), question_count - 1);
        QCOMPARE(words->name, test::student_name);

        STEP(keys(QStringLiteral("alt+e")));
        Controls question;
        // The question comes under the main window's title, so the title cannot tell the two
        // apart; the Yes button does.
        QVERIFY2(test::wait_for_controls(*program_, test::main_window_title, question,
                                         [](const Controls& r) {
                                             return r.with_name(QStringLiteral("push button"),
                                                                QStringLiteral("Yes"))
                                                 && r.focused();
                                         }),
                 "Exit did not ask before leaving the unprinted card");
        STEP(keys(QStringLiteral("alt+y")));
        // Because of the shared title, the Yes button must also be gone. Otherwise a reading taken
        // while the question is still closing could pass for the main window.
        QVERIFY2(test::wait_for_controls(*program_, test::main_window_title, main,
                                         [](const Controls& r) {
                                             return r.focused()
                                                 && r.with_name(button, QStringLiteral("Games"))
                                                 && !r.with_name(QStringLiteral("push button"),
                                                                 QStringLiteral("Yes"));
                                         }),
                 "the main window did not get the keyboard back after the report card");
        QVERIFY(test::read_controls(*program_, test::addition_card_title).all.isEmpty());

        // The same keys as before, but now they reach the main window, so they end the program and
        // not the report card.
        STEP(keys(QStringLiteral("alt+e")));
        QVERIFY2(program_->wait_for_exit(), "the program did not end after Exit");
        QCOMPARE(program_->exit_code(), 0);
        Settings saved;
        // Zero is the reader's result for success. The file is read after the program has ended,
        // so it can no longer change.
        QCOMPARE(read_settings_file(program_->file(QString::fromLatin1(settings_file_name)), saved),
                 0);
        QCOMPARE(saved.activity_fame[0].name, QStringLiteral("WL"));
    }

private:
    // A failed check returns from this helper only, not from the test that called it. Callers
    // therefore wrap the call in STEP, and new calls should do the same.
    void keys(const QString& names)
    {
        QVERIFY2(program_->key(names), qPrintable(QStringLiteral("xdotool key %1").arg(names)));
    }

    void type_where_the_keyboard_is(const QString& title, const QString& text)
    {
        // Text sent before the window has the keyboard would go to whichever window has it, so the
        // wait comes first.
        QVERIFY2(test::wait_for_keyboard(*program_, title),
                 qPrintable(QStringLiteral("\"%1\" did not take the keyboard").arg(title)));
        QVERIFY(program_->type(text));
    }

    // A picture for the documentation when SKYQUILL_SCREENSHOT_DIR asks for one.
    void photograph(const QString& name)
    {
        // The path is empty when no pictures are wanted, and the test then runs on without one.
        const QString path = test::screenshot_path(name + QStringLiteral("-1024x768.png"));
        if (!path.isEmpty())
            session_.screenshot(path);
    }

    // Made first, so that it goes last, after the program in it.
    test::WaylandSession session_;
    test::AccessibilityBus bus_;
    // Members are destroyed in reverse order: the program first, then the bus, then the session it
    // was shown in. Keep new members in an order that respects this.
    std::optional<test::ProgramUnderTest> program_;
};

// The test needs no GUI application of its own, since the windows belong to the separate program.
// The moc file is included below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestWayland)
#include "test_wayland.moc"
