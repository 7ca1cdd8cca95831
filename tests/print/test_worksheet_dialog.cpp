// The worksheet window: what it shows from the remembered choices, each click changing its
// choice at once, the focus numbers each level offers, the refusal of zero with division,
// the pictures choosing activities, and how it closes ("&Print", "&Cancel", Escape, the
// window manager's close request).

#include "core/activity_catalogue.h"
#include "core/run_record.h"
#include "print/worksheet_dialog.h"
#include "support/accessible_tree.h"
#include "support/modal_answer.h"
#include "support/settings_change.h"
#include "widgets/clickable_label.h"
#include "widgets/program_accessibility.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QtTest>

using namespace sq;
using namespace sq::test;

namespace {

// The exact wording of the refusal, with a blank line between its heading and its explanation.
const QString refusal_text =
    QStringLiteral("Division By Zero Not Allowed\n\nCannot focus on zero with division activity.");

// Clicks near the left end, in the middle of a square as high as the option, because a radio
// button may answer only over its indicator and text. An option 200 wide and 20 high is clicked at
// (10, 10), where its centre (100, 10) could be empty space.
void click(QRadioButton* option)
{
    QTest::mouseClick(option, Qt::LeftButton, {},
                      QPoint(option->height() / 2, option->height() / 2));
}

// In order: level, activity, focus number, question count and sign option. The level matches the
// user level that init() puts in the settings.
WorksheetChoices first_opening_choices()
{
    return {3, activity_addition, no_focus, 25, 0};
}

// Lists the enabled numbers in ascending order, so the result can be compared directly with an
// expected range. The loop stops before no_focus, whose option removes the focus and is checked
// separately.
QList<int> enabled_focus_numbers(const WorksheetDialog& form)
{
    QList<int> enabled;
    for (int n = 0; n < no_focus; ++n)
        if (form.focus_option(n)->isEnabled())
            enabled << n;
    return enabled;
}

// Here no_focus is included, since it is an option that can be checked like the numbers. The
// result -1 therefore means that nothing at all is checked, which differs from having no focus.
int checked_focus(const WorksheetDialog& form)
{
    for (int n = 0; n <= no_focus; ++n)
        if (form.focus_option(n)->isChecked())
            return n;
    return -1;
}

// The ways a user can end the window, used as a data column so that one test body covers them all.
enum class CloseWay { print_button, cancel_button, escape_key, close_request };

// Buttons and Escape go through simulated input, while close() sends the close event that a window
// manager's request would cause. Each takes effect before this returns, so the caller can check
// the form straight away.
void close_by(WorksheetDialog& form, CloseWay way)
{
    switch (way) {
    case CloseWay::print_button:
        QTest::mouseClick(form.button(print_button), Qt::LeftButton);
        break;
    case CloseWay::cancel_button:
        QTest::mouseClick(form.button(cancel_button), Qt::LeftButton);
        break;
    case CloseWay::escape_key:
        QTest::keyClick(&form, Qt::Key_Escape);
        break;
    case CloseWay::close_request:
        form.close();
        break;
    }
}

} // namespace

// Lets CloseWay be stored in the test data table and fetched from it. The macro specialises a
// template, so it has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(CloseWay)

class TestWorksheetDialog : public QObject {
    Q_OBJECT
    // What the worksheet's caller remembers.
    WorksheetChoices choices_;

private slots:
    // Runs before every test and every data row. The settings are written again each time because
    // one test changes the user level to 4, which would otherwise carry over to the next.
    void init()
    {
        change_settings([&](Settings& s) { s.user_level = 3; });
        choices_ = first_opening_choices();
        ModalAnswer::reset_missed();
    }
    // Fails the test if an answer set up for a modal window was never used, or if one was missed.
    // A test that expects no message must therefore cancel its own pending answer before it ends.
    void cleanup()
    {
        QCOMPARE(ModalAnswer::cancel_pending(), 0);
        QCOMPARE(ModalAnswer::missed(), 0);
    }

    void shows_the_first_opening_choices()
    {
        WorksheetDialog form(choices_);
        QCOMPARE(form.windowTitle(), QStringLiteral("Print Diza Ruz Ureze"));
        QVERIFY(!(form.windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(!(form.windowFlags() & Qt::WindowMinMaxButtonsHint));
        // Level options are counted from 0 and levels from 1, so level 3 is option 2. Activity,
        // focus and sign options use the stored value itself as their index.
        QVERIFY(form.level_option(2)->isChecked());
        QVERIFY(form.activity_option(activity_addition)->isChecked());
        QCOMPARE(checked_focus(form), int(no_focus));
        QCOMPARE(form.questions_bar()->value(), 25);
        QCOMPARE(form.count_label()->text(), QStringLiteral("# of Questions: 25"));
        QVERIFY(form.sign_option(0)->isChecked());
        // Loading chooses nothing new.
        QCOMPARE(form.choices().level, Integer(3));
        QCOMPARE(form.choices().focus_number, Integer(no_focus));
    }

    void captions_and_pictures()
    {
        WorksheetDialog form(choices_);
        const QStringList frames{QStringLiteral("level_frame"), QStringLiteral("activity_frame"),
                                 QStringLiteral("focus_frame")};
        const QStringList titles{QStringLiteral("User Level"), QStringLiteral("Activity"),
                                 QStringLiteral("Focus")};
        for (int i = 0; i < frames.size(); ++i) {
            auto* frame = form.findChild<QGroupBox*>(frames.at(i));
            QVERIFY2(frame, qPrintable(frames.at(i)));
            QCOMPARE(frame->title(), titles.at(i));
        }
        // The position in this list is the activity's number, so the order has to follow the
        // activity constants. The picture names below keep the same order.
        const char* activities[] = {
            "Multiplication / Division", "Multiplication", "Addition", "Division", "Subtraction",
            "Addition / Subtraction",    "Mix-Up"};
        for (int a = 0; a < arithmetic_activity_count; ++a) {
            QCOMPARE(form.activity_option(a)->text(), QString::fromLatin1(activities[a]));
            QVERIFY(!form.activity_picture(a)->pixmap().isNull());
        }
        const char* picture_names[] = {
            "mult_div",       "times_activity", "add_activity", "divide_activity",
            "minus_activity", "add_sub",        "mix"};
        for (int a = 0; a < arithmetic_activity_count; ++a)
            QCOMPARE(form.activity_picture(a)->objectName(), QString::fromLatin1(picture_names[a]));
        // Some ranges occur twice, such as "0 - 5" in first and ninth place, so the labels are
        // looked up by object name and not by their text.
        const QStringList ranges{
            QStringLiteral("0 - 5"),   QStringLiteral("0 - 10"),  QStringLiteral("0 - 25"),
            QStringLiteral("0 - 50"),  QStringLiteral("0 - 100"), QStringLiteral("0 - 500"),
            QStringLiteral("0 - 999"), QStringLiteral("0 - 3"),   QStringLiteral("0 - 5"),
            QStringLiteral("0 - 7"),   QStringLiteral("0 - 10"),  QStringLiteral("0 - 12"),
            QStringLiteral("0 - 15"),  QStringLiteral("0 - 30")};
        for (int i = 0; i < ranges.size(); ++i) {
            // The names count from 1: the first range belongs to "range_label(1)" and the last to
            // "range_label(14)".
            auto* range = form.findChild<QLabel*>(QStringLiteral("range_label(%1)").arg(i + 1));
            QVERIFY(range);
            QCOMPARE(range->text(), ranges.at(i));
            QCOMPARE(range->palette().color(QPalette::WindowText), QColor(0x80, 0x00, 0x00));
        }
        QCOMPARE(form.focus_option(no_focus)->text(), QStringLiteral("Remove / No Focus"));
        QCOMPARE(form.focus_option(no_focus)->palette().color(QPalette::WindowText),
                 QColor(0xFF, 0xFF, 0x00));
        QCOMPARE(form.focus_option(12)->text(), QStringLiteral("Focus on 12"));
        QCOMPARE(form.sign_option(2)->text(), QStringLiteral("Positive / Negative"));
        QCOMPARE(form.button(print_button)->text(), QStringLiteral("&Print"));
        QCOMPARE(form.button(cancel_button)->text(), QStringLiteral("&Cancel"));
        QCOMPARE(form.count_label()->palette().color(QPalette::WindowText),
                 QColor(0xFF, 0xFF, 0x00));
        QCOMPARE(form.count_label()->palette().color(QPalette::Window), QColor(0x00, 0x00, 0x80));
        // The whole window fits the smallest screen the program runs on.
        QVERIFY(form.width() <= 1024 && form.height() <= 740);
    }

    void focus_numbers_offered_by_level_data()
    {
        QTest::addColumn<int>("level_index");
        QTest::addColumn<int>("highest");
        // The highest focus number for levels 1 to 7. Levels 6 and 7 share 15, so the offer stops
        // growing there.
        const int highest[] = {3, 5, 7, 10, 12, 15, 15};
        for (int i = 0; i < 7; ++i)
            QTest::addRow("Level %d", i + 1) << i << highest[i];
    }
    void focus_numbers_offered_by_level()
    {
        QFETCH(int, level_index);
        QFETCH(int, highest);
        WorksheetDialog form(choices_);
        form.show();
        click(form.level_option(level_index));
        // The choice changes with the click itself, without the window having to close; index 0
        // stands for level 1.
        QCOMPARE(form.choices().level, Integer(level_index + 1));
        // Every number from 0 up to the highest must be enabled and none above it. Level 3, for
        // example, gives 0 to 7, eight numbers.
        QList<int> expected;
        for (int n = 0; n <= highest; ++n)
            expected << n;
        QCOMPARE(enabled_focus_numbers(form), expected);
        // Removing the focus has to stay possible at every level, whatever numbers are offered.
        QVERIFY(form.focus_option(no_focus)->isEnabled());
    }

    void a_lower_level_takes_back_a_focus_it_does_not_offer()
    {
        WorksheetDialog form(choices_);
        form.show();
        // Level 7 comes first because it offers 12, which the opening level 3, ending at 7, does
        // not.
        click(form.level_option(6));
        click(form.focus_option(12));
        QCOMPARE(form.choices().focus_number, Integer(12));
        // Level 2 offers only 0 to 5, so the focus on 12 falls back to no focus, both in the
        // choices and in the option shown.
        click(form.level_option(1));
        QCOMPARE(form.choices().focus_number, Integer(no_focus));
        QCOMPARE(checked_focus(form), int(no_focus));
        // A focus the lower level offers too stays.
        click(form.focus_option(4));
        // This goes from level 2 to level 3, whose numbers reach 7, so the focus on 4 is still
        // offered and is kept.
        click(form.level_option(2));
        QCOMPARE(form.choices().focus_number, Integer(4));
    }

    void zero_is_refused_with_division_in_either_order_data()
    {
        QTest::addColumn<bool>("division_first");
        QTest::newRow("division, then focus on 0") << true;
        QTest::newRow("focus on 0, then division") << false;
    }
    // Whichever of the two is clicked last, the outcome is the same: one message, division chosen
    // and the focus removed.
    void zero_is_refused_with_division_in_either_order()
    {
        QFETCH(bool, division_first);
        WorksheetDialog form(choices_);
        form.show();
        SeenMessage seen;
        // The answer has to be waiting before the clicks, because the message box is modal and
        // holds up the click that raises it.
        answer_message_box(seen, &form);
        if (division_first) {
            click(form.activity_option(activity_division));
            click(form.focus_option(0));
        } else {
            click(form.focus_option(0));
            // Zero is accepted while the activity is still addition; only the later choice of
            // division turns it away.
            QCOMPARE(form.choices().focus_number, Integer(0));
            click(form.activity_option(activity_division));
        }
        QCOMPARE(seen.count, 1);
        QCOMPARE(seen.text, refusal_text);
        QCOMPARE(seen.title, QStringLiteral("Skyquill "));
        QCOMPARE(seen.icon, QMessageBox::Critical);
        // Division wins in both orders: the activity is kept and the focus number gives way to it.
        QCOMPARE(form.choices().activity, Integer(activity_division));
        QCOMPARE(form.choices().focus_number, Integer(no_focus));
        QCOMPARE(checked_focus(form), int(no_focus));
        // Keyboard focus moves to the option that is now checked, so it does not stay on the
        // refused zero or on the activity.
        QCOMPARE(form.focusWidget(), form.focus_option(no_focus));
    }

    void zero_stays_with_the_other_activities()
    {
        WorksheetDialog form(choices_);
        form.show();
        SeenMessage seen;
        // The answer is set up only to catch a message that should not come. It is cancelled
        // below, since cleanup() counts an unused one as a failure.
        QPointer<ModalAnswer> none = answer_message_box(seen, &form);
        // The mixed activities accept zero, although one of them includes division by its caption;
        // the refusal applies to the division activity alone.
        click(form.activity_option(activity_multiplication_division));
        click(form.focus_option(0));
        click(form.activity_option(activity_mix_up));
        none->cancel();
        QCOMPARE(seen.count, 0);
        QCOMPARE(form.choices().focus_number, Integer(0));
        QCOMPARE(form.choices().activity, Integer(activity_mix_up));
    }

    void a_picture_chooses_its_activity_data()
    {
        QTest::addColumn<int>("activity");
        for (int a = 0; a < arithmetic_activity_count; ++a)
            QTest::addRow("%d", a) << a;
    }
    void a_picture_chooses_its_activity()
    {
        QFETCH(int, activity);
        // Starts from a different activity, so the click has a change to make: addition starts
        // from subtraction and the others start from addition. Otherwise the checks could pass
        // without the picture doing anything.
        choices_.activity =
            activity == activity_addition ? activity_subtraction : activity_addition;
        WorksheetDialog form(choices_);
        form.show();
        // The click lands on the picture, and the option button beside it must follow.
        QTest::mouseClick(form.activity_picture(activity), Qt::LeftButton);
        QCOMPARE(form.choices().activity, Integer(activity));
        QVERIFY(form.activity_option(activity)->isChecked());
        // A screen reader meets the activity once, as its option button, not again as the
        // picture beside it.
        QVERIFY(is_hidden_from_screen_reader(form.activity_picture(activity)));
        QVERIFY(!test::accessible_name(form.activity_option(activity)).isEmpty());
    }

    void a_picture_of_division_refuses_focus_on_zero()
    {
        // Zero is remembered together with addition, an allowed pair, so the window opens with it
        // checked and no message.
        choices_.focus_number = 0;
        WorksheetDialog form(choices_);
        form.show();
        QCOMPARE(checked_focus(form), 0);
        SeenMessage seen;
        answer_message_box(seen, &form);
        // Choosing through the picture has to meet the same rule as the option button: one
        // message, and the focus removed.
        QTest::mouseClick(form.activity_picture(activity_division), Qt::LeftButton);
        QCOMPARE(seen.count, 1);
        QCOMPARE(form.choices().focus_number, Integer(no_focus));
    }

    void signs_and_count()
    {
        WorksheetDialog form(choices_);
        form.show();
        click(form.sign_option(1));
        QCOMPARE(form.choices().sign_option, Integer(1));
        form.questions_bar()->setValue(50);
        QCOMPARE(form.count_label()->text(), QStringLiteral("# of Questions: 50"));
        // The bar holds its value to its own range, so 4 becomes the minimum of 5 and the label
        // shows the number kept, not the one asked for.
        form.questions_bar()->setValue(4);
        QCOMPARE(form.questions_bar()->value(), 5);
        QCOMPARE(form.count_label()->text(), QStringLiteral("# of Questions: 5"));
        // The count is taken when the window closes.
        QCOMPARE(form.choices().question_count, Integer(25));
    }

    void closing_keeps_the_choices_data()
    {
        QTest::addColumn<CloseWay>("way");
        QTest::addColumn<bool>("print");
        QTest::newRow("&Print") << CloseWay::print_button << true;
        QTest::newRow("&Cancel") << CloseWay::cancel_button << false;
        QTest::newRow("Escape") << CloseWay::escape_key << false;
        QTest::newRow("close request (Alt+F4)") << CloseWay::close_request << false;
    }
    // All four ways keep the changed choices, cancelling included; they differ only in whether
    // printing was confirmed.
    void closing_keeps_the_choices()
    {
        QFETCH(CloseWay, way);
        QFETCH(bool, print);
        // Starts as the opposite of the expected answer, so the comparison further down can pass
        // only if the form's own answer was copied over it.
        bool print_confirmed = !print;
        {
            WorksheetDialog form(choices_);
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            // The level has to be chosen first: the opening level 3 offers a focus up to 7, and
            // only at level 6, option 5, can 9 be clicked.
            click(form.level_option(5));
            click(form.activity_option(activity_multiplication));
            click(form.focus_option(9));
            click(form.sign_option(2));
            form.questions_bar()->setValue(37);
            close_by(form, way);
            QVERIFY(!form.isVisible());
            print_confirmed = form.print_confirmed();
            // Read after closing, because the question count joins the choices only then. The
            // first form is destroyed at the end of this block, so the second can learn the values
            // only through choices_.
            choices_ = form.choices();
        }
        QCOMPARE(print_confirmed, print);
        // The count of 37 is kept after Cancel, Escape and a close request too, not only after
        // Print.
        QCOMPARE(choices_.question_count, Integer(37));

        // The next opening shows them all.
        WorksheetDialog again(choices_);
        QVERIFY(again.level_option(5)->isChecked());
        QVERIFY(again.activity_option(activity_multiplication)->isChecked());
        QCOMPARE(checked_focus(again), 9);
        QVERIFY(again.sign_option(2)->isChecked());
        QCOMPARE(again.questions_bar()->value(), 37);
        QCOMPARE(again.count_label()->text(), QStringLiteral("# of Questions: 37"));
    }

    void choices_out_of_range_count_as_never_made_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("activity");
        QTest::addColumn<int>("focus");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("sign");
        // One row lies below every range and the other above, so each field is tested at both
        // ends; a sign of 3, for instance, is one past the last option, 2.
        QTest::newRow("never filled in") << -1 << -1 << -1 << -1 << -1;
        QTest::newRow("too large") << 9 << 8 << 17 << 60 << 3;
    }
    void choices_out_of_range_count_as_never_made()
    {
        QFETCH(int, level);
        QFETCH(int, activity);
        QFETCH(int, focus);
        QFETCH(int, count);
        QFETCH(int, sign);
        // A user level other than the usual 3 shows that the replacement level comes from the
        // settings and is not a fixed number.
        change_settings([&](Settings& s) { s.user_level = 4; });
        choices_.level = static_cast<Integer>(level);
        choices_.activity = static_cast<Integer>(activity);
        choices_.focus_number = static_cast<Integer>(focus);
        choices_.question_count = static_cast<Integer>(count);
        choices_.sign_option = static_cast<Integer>(sign);
        WorksheetDialog form(choices_);
        // Level 4 from the settings is option 3. The other fields fall back to fixed values:
        // addition, no focus, 25 questions and the first sign option.
        QVERIFY(form.level_option(3)->isChecked());
        QVERIFY(form.activity_option(activity_addition)->isChecked());
        QCOMPARE(checked_focus(form), int(no_focus));
        QCOMPARE(form.questions_bar()->value(), 25);
        QVERIFY(form.sign_option(0)->isChecked());
        // The replacements are already in the choices before the window closes, so a caller does
        // not get the bad values back. The count is left out here because it is taken at closing.
        QCOMPARE(form.choices().level, Integer(4));
        QCOMPARE(form.choices().activity, Integer(activity_addition));
        QCOMPARE(form.choices().focus_number, Integer(no_focus));
        QCOMPARE(form.choices().sign_option, Integer(0));
    }

    void opened_modally_with_the_normal_pointer()
    {
        bool shown = false;
        // Set up before the call below, which blocks until the window closes. An unexpected window
        // is closed too, so the test fails on shown instead of hanging.
        ModalAnswer::next([&shown](QWidget* window) {
            auto* form = qobject_cast<WorksheetDialog*>(window);
            // The pointer is looked at while the window is open, and once more after the call, so
            // an override cursor left at either moment is noticed.
            shown = form && !QGuiApplication::overrideCursor();
            if (form)
                QTest::mouseClick(form->button(print_button), Qt::LeftButton);
            else
                window->close();
        });
        const WorksheetResult result = open_worksheet_dialog(nullptr, choices_);
        QVERIFY(shown);
        QVERIFY(result.print);
        QVERIFY(!QGuiApplication::overrideCursor());
    }
};

// QTEST_MAIN creates the QApplication that the widgets need before any test runs.
QTEST_MAIN(TestWorksheetDialog)
#include "test_worksheet_dialog.moc"
