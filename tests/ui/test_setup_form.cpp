// The setup dialog: what it shows from the settings, the ranges of each level, the bars, and
// what reaches the settings on a click and when the dialog closes, however it closes.

#include "support/modal_answer.h"
#include "support/settings_change.h"
#include "ui/setup_form.h"
#include "ui/setup_texts.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QtTest>

using namespace sq;
using namespace sq::test;

namespace {

// Looks a label up by its Qt object name, the one fixed handle these tests have on the dialog's
// labels. The result is null when no label bears the name, and most callers use it at once, so
// renaming a label in the dialog means renaming it here too.
QLabel* label(const QWidget& form, const QString& name)
{
    return form.findChild<QLabel*>(name);
}

// Clicks near the left end, half a height in from each edge, where the round mark sits: an option
// 20 pixels high is hit at (10, 10). A radio button takes clicks only on its mark and text, so the
// centre of an option stretched wider than its text could miss.
void click_option(QRadioButton* option)
{
    QTest::mouseClick(option, Qt::LeftButton, {},
                      QPoint(option->height() / 2, option->height() / 2));
}

enum class CloseWay { exit_button, close_box, escape_key };

// Each way enters the dialog by another path: a click on the button named "but", a direct close(),
// and a key sent to the form itself. Storing that hung on just one of them would show up in
// values_stored_however_it_closes.
void close_by(SetupForm& form, CloseWay way)
{
    switch (way) {
    case CloseWay::exit_button:
        QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("but")), Qt::LeftButton);
        break;
    case CloseWay::close_box:
        form.close();
        break;
    case CloseWay::escape_key:
        QTest::keyClick(&form, Qt::Key_Escape);
        break;
    }
}

} // namespace

// Lets CloseWay travel through a QVariant, as addColumn and QFETCH need. The macro must stand at
// global scope, hence its place after the unnamed namespace.
Q_DECLARE_METATYPE(CloseWay)

class TestSetupForm : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before every test function and every data row. The settings store is
    // shared and the tests write to it, so each one starts again from these four values; several
    // expected results below are worked out from them.
    void init()
    {
        change_settings([&](Settings& s) {
            s.user_level = 7;
            s.flight_speed = 6;
            s.question_count = 10;
            s.sign_option = 0;
        });
        ModalAnswer::reset_missed();
    }

    // Runs after every test or row, so a modal answer left over is charged to the test that caused
    // it and cannot reach the next one.
    void cleanup()
    {
        QCOMPARE(ModalAnswer::cancel_pending(), 0);
        QCOMPARE(ModalAnswer::missed(), 0);
    }

    void filled_from_the_settings()
    {
        // Must come before the form is built, which reads the settings then. The value 2 differs
        // from the 0 of init(), so a form that ignored the setting would be caught.
        change_settings([&](Settings& s) { s.sign_option = 2; });
        SetupForm form;
        QCOMPARE(form.windowTitle(), QStringLiteral("Skyquill Setup"));
        // Settings count levels from 1 and the options from 0: user level 7 is option 6, captioned
        // "Level 7".
        QVERIFY(form.level_option(6)->isChecked());
        QCOMPARE(form.level_option(6)->text(), QStringLiteral("Level 7"));
        QVERIFY(form.sign_option(2)->isChecked());
        QCOMPARE(form.flight_speed_bar()->value(), 6);
        QCOMPARE(form.questions_bar()->value(), 10);
        // The label shows four times the bar's value, so a stored speed of 6 reads 24.
        QCOMPARE(label(form, QStringLiteral("flight_speed_label"))->text(),
                 QStringLiteral("Flight Speed: 24"));
        QCOMPARE(label(form, QStringLiteral("question_count_label"))->text(),
                 QStringLiteral("# of Questions: 10"));
    }

    void captions_and_frames()
    {
        SetupForm form;
        QCOMPARE(form.findChild<QGroupBox*>(QStringLiteral("level_frame"))->title(),
                 QStringLiteral("User Level"));
        for (const char* name : {"speed_frame", "questions_frame", "sign_frame"})
            QVERIFY2(form.findChild<QGroupBox*>(QString::fromLatin1(name))->title().isEmpty(),
                     name);
        QCOMPARE(label(form, QStringLiteral("range_label(0)"))->text(),
                 QStringLiteral("Number Range "));
        // Pairs of object name and caption. The label that reads "Slow" is found under the name
        // "country".
        const QList<QPair<const char*, const char*>> ends{{"country", "Slow"},
                                                          {"fast_label", "Fast"},
                                                          {"less_label", "Less"},
                                                          {"more_label", "More"}};
        for (const auto& [name, text] : ends)
            QCOMPARE(label(form, QString::fromLatin1(name))->text(), QString::fromLatin1(text));
        QCOMPARE(label(form, QStringLiteral("country"))->palette().color(QPalette::WindowText),
                 QColor(Qt::white));
        QCOMPARE(label(form, QStringLiteral("country"))->palette().color(QPalette::Window),
                 QColor(0x00, 0x00, 0x80));
        const QStringList signs{QStringLiteral("Positive Numbers"),
                                QStringLiteral("Negative Numbers"),
                                QStringLiteral("Positive / Negative")};
        for (int i = 0; i < sign_option_count; ++i)
            QCOMPARE(form.sign_option(i)->text(), signs[i]);
        QCOMPARE(form.findChild<QPushButton*>(QStringLiteral("but"))->text(),
                 QStringLiteral("&Exit"));
        // Only the presence of these labels is checked, with the name as the failure message.
        for (const char* name : {"add", "minus", "times", "divide"})
            QVERIFY2(label(form, QString::fromLatin1(name)), name);
    }

    void range_texts_by_level_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("number_range");
        QTest::addColumn<QString>("factor_range");
        const char* numbers[] = {"0 - 5",   "0 - 10",  "0 - 25", "0 - 50",
                                 "0 - 100", "0 - 500", "0 - 999"};
        const char* factors[] = {"0 - 3", "0 - 5", "0 - 7", "0 - 10", "0 - 12", "0 - 15", "0 - 30"};
        // Level 3, for example, takes entry 2 of both arrays: "0 - 25" and "0 - 7". Both arrays
        // must keep seven entries in level order.
        for (int level = 1; level <= 7; ++level)
            QTest::addRow("level %d", level) << level << QString::fromLatin1(numbers[level - 1])
                                             << QString::fromLatin1(factors[level - 1]);
    }

    void range_texts_by_level()
    {
        QFETCH(int, level);
        QFETCH(QString, number_range);
        QFETCH(QString, factor_range);
        SetupForm form;
        form.show();
        QRadioButton* option = form.level_option(level - 1);
        QCOMPARE(option->text(), QStringLiteral("Level %1").arg(level));
        // Number ranges are range_label(1) to range_label(7) and factor ranges range_label(8) to
        // range_label(14), with 0 being the heading. Level 3 therefore uses labels 3 and 10.
        QLabel* numbers = label(form, QStringLiteral("range_label(%1)").arg(level));
        QLabel* factors = label(form, QStringLiteral("range_label(%1)").arg(level + 7));
        QCOMPARE(numbers->text(), number_range);
        QCOMPARE(factors->text(), factor_range);
        // One row: the level's option, then its two ranges from left to right.
        const int row = option->geometry().center().y();
        // Centres may differ by two pixels, as the option and the labels can have different
        // heights. geometry() is relative to the parent, so these comparisons hold only while the
        // three widgets share one.
        QVERIFY(qAbs(numbers->geometry().center().y() - row) <= 2);
        QVERIFY(qAbs(factors->geometry().center().y() - row) <= 2);
        QVERIFY(option->geometry().right() < numbers->x());
        QVERIFY(numbers->geometry().right() < factors->x());
    }

    void bar_ranges_and_steps()
    {
        SetupForm form;
        QScrollBar* speed = form.flight_speed_bar();
        QCOMPARE(speed->minimum(), 5);
        QCOMPARE(speed->maximum(), 150);
        QCOMPARE(speed->pageStep(), 10);
        QCOMPARE(speed->singleStep(), 1);
        QScrollBar* questions = form.questions_bar();
        QCOMPARE(questions->minimum(), 5);
        QCOMPARE(questions->maximum(), 50);
        QCOMPARE(questions->pageStep(), 5);
        QCOMPARE(questions->singleStep(), 1);
    }

    void bar_labels_follow_the_bars_data()
    {
        QTest::addColumn<int>("speed");
        QTest::addColumn<QString>("speed_text");
        QTest::addColumn<int>("questions");
        QTest::addColumn<QString>("questions_text");
        QTest::newRow("left ends")
            << 5 << QStringLiteral("Flight Speed: 20") << 5 << QStringLiteral("# of Questions: 5");
        QTest::newRow("right ends") << 150 << QStringLiteral("Flight Speed: 600") << 50
                                    << QStringLiteral("# of Questions: 50");
        // QScrollBar clamps a value beyond its range: 400 becomes 150, shown as 4 x 150 = 600, and
        // 99 becomes 50.
        QTest::newRow("past the right ends") << 400 << QStringLiteral("Flight Speed: 600") << 99
                                             << QStringLiteral("# of Questions: 50");
    }

    void bar_labels_follow_the_bars()
    {
        QFETCH(int, speed);
        QFETCH(QString, speed_text);
        QFETCH(int, questions);
        QFETCH(QString, questions_text);
        SetupForm form;
        form.flight_speed_bar()->setValue(speed);
        form.questions_bar()->setValue(questions);
        QCOMPARE(label(form, QStringLiteral("flight_speed_label"))->text(), speed_text);
        QCOMPARE(label(form, QStringLiteral("question_count_label"))->text(), questions_text);
        // The bars reach the settings only when the dialog closes.
        QCOMPARE(int(settings_store().values().flight_speed), 6);
        QCOMPARE(int(settings_store().values().question_count), 10);
    }

    // Takes the way of a keyboard user instead of setValue(). The label shows 600 while the
    // settings get the bar's own value, 150.
    void speed_bar_moved_by_keys_to_its_right_end()
    {
        SetupForm form;
        form.show();
        QScrollBar* speed = form.flight_speed_bar();
        speed->setFocus();
        QTest::keyClick(speed, Qt::Key_End);
        QCOMPARE(label(form, QStringLiteral("flight_speed_label"))->text(),
                 QStringLiteral("Flight Speed: 600"));
        close_by(form, CloseWay::exit_button);
        QCOMPARE(int(settings_store().values().flight_speed), 150);
    }

    // Options write to the settings on the click, unlike the bars, which wait for the close.
    void level_and_sign_change_at_once()
    {
        SetupForm form;
        form.show();
        click_option(form.level_option(2));
        // QCOMPARE wants the same type on both sides, hence the int() around the stored values.
        QCOMPARE(int(settings_store().values().user_level), 3);
        click_option(form.sign_option(1));
        QCOMPARE(int(settings_store().values().sign_option), 1);
        close_by(form, CloseWay::exit_button);
        // Closing must not put back the level the form was opened with.
        QCOMPARE(int(settings_store().values().user_level), 3);
    }

    void values_stored_however_it_closes_data()
    {
        QTest::addColumn<CloseWay>("way");
        QTest::newRow("exit button") << CloseWay::exit_button;
        QTest::newRow("close box") << CloseWay::close_box;
        QTest::newRow("escape key") << CloseWay::escape_key;
    }

    void values_stored_however_it_closes()
    {
        QFETCH(CloseWay, way);
        SetupForm form;
        form.show();
        click_option(form.level_option(0));
        form.flight_speed_bar()->setValue(80);
        form.questions_bar()->setValue(25);
        close_by(form, way);
        // Proves that the chosen way really closed the form before the stored values are looked
        // at.
        QVERIFY(!form.isVisible());
        QCOMPARE(int(settings_store().values().user_level), 1);
        QCOMPARE(int(settings_store().values().flight_speed), 80);
        QCOMPARE(int(settings_store().values().question_count), 25);
    }

    void opened_from_the_menu()
    {
        bool was_setup = false;
        // The answer has to be queued before open_setup_dialog(), which returns only once the
        // dialog is closed. It may capture the local flag by reference because it runs during that
        // call.
        ModalAnswer::next([&was_setup](QWidget* modal) {
            auto* form = qobject_cast<SetupForm*>(modal);
            was_setup = form != nullptr;
            // Another dialog is closed as well, or the call below would keep waiting; the flag
            // then stays false and the test fails.
            if (!form) {
                modal->close();
                return;
            }
            click_option(form->level_option(4));
            // One page to the right: 10 from init() plus a page step of 5 gives the 15 expected
            // below.
            form->questions_bar()->setValue(form->questions_bar()->value()
                                            + form->questions_bar()->pageStep());
            form->close();
        });
        open_setup_dialog(nullptr);
        QVERIFY(was_setup);
        QCOMPARE(int(settings_store().values().user_level), 5);
        QCOMPARE(int(settings_store().values().question_count), 15);
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    // The text functions only format. A count of 0 stays 0, although the bar itself starts at 5.
    void texts_of_values()
    {
        QCOMPARE(flight_speed_text(6), QStringLiteral("Flight Speed: 24"));
        QCOMPARE(question_count_text(0), QStringLiteral("# of Questions: 0"));
        QCOMPARE(number_range_text(999), QStringLiteral("0 - 999"));
    }
};

// Supplies main() with the application object that widgets need. The .moc file is included after
// it because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestSetupForm)
#include "test_setup_form.moc"
