// The focus dialog: which numbers each user level offers, the choice taking effect at once,
// the refusal of zero in the Division activity, and the dialog opened as a run opens it.

#include "activity/focus_choice.h"
#include "activity/focus_form.h"
#include "support/accessible_tree.h"
#include "support/modal_answer.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include "support/settings_change.h"
#include "widgets/text_fitting.h"

#include <QtTest>

using namespace sq;
using namespace sq::test;

namespace {

// Activity numbers as they go into run_.current_activity. Of the four, division alone refuses a
// focus on zero: the mixed activities can still ask a multiplication with it, but a plain division
// has nothing left to ask.
constexpr int multiplication_division = 0;
constexpr int multiplication = 1;
constexpr int division = 3;
constexpr int mix_up = 6;

const QString refusal_text =
    QStringLiteral("Division By Zero Not Allowed\n\nCannot focus on zero with division activity.");

void click_option(FocusForm& form, int index)
{
    QRadioButton* option = form.option(index);
    // Aims at the round indicator at the left end, at (10, 10) for a button 20 pixels high. A
    // radio button takes clicks on its indicator and text, so the middle of a wide button with a
    // short text could miss.
    QTest::mouseClick(option, Qt::LeftButton, {},
                      QPoint(option->height() / 2, option->height() / 2));
}

QList<int> enabled_focus_numbers(const FocusForm& form)
{
    QList<int> enabled;
    // Stops before no_focus, whose option stays enabled at each level and is checked on its own.
    for (int n = 0; n < no_focus; ++n) {
        if (form.option(n)->isEnabled())
            enabled.append(n);
    }
    return enabled;
}

// Includes highest itself, so 3 gives 0, 1, 2, 3. Comparing whole lists finds a gap in the middle
// as well as a wrong end.
QList<int> numbers_up_to(int highest)
{
    QList<int> numbers;
    for (int n = 0; n <= highest; ++n)
        numbers.append(n);
    return numbers;
}

} // namespace

class TestFocusForm : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // The settings outlive a single test, and the form goes by the level that is set when it
        // is built. Each test therefore starts again from level 3, and one that needs another
        // level sets it before creating the form.
        change_settings([&](Settings& s) { s.user_level = 3; });
        run_.current_activity = multiplication;
        run_.focus_number = no_focus;
        ModalAnswer::reset_missed();
    }

    void cleanup()
    {
        // An answer still waiting for a dialog fails the test here instead of reaching a dialog of
        // the next one.
        QCOMPARE(ModalAnswer::cancel_pending(), 0);
        QCOMPARE(ModalAnswer::missed(), 0);
    }

    void focus_numbers_offered_by_level_data()
    {
        QTest::addColumn<int>("user_level");
        QTest::addColumn<int>("highest");
        // Indexed by level - 1. Levels 6 and 7 share 15, the highest number that has an option.
        const int highest[] = {3, 5, 7, 10, 12, 15, 15};
        for (int level = 1; level <= 7; ++level)
            QTest::addRow("level %d", level) << level << highest[level - 1];
    }

    void focus_numbers_offered_by_level()
    {
        QFETCH(int, user_level);
        QFETCH(int, highest);
        // The rule is checked by itself first, then through the form: at level 4 it gives 10, so
        // options 0 to 10 are enabled and 11 to 15 are not.
        QCOMPARE(highest_focus_number(user_level), highest);

        change_settings([&](Settings& s) { s.user_level = static_cast<Integer>(user_level); });
        FocusForm form(run_);
        QCOMPARE(enabled_focus_numbers(form), numbers_up_to(highest));
        QVERIFY(form.option(no_focus)->isEnabled());
    }

    void captions()
    {
        FocusForm form(run_);
        QCOMPARE(form.windowTitle(), QStringLiteral("Set / Remove Focus On A Specific Number"));
        auto* frame = form.findChild<QGroupBox*>(QStringLiteral("focus_frame"));
        QVERIFY(frame);
        QCOMPARE(frame->title(), QStringLiteral("Set / Remove Focus"));
        for (int n = 0; n < no_focus; ++n) {
            QCOMPARE(form.option(n)->text(), QStringLiteral("Focus on %1").arg(n));
            QCOMPARE(form.option(n)->palette().color(QPalette::Active, QPalette::WindowText),
                     QColor(0x00, 0x00, 0xFF));
        }
        QCOMPARE(form.option(no_focus)->text(), QStringLiteral("Remove / No Focus"));
        QCOMPARE(form.option(no_focus)->palette().color(QPalette::Active, QPalette::WindowText),
                 QColor(0xFF, 0xFF, 0x00));
        auto* label = form.findChild<QLabel*>(QStringLiteral("explanation_label"));
        QVERIFY(label);
        QCOMPARE(label->text(),
                 QStringLiteral("Available Focus Dependent On\nOptions / Setup / User Level"));
        for (const char* name : {"add", "times", "minus", "divide"})
            QVERIFY2(form.findChild<QLabel*>(QString::fromLatin1(name)), name);
        // The left column holds 0..7 top to bottom, the right one 8..15, no focus below both.
        form.show();
        // Positions are read after show(), once the form has been laid out.
        QCOMPARE(form.option(0)->x(), form.option(7)->x());
        QVERIFY(form.option(0)->y() < form.option(7)->y());
        QCOMPARE(form.option(8)->y(), form.option(0)->y());
        QVERIFY(form.option(8)->x() > form.option(0)->x());
        const QRect remove = form.option(no_focus)->geometry();
        QVERIFY(remove.top() > form.option(15)->geometry().bottom());
        // Wide enough for the title bar to show the whole caption.
        QVERIFY(form.width() >= caption_width(form.windowTitle()));
    }

    // A screen reader meets the choices and the button by their words; the pictures along
    // the edge only decorate.
    void read_by_a_screen_reader()
    {
        FocusForm form(run_);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QList<test::Readable> tree = test::readable_tree(&form);
        QVERIFY(test::names_of_role(tree, QAccessible::Graphic).isEmpty());
        // The choices come in the order of their option numbers, so the last one is no focus.
        const QStringList choices = test::names_of_role(tree, QAccessible::RadioButton);
        QCOMPARE(choices.size(), focus_option_count);
        QCOMPARE(choices.last(), QStringLiteral("Remove / No Focus"));
        QCOMPARE(test::names_of_role(tree, QAccessible::Button),
                 QStringList{QStringLiteral("Close")});
    }

    void current_focus_is_selected_data()
    {
        QTest::addColumn<int>("user_level");
        QTest::addColumn<int>("focus_number");
        QTest::addColumn<int>("selected");
        // A data row checks the type of each value against its column, so no_focus is turned into
        // an int first.
        QTest::newRow("no focus") << 3 << int(no_focus) << int(no_focus);
        QTest::newRow("seven") << 3 << 7 << 7;
        QTest::newRow("zero") << 1 << 0 << 0;
        QTest::newRow("fifteen at level 7") << 7 << 15 << 15;
        // Level 1 ends at 3, so 9 has no enabled option and the form selects no focus, while the
        // run keeps its 9 until the user chooses.
        QTest::newRow("a number the level does not offer") << 1 << 9 << int(no_focus);
    }

    void current_focus_is_selected()
    {
        QFETCH(int, user_level);
        QFETCH(int, focus_number);
        QFETCH(int, selected);
        change_settings([&](Settings& s) { s.user_level = static_cast<Integer>(user_level); });
        run_.focus_number = static_cast<Integer>(focus_number);
        FocusForm form(run_);
        QVERIFY(form.option(selected)->isChecked());
        // Opening alone changes nothing.
        QCOMPARE(int(run_.focus_number), focus_number);
    }

    void a_choice_takes_effect_at_once_data()
    {
        QTest::addColumn<int>("activity");
        QTest::addColumn<int>("start_focus");
        QTest::addColumn<int>("clicked");
        QTest::newRow("focus on 5") << multiplication << int(no_focus) << 5;
        QTest::newRow("remove a focus") << multiplication << 4 << int(no_focus);
        QTest::newRow("zero in Multiplication") << multiplication << int(no_focus) << 0;
        QTest::newRow("zero in Multiplication / Division")
            << multiplication_division << int(no_focus) << 0;
        QTest::newRow("zero in Mix-Up") << mix_up << int(no_focus) << 0;
        // Just zero is special in Division: 6 goes through without a message box.
        QTest::newRow("another number in Division") << division << int(no_focus) << 6;
    }

    void a_choice_takes_effect_at_once()
    {
        QFETCH(int, activity);
        QFETCH(int, start_focus);
        QFETCH(int, clicked);
        run_.current_activity = static_cast<Integer>(activity);
        run_.focus_number = static_cast<Integer>(start_focus);
        FocusForm form(run_);
        form.show();
        SeenMessage seen;
        // No box is expected, yet an answer is prepared: should one appear, it is counted and
        // closed, and the click returns instead of blocking the test.
        QPointer<ModalAnswer> answer = answer_message_box(seen, &form);
        click_option(form, clicked);
        // Takes back the unused answer, because cleanup() accepts none that is still waiting.
        answer->cancel();
        QCOMPARE(seen.count, 0);
        QCOMPARE(int(run_.focus_number), clicked);
        QVERIFY(form.option(clicked)->isChecked());
        QVERIFY(form.isVisible());
    }

    void zero_is_refused_in_division()
    {
        run_.current_activity = division;
        // Starts from a focus on 2, so the test can tell that a refusal clears the focus and does
        // not go back to the earlier one.
        run_.focus_number = 2;
        FocusForm form(run_);
        form.show();
        SeenMessage seen;
        // Must come before the click: the message box is modal, and the click returns only after
        // the box has been answered.
        answer_message_box(seen, &form);
        click_option(form, 0);
        QCOMPARE(seen.count, 1);
        QCOMPARE(seen.title, QStringLiteral("Skyquill "));
        QCOMPARE(seen.text, refusal_text);
        QCOMPARE(seen.icon, QMessageBox::Critical);
        QCOMPARE(int(run_.focus_number), int(no_focus));
        QVERIFY(form.option(no_focus)->isChecked());
        QVERIFY(!form.option(0)->isChecked());
        // Keyboard focus follows the selection, so the arrow keys go on from no focus and not from
        // the refused zero.
        QCOMPARE(form.focusWidget(), form.option(no_focus));
    }

    void choice_pure_rule_data()
    {
        QTest::addColumn<int>("activity");
        QTest::addColumn<int>("clicked");
        QTest::addColumn<int>("focus_number");
        QTest::addColumn<bool>("refused");
        QTest::newRow("division zero") << division << 0 << int(no_focus) << true;
        QTest::newRow("division no focus") << division << int(no_focus) << int(no_focus) << false;
        QTest::newRow("mix-up zero") << mix_up << 0 << 0 << false;
        // A number without an option gives no focus quietly; refused is set just for zero in
        // Division, the case that needs a message.
        QTest::newRow("out of range") << multiplication << 17 << int(no_focus) << false;
    }

    void choice_pure_rule()
    {
        QFETCH(int, activity);
        QFETCH(int, clicked);
        QFETCH(int, focus_number);
        QFETCH(bool, refused);
        const FocusChoice choice = choose_focus(activity, clicked);
        QCOMPARE(int(choice.focus_number), focus_number);
        QCOMPARE(choice.refused, refused);
    }

    void opened_by_a_run_and_closed_by_its_button()
    {
        // 12 needs level 5 or higher; at the level 3 set by init() the options end at 7 and the
        // click would do nothing.
        change_settings([&](Settings& s) { s.user_level = 7; });
        run_.focus_number = no_focus;
        bool seen_selected_none = false;
        // Runs while show_focus_form() is waiting in its modal loop below, so it has to be set up
        // first; what it sees goes into a local that outlives the call.
        ModalAnswer::next([&seen_selected_none](QWidget* modal) {
            auto* form = qobject_cast<FocusForm*>(modal);
            // Another dialog is closed so that the wait can end, and the flag, still false, then
            // fails the test.
            if (!form) {
                modal->close();
                return;
            }
            seen_selected_none = form->option(no_focus)->isChecked();
            click_option(*form, 12);
            QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("but")), Qt::LeftButton);
        });
        show_focus_form(nullptr, run_);
        QVERIFY(seen_selected_none);
        QCOMPARE(int(run_.focus_number), 12);
        QVERIFY(!QGuiApplication::overrideCursor());

        // A second opening in the same run shows the choice, and the close box keeps it.
        bool seen_selected_twelve = false;
        ModalAnswer::next([&seen_selected_twelve](QWidget* modal) {
            auto* form = qobject_cast<FocusForm*>(modal);
            // The result is stored and judged after the dialog is gone; a QVERIFY in here would
            // return before close() on failure and leave the dialog open.
            seen_selected_twelve = form && form->option(12)->isChecked();
            modal->close();
        });
        show_focus_form(nullptr, run_);
        QVERIFY(seen_selected_twelve);
        QCOMPARE(int(run_.focus_number), 12);
    }

private:
    RunRecord run_;
};

QTEST_MAIN(TestFocusForm)
#include "test_focus_form.moc"
