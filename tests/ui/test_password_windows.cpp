// The password question, the password window's ways of setting, changing and removing the
// password, and the allow-options window, driven as a user drives them.

#include "support/modal_answer.h"
#include "support/settings_change.h"
#include "support/text_contrast.h"
#include "ui/password_gate.h"
#include "ui/allowed_options_dialog.h"
#include "ui/password_actions.h"
#include "ui/password_form.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace sq;
using namespace sq::test;

namespace {

// Drives modal password and allow-options windows and checks what they leave in password_gate()
// and settings_store(). Opening such a window blocks the test, so a test first queues a callback
// with ModalAnswer::next and then makes the opening call. The callback runs while the window is
// up, types or clicks in it, and copies what it saw into the test's locals, which are compared
// once the call returns. Other tests build a form directly and step through it without blocking.
// The gate and the settings are shared by all tests, so init() resets them and cleanup() checks
// that nothing is left waiting.
const QString invalid_text = QStringLiteral("INVALID PASSWORD!");
const QString verified_text = QStringLiteral("Password Verified\n\nNew Password Enabled!");
const QString not_verified_text =
    QStringLiteral("Password Not Verified\n\nOld Password Still In Effect!");
const QString removed_text = QStringLiteral("Password Removed\n\nNo Password In Effect!");

// Gives null when the form has no child of that name. type_entries checks for this.
QLineEdit* password_box(QWidget* form)
{
    return form->findChild<QLineEdit*>(QStringLiteral("password_box"));
}

// Types each entry followed by Enter into the open password window; the message box that the
// last Enter brings is recorded in seen. With cancel_at_end the last entry is only typed and
// "&Cancel" is clicked instead of Enter.
void type_entries(QWidget* form, const QStringList& entries, bool cancel_at_end, SeenMessage& seen)
{
    // A failed QVERIFY returns from the function it stands in, here only this helper. The caller
    // carries on, so callers also compare the outcome after the window has closed.
    QLineEdit* box = password_box(form);
    QVERIFY(box);
    for (int i = 0; i < entries.size(); ++i) {
        QTest::keyClicks(box, entries[i]);
        const bool last = i == entries.size() - 1;
        // Leaving before Enter keeps the last entry in the box unsent. With {"kite", "ki"} and a
        // cancel, "kite" is entered, "ki" is only typed, and then Cancel is clicked.
        if (last && cancel_at_end)
            break;
        // A message box runs its own event loop inside keyClick, so its answer has to be waiting
        // before Enter is pressed. Only the last entry gets one: for {"old", "new", "NEW"} that is
        // the third Enter. The QPointer turns null if the answer is deleted, which is why it is
        // tested before cancel() is called.
        QPointer<ModalAnswer> answer = last ? answer_message_box(seen, form) : nullptr;
        QTest::keyClick(box, Qt::Key_Return);
        // A message box comes and is answered within the Enter, or not at all.
        if (answer)
            answer->cancel();
    }
    if (cancel_at_end) {
        auto* cancel = form->findChild<QPushButton*>(QStringLiteral("cancel_button"));
        QVERIFY(cancel);
        QTest::mouseClick(cancel, Qt::LeftButton);
    }
}

// Clicks the box where its tick square is.
void click_check_box(QWidget* form, const QString& name)
{
    auto* box = form->findChild<QCheckBox*>(name);
    QVERIFY2(box, qPrintable(name));
    // mouseClick would otherwise aim at the middle of the widget, which in a wide box can lie to
    // the right of the label. Half the height from the left edge falls on the square: a box 20
    // pixels high is clicked at (10, 10).
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->height() / 2, box->height() / 2));
}

// The five stored options as 0 or 1. They are filled by position from brace lists, so the order of
// the fields matters and must match check_box_names.
struct CheckValues {
    int worksheet, options_setup, wave_file_usage, data_log, full_names;
};

CheckValues current_check_values()
{
    return {settings_store().values().protect_worksheet,
            settings_store().values().protect_options_setup,
            settings_store().values().protect_wave_file_usage,
            settings_store().values().protect_data_log,
            settings_store().values().allow_full_name_entries};
}

// Writes all five options in one change, so a test states the whole starting position and not just
// the option it cares about.
void set_check_values(const CheckValues& values)
{
    change_settings([&](Settings& s) {
        s.protect_worksheet = values.worksheet;
        s.protect_options_setup = values.options_setup;
        s.protect_wave_file_usage = values.wave_file_usage;
        s.protect_data_log = values.data_log;
        s.allow_full_name_entries = values.full_names;
    });
}

// Same order as the fields of CheckValues: index 0 goes with worksheet, 1 with options_setup, 2
// with wave_file_usage, 3 with data_log and 4 with full_names. allow_options_store_on_ok relies on
// this to tell which option a box writes.
const char* const check_box_names[] = {"pmf_Check", "os_Check", "wf_Check", "dl_Check", "hf_Check"};

} // namespace

// QtTest runs each private slot as a test, apart from the reserved names and those ending in
// _data. A _data slot fills the table for the slot it is named after, and init() and cleanup() run
// around every row, not just around every slot.
class TestPasswordWindows : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { }
    void init()
    {
        ModalAnswer::reset_missed();
        // The password and the options outlive a single test, so a value left by one row would
        // change which window the next row meets. An empty password means that no question is
        // asked.
        password_gate().password.clear();
        password_gate().accepted = flag_false;
        set_check_values({0, 0, 0, 0, 0});
    }
    void cleanup()
    {
        // A test that queues an answer it expects to stay unused must cancel it itself before it
        // ends, as no_password_lets_through_without_asking does.
        QCOMPARE(ModalAnswer::missed(), 0);
        QCOMPARE(ModalAnswer::cancel_pending(), 0);
        // A window or wait cursor left behind would disturb the rows that follow, so it is
        // reported against the row that caused it.
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void no_password_lets_through_without_asking()
    {
        // Should a window come up after all, this closes it, so the test fails instead of waiting
        // for a user.
        auto never = ModalAnswer::next([](QWidget* modal) { modal->close(); });
        QVERIFY(check_password(nullptr));
        QVERIFY(never);
        never->cancel();
        // Being let through without a question does not count as an accepted password: the flag
        // stays down although check_password returned true.
        QCOMPARE(password_gate().accepted, flag_false);
    }

    void password_question_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("message");
        QTest::newRow("same case") << "SECRET"
                                   << "SECRET" << false << true << "";
        QTest::newRow("lower case") << "SECRET"
                                    << "secret" << false << true << "";
        QTest::newRow("mixed case") << "SECRET"
                                    << "sEcReT" << false << true << "";
        // The typed text begins with the whole password, so a comparison of only the first six
        // characters would wrongly accept it.
        QTest::newRow("wrong") << "SECRET"
                               << "secrets" << false << false << invalid_text;
        // When the password is merely asked for, an empty entry is a wrong one. In the window that
        // sets passwords, an empty new entry removes the password instead.
        QTest::newRow("empty") << "SECRET"
                               << "" << false << false << invalid_text;
        // The right password is typed but not entered, which shows that Cancel refuses whatever
        // stands in the box, and does so without a message.
        QTest::newRow("cancel") << "SECRET"
                                << "secret" << true << false << "";
    }
    void password_question()
    {
        QFETCH(QString, password);
        QFETCH(QString, typed);
        QFETCH(bool, cancel);
        QFETCH(bool, accepted);
        QFETCH(QString, message);
        password_gate().password = password;
        SeenMessage seen;
        // Starts at the opposite of the expected value, so the check below also fails if the
        // callback never ran.
        bool check_mode = false;
        QString caption;
        ModalAnswer::next([&](QWidget* form) {
            auto* password_form = qobject_cast<PasswordForm*>(form);
            QVERIFY(password_form);
            check_mode = password_form->steps().check_mode();
            caption = form->windowTitle();
            QCOMPARE(form->findChild<QLabel*>(QStringLiteral("prompt_label"))->text(),
                     QStringLiteral("Please Enter Password (Hit enter when done)"));
            type_entries(form, {typed}, cancel, seen);
        });
        // Blocks until the callback has dealt with the window, so the answer has to be queued
        // above this line.
        QCOMPARE(check_password(nullptr), accepted);
        QVERIFY(check_mode);
        QCOMPARE(caption, QStringLiteral("Password Protection"));
        QCOMPARE(password_gate().password, password);
        // Holds in the accepted rows too: by the time check_password returns, the flag is down
        // again. The outcome has to be taken from the return value.
        QCOMPARE(password_gate().accepted, flag_false);
        QCOMPARE(seen.count, message.isEmpty() ? 0 : 1);
        if (!message.isEmpty()) {
            QCOMPARE(seen.text, message);
            // The comparison is exact, so the blank at the end of the title counts.
            QCOMPARE(seen.title, QStringLiteral("Skyquill "));
            QCOMPARE(seen.icon, QMessageBox::Critical);
        }
    }

    // The entries depend on the starting password. Without one they are the new password and its
    // repetition; with one, the old password comes first. In the cancelled rows no message is
    // expected and the icon 0 is not compared.
    void set_password_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("icon");
        const int stop = QMessageBox::Critical;
        const int exclamation = QMessageBox::Warning;
        // Both entries are raised to capitals before they are compared, so "Kite" and "kite" agree
        // and KITE is stored.
        QTest::newRow("new") << "" << QStringList{QStringLiteral("Kite"), QStringLiteral("kite")}
                             << false << "KITE" << verified_text << exclamation;
        QTest::newRow("new not verified")
            << "" << QStringList{QStringLiteral("kite"), QStringLiteral("kites")} << false << ""
            << not_verified_text << stop;
        // An empty new entry finishes at once: there is no second entry to verify, and the message
        // is the one for removal even though no password was set.
        QTest::newRow("new empty")
            << "" << QStringList{QStringLiteral("")} << false << "" << removed_text << exclamation;
        QTest::newRow("new cancelled")
            << "" << QStringList{QStringLiteral("kite"), QStringLiteral("ki")} << true << ""
            << "" << 0;
        QTest::newRow("change") << "OLD"
                                << QStringList{QStringLiteral("old"), QStringLiteral("new"),
                                               QStringLiteral("NEW")}
                                << false << "NEW" << verified_text << exclamation;
        // The old password was right, but NEW and NEWT differ, so OLD stays in force.
        QTest::newRow("change not verified")
            << "OLD"
            << QStringList{QStringLiteral("old"), QStringLiteral("new"), QStringLiteral("newt")}
            << false << "OLD" << not_verified_text << stop;
        QTest::newRow("remove") << "OLD" << QStringList{QStringLiteral("Old"), QStringLiteral("")}
                                << false << "" << removed_text << exclamation;
        // A wrong old password ends the window after one entry, before any new password can be
        // given.
        QTest::newRow("wrong old") << "OLD" << QStringList{QStringLiteral("odd")} << false << "OLD"
                                   << invalid_text << stop;
        QTest::newRow("cancel in the middle")
            << "OLD"
            << QStringList{QStringLiteral("old"), QStringLiteral("new"), QStringLiteral("ne")}
            << true << "OLD"
            << "" << 0;
        // The box takes twelve characters, so the thirteenth, "m", never gets in. The first entry
        // is therefore ABCDEFGHIJKL, and the twelve capitals typed next verify it.
        QTest::newRow("thirteen characters")
            << "" << QStringList{QStringLiteral("abcdefghijklm"), QStringLiteral("ABCDEFGHIJKL")}
            << false << "ABCDEFGHIJKL" << verified_text << exclamation;
    }
    void set_password()
    {
        QFETCH(QString, password);
        QFETCH(QStringList, entries);
        QFETCH(bool, cancel);
        QFETCH(QString, result);
        QFETCH(QString, message);
        QFETCH(int, icon);
        password_gate().password = password;
        SeenMessage seen;
        // Set to true because false is expected, so a callback that never ran shows up as a
        // failure.
        bool check_mode = true;
        ModalAnswer::next([&](QWidget* form) {
            check_mode = qobject_cast<PasswordForm*>(form)->steps().check_mode();
            type_entries(form, entries, cancel, seen);
        });
        open_set_password(nullptr);
        QVERIFY(!check_mode);
        QCOMPARE(password_gate().password, result);
        QCOMPARE(password_gate().accepted, flag_false);
        QCOMPARE(seen.count, message.isEmpty() ? 0 : 1);
        // Compared even when no message is due: the text must then still be empty.
        QCOMPARE(seen.text, message);
        if (!message.isEmpty()) {
            QCOMPARE(seen.title, QStringLiteral("Skyquill "));
            QCOMPARE(int(seen.icon), icon);
        }
    }

    void prompts_while_changing()
    {
        // Set before the form is made, because the form starts at step 0 when there is a password
        // to ask for and at step 1 when there is none.
        password_gate().password = QStringLiteral("OLD");
        PasswordForm form;
        // show() does not block as a modal call would, so the test can look at the labels after
        // each Enter. Without it isVisible() would be false for every label.
        form.show();
        auto* label1 = form.findChild<QLabel*>(QStringLiteral("prompt_label"));
        auto* label2 = form.findChild<QLabel*>(QStringLiteral("forgotten_hint_label"));
        auto* label3 = form.findChild<QLabel*>(QStringLiteral("removal_hint_label"));
        QLineEdit* box = password_box(&form);
        QCOMPARE(label2->text(), QString::fromLatin1(forgotten_password_hint));
        QVERIFY(label2->isVisible());
        QCOMPARE(label3->text(),
                 QStringLiteral("Enter blank/empty password to remove password protection."));

        QCOMPARE(form.steps().entry_step(), Integer(0));
        QCOMPARE(label1->text(), QStringLiteral("Please Enter Password (Hit enter when done)"));
        // QColor ignores the alpha byte of a plain RGB number, so 0x0000FF is opaque blue.
        QCOMPARE(label1->palette().color(QPalette::WindowText), QColor(0x0000FF));
        // Repeated at each step, because the prompt changes its colour and the removal hint comes
        // and goes.
        SQ_VERIFY_TEXTS_READ(&form);
        QVERIFY(!label3->isVisible());

        QTest::keyClicks(box, QStringLiteral("old"));
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(form.steps().entry_step(), Integer(1));
        QCOMPARE(label1->text(), QStringLiteral("Please New Enter Password (Hit enter when done)"));
        QCOMPARE(label1->palette().color(QPalette::WindowText), QColor(prompt_colour_new));
        SQ_VERIFY_TEXTS_READ(&form);
        QVERIFY(label3->isVisible());
        // The box must be emptied by each Enter, or the next entry would be added to the last one:
        // "old" followed by "New" would be taken as "oldNew".
        QVERIFY(box->text().isEmpty());

        QTest::keyClicks(box, QStringLiteral("New"));
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(form.steps().entry_step(), Integer(2));
        // The first entry is already held in capitals while it waits for the second.
        QCOMPARE(form.steps().first_entry(), QStringLiteral("NEW"));
        QCOMPARE(
            label1->text(),
            QStringLiteral("Please Re-Enter Password For Verification  (Hit enter when done)"));
        QCOMPARE(label1->palette().color(QPalette::WindowText), QColor(prompt_colour_verify));
        SQ_VERIFY_TEXTS_READ(&form);
        QVERIFY(!label3->isVisible());
        QVERIFY(form.isVisible());
        // Until the repetition has matched, the new password lives only in the form's steps, so
        // giving up here loses nothing.
        QCOMPARE(password_gate().password, QStringLiteral("OLD"));
        form.reject();
    }

    void new_password_starts_at_new_entry()
    {
        PasswordForm form;
        form.show();
        QCOMPARE(form.steps().entry_step(), Integer(1));
        QCOMPARE(form.findChild<QLabel*>(QStringLiteral("prompt_label"))->text(),
                 QStringLiteral("Please Enter New Password (Hit enter when done)"));
        // The removal hint belongs to step 1 only when there is a password to remove.
        QVERIFY(!form.findChild<QLabel*>(QStringLiteral("removal_hint_label"))->isVisible());
        form.reject();
    }

    void password_box_hides_and_limits_typing()
    {
        PasswordForm form;
        form.show();
        QLineEdit* box = password_box(&form);
        QCOMPARE(box->echoMode(), QLineEdit::Password);
        QTest::keyClicks(box, QStringLiteral("abcdefghijklmnop"));
        // Sixteen letters were typed and the first twelve are kept; the rest are dropped, not
        // swapped in for earlier ones.
        QCOMPARE(box->text(), QStringLiteral("abcdefghijkl"));
        form.reject();
    }

    // Rows for upper_case_password, which raises a letter only when its capital is a single
    // Latin-1 character. U+00E9 becomes U+00C9, but U+00FF would become U+0178, past the Latin-1
    // limit of U+00FF, and sharp s would become "SS".
    void capitals_stay_within_latin1_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("held");
        QTest::newRow("letters") << "Kite9!"
                                 << "KITE9!";
        QTest::newRow("accented") << QString::fromUtf8("\xc3\xa9t\xc3\xa9")
                                  << QString::fromUtf8("\xc3\x89T\xc3\x89");
        // Their capitals lie outside Latin-1 (or are two letters), so they stay as typed.
        QTest::newRow("y diaeresis")
            << QString::fromUtf8("\xc3\xbf") << QString::fromUtf8("\xc3\xbf");
        QTest::newRow("sharp s") << QString::fromUtf8("\xc3\x9f") << QString::fromUtf8("\xc3\x9f");
    }
    void capitals_stay_within_latin1()
    {
        QFETCH(QString, typed);
        QFETCH(QString, held);
        QCOMPARE(upper_case_password(typed), held);
    }

    void password_box_refuses_what_the_settings_file_cannot_keep()
    {
        PasswordForm form;
        form.show();
        QLineEdit* box = password_box(&form);
        // Typed character by character, as a keyboard with these keys would.
        for (const QChar c : QString::fromUtf8("a\xe2\x82\xac\xc3\xa9"
                                               "b")) {
            // The character travels as the text of the event, since Key_unknown says nothing about
            // it, so the box has to judge by the text. sendEvent delivers at once and does not
            // take ownership, so the event can live on the stack.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(box, &press);
        }
        // The euro sign, U+20AC, lies outside Latin-1 and is dropped, while the accented letter
        // and the "b" after it still get in. The literal is split before "b" because a hex escape
        // swallows every hex digit that follows, and \xa9b would be read as one escape.
        QCOMPARE(box->text(),
                 QString::fromUtf8("a\xc3\xa9"
                                   "b"));
        form.reject();
    }

    void form_is_nine_tenths_of_the_screen_wide()
    {
        PasswordForm form;
        const int screen_width = form.screen()->geometry().width();
        // The form is never shown here, so its width must be settled on construction. The cast
        // cuts off the fraction: a screen 1366 wide gives 1229.4, hence 1229.
        QCOMPARE(form.width(), int(screen_width * 0.9));
    }

    void allow_options_store_on_ok_data()
    {
        QTest::addColumn<int>("box");
        for (int i = 0; i < 5; ++i)
            QTest::newRow(check_box_names[i]) << i;
    }
    void allow_options_store_on_ok()
    {
        QFETCH(int, box);
        // With every option on, unticking one box shows exactly which option it writes. For box 2,
        // wf_Check, the stored values must read 1, 1, 0, 1, 1.
        set_check_values({1, 1, 1, 1, 1});
        QString caption;
        ModalAnswer::next([&](QWidget* form) {
            caption = form->windowTitle();
            for (const char* name : check_box_names)
                QVERIFY(form->findChild<QCheckBox*>(QString::fromLatin1(name))->isChecked());
            click_check_box(form, QString::fromLatin1(check_box_names[box]));
            QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("ok_button")),
                              Qt::LeftButton);
        });
        // init() left the password empty, so no question comes first and the queued callback meets
        // the options window itself.
        open_password_allow_options(nullptr);
        QCOMPARE(caption, QStringLiteral("Password / Allow Options"));
        const CheckValues values = current_check_values();
        const int stored[] = {values.worksheet, values.options_setup, values.wave_file_usage,
                              values.data_log, values.full_names};
        for (int i = 0; i < 5; ++i)
            QCOMPARE(stored[i], i == box ? 0 : 1);
    }

    // The ticks become the options however the window closes: its only button is "&OK",
    // and Escape and the close box keep them too.
    void allow_options_leave_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("stored");
        QTest::newRow("OK") << "ok" << true;
        QTest::newRow("escape") << "escape" << true;
        QTest::newRow("close box") << "close" << true;
    }
    void allow_options_leave()
    {
        QFETCH(QString, how);
        QFETCH(bool, stored);
        ModalAnswer::next([&](QWidget* form) {
            // findChildren searches nested widgets too, so a button anywhere in the window would
            // be counted.
            QCOMPARE(form->findChildren<QPushButton*>().size(), 1);
            for (const char* name : check_box_names)
                click_check_box(form, QString::fromLatin1(name));
            if (how == QLatin1String("ok"))
                QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("ok_button")),
                                  Qt::LeftButton);
            else if (how == QLatin1String("escape"))
                QTest::keyClick(form, Qt::Key_Escape);
            else
                form->close();
        });
        open_password_allow_options(nullptr);
        const CheckValues values = current_check_values();
        const int expected = stored ? 1 : 0;
        // All five options began at 0 and each box was clicked once, so a 1 can only have come
        // from the ticks being stored.
        QCOMPARE(values.worksheet, expected);
        QCOMPARE(values.options_setup, expected);
        QCOMPARE(values.wave_file_usage, expected);
        QCOMPARE(values.data_log, expected);
        QCOMPARE(values.full_names, expected);
    }

    void allow_options_behind_password()
    {
        password_gate().password = QStringLiteral("KEY");
        bool options_opened = false;
        ModalAnswer::next([&](QWidget* form) {
            QVERIFY(qobject_cast<PasswordForm*>(form));
            // Queued from inside the first callback and before Enter, because the options window
            // follows once the password is accepted. options_opened is a local of the test, so the
            // inner callback can still write to it after the outer one has returned.
            ModalAnswer::next(
                [&](QWidget* options) {
                    options_opened = qobject_cast<AllowedOptionsDialog*>(options) != nullptr;
                    click_check_box(options, QStringLiteral("os_Check"));
                    QTest::mouseClick(options->findChild<QPushButton*>(QStringLiteral("ok_button")),
                                      Qt::LeftButton);
                },
                form);
            QTest::keyClicks(password_box(form), QStringLiteral("key"));
            QTest::keyClick(password_box(form), Qt::Key_Return);
        });
        open_password_allow_options(nullptr);
        QVERIFY(options_opened);
        // Shows that the click in the second window reached the settings, since init() had turned
        // this option off.
        QVERIFY(settings_store().values().protect_options_setup);
    }

    void allow_options_stay_closed_on_wrong_password()
    {
        password_gate().password = QStringLiteral("KEY");
        set_check_values({1, 1, 1, 1, 1});
        SeenMessage seen;
        QPointer<ModalAnswer> options_answer;
        ModalAnswer::next([&](QWidget* form) {
            answer_message_box(seen, form);
            QTest::keyClicks(password_box(form), QStringLiteral("lock"));
            QTest::keyClick(password_box(form), Qt::Key_Return);
            // Queued only after Enter has returned, when the message box has already been
            // answered, so this answer cannot be spent on that box. It is there to catch an
            // options window that should not open.
            options_answer = ModalAnswer::next([](QWidget* modal) { modal->close(); });
        });
        open_password_allow_options(nullptr);
        QCOMPARE(seen.text, invalid_text);
        // Still set means that no window used up the answer. The pointer starts out null, so this
        // also proves that the password window's callback ran to its end.
        QVERIFY(options_answer);
        // Withdrawn by hand so that cleanup() finds no answer waiting.
        options_answer->cancel();
        QVERIFY(settings_store().values().protect_options_setup);
    }

    // Only the options that need a password to protect something bring the warning; the data log
    // and full name boxes stay silent when ticked alone.
    void warning_blinks_without_password_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("warns");
        QTest::newRow("worksheets") << "pmf_Check" << true;
        QTest::newRow("setup") << "os_Check" << true;
        QTest::newRow("wave files") << "wf_Check" << true;
        QTest::newRow("data log only") << "dl_Check" << false;
        QTest::newRow("full names only") << "hf_Check" << false;
    }
    void warning_blinks_without_password()
    {
        QFETCH(QString, box);
        QFETCH(bool, warns);
        AllowedOptionsDialog form;
        auto* timer = form.findChild<QTimer*>(QStringLiteral("blink_timer"));
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 750);
        auto* label3 = form.findChild<QLabel*>(QStringLiteral("warning_label"));
        QVERIFY(label3->text().isEmpty());
        // The window has not been closed and nothing was clicked, so the warning has to follow the
        // box as it stands now.
        form.findChild<QCheckBox*>(box)->setChecked(true);
        const QString warning = warns ? QStringLiteral("Password Not Set!") : QString();
        // Beats are made by calling the tick directly, which spares the test a wait of 750 ms for
        // each. The first beat shows the warning, the second blanks it and the third shows it
        // again; for boxes that do not warn, the text is empty at every beat.
        form.timer1_tick();
        QCOMPARE(label3->text(), warning);
        // The warning reads on the window's grey.
        form.show();
        SQ_VERIFY_TEXTS_READ(&form);
        form.timer1_tick();
        QCOMPARE(label3->text(), QString());
        form.timer1_tick();
        QCOMPARE(label3->text(), warning);
        // Unticking stops the warning at the next beat.
        form.findChild<QCheckBox*>(box)->setChecked(false);
        form.timer1_tick();
        QCOMPARE(label3->text(), QString());
    }

    void no_warning_with_password()
    {
        password_gate().password = QStringLiteral("KEY");
        // Ticks an option that does warn when no password is set, so the silence below is due to
        // the password alone. Both values are in place before the window is built, since it
        // decides on construction whether to start the timer.
        change_settings([&](Settings& s) { s.protect_options_setup = true; });
        AllowedOptionsDialog form;
        QVERIFY(!form.findChild<QTimer*>(QStringLiteral("blink_timer"))->isActive());
        QVERIFY(form.findChild<QLabel*>(QStringLiteral("warning_label"))->text().isEmpty());
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc output is included after it
// because the Q_OBJECT class is defined in this source file and must be complete by then.
QTEST_MAIN(TestPasswordWindows)
#include "test_password_windows.moc"
