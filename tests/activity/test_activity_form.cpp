// The activity window on the offscreen platform: the start of a run, typing and the number
// pad, judging with its bookkeeping, the buttons, the flight and the end of the run.

#include "activity/activity_form.h"
#include "activity/country_names.h"
#include "activity/flight.h"
#include "core/activity_catalogue.h"
#include "core/palette_colour.h"
#include "core/settings_file.h"
#include "core/user_level.h"
#include "sound/system_beep.h"
#include "support/accessible_tree.h"
#include "support/modal_answer.h"
#include "support/scripted_random.h"
#include "support/settings_change.h"
#include "support/temp_program_folder.h"
#include "widgets/clickable_label.h"

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

using namespace sq;
using sq::test::change_settings;

namespace {

// A time of day that runs a quarter second on at every reading, so that the faces' shaking
// passes at once and the clock counts.
class RacingDayClock final : public DayClock {
public:
    // Reading the time is what moves it: four readings make one second, however fast the test
    // runs. Code that waits for a time to pass by reading this clock again and again gets there
    // without any real waiting.
    double seconds_since_midnight() const override { return now_ += 0.25; }
    // A fixed day, so that nothing a test sees depends on the date it is run.
    QDate today() const override { return QDate(2026, 12, 13); }

private:
    // Ten in the morning (10 * 3600), far from midnight, where the seconds would start again from
    // 0. It is mutable because the const reading advances it.
    mutable double now_ = 36000;
};

// Reads the colour the widget's palette holds, not painted pixels, so the checks do not depend on
// how a style draws the control.
QColor back_colour(const QWidget* widget)
{
    return widget->palette().color(QPalette::Window);
}

QColor fore_colour(const QWidget* widget)
{
    return widget->palette().color(QPalette::WindowText);
}

// Draws of the start of a run: the odd coin for flags 0..11, then black keys with light green
// digits.
void script_start(test::ScriptedRandom& random)
{
    // The script has to follow the order in which the window draws: the coin first, then two
    // numbers for each pad key, one below 16 and one below 8. The operands of the first question
    // come after these, from script_question.
    random.then_odd_coin();
    for (int key = 0; key < pad_key_count; ++key)
        random.then_draw(0, 16).then_draw(2, 8);
}

// The draws of one question of level 1 (operands 0..5): the second operand, then the first.
void script_question(test::ScriptedRandom& random, int second, int first)
{
    // The parameters stand in drawing order, not in reading order: script_question(random, 3, 4)
    // makes the question 4 + 3.
    random.then_draw(second, 6).then_draw(first, 6);
}

// An empty program folder (the pictures are built in), and the options of a plain run.
class RunFixture {
public:
    // Prepares everything a run reads before a window exists. FormFixture derives from this class,
    // so the folder, the settings and the record are ready when its form member is built.
    explicit RunFixture(int activity = 2, int question_count = 5, int sign_option = 0)
    {
        folder.make_current();
        // The defaults go in first, so that an option changed by an earlier test, such as the
        // sound in faces_after_a_wrong_answer, does not reach this one.
        settings_store().replace_values(default_settings());
        // With sound and voices off a wrong answer makes no beep, so the beeps a test counts come
        // from refused keys and refused empty answers.
        change_settings([&](Settings& s) {
            s.question_count = static_cast<Integer>(question_count);
            s.flight_speed = 40;
            s.user_level = 1;
            s.sign_option = static_cast<Integer>(sign_option);
            s.sound_on = false;
            s.voices_on = false;
        });
        record = activity_run(activity);
        record.focus_number = 5; // a focus left from before: a run starts without
        // Another value left over on purpose: controls_hidden_until_shown expects the window to
        // have put it back to 0.
        record.hall_of_fame_type = 2;
        // Beeps are counted instead of sounded. The function holds this fixture's address, so it
        // must not outlive the fixture; the destructor puts an empty function in its place.
        set_beep_function([this] { ++beeps; });
    }
    ~RunFixture() { set_beep_function({}); }

    test::TempProgramFolder folder;
    RunRecord record;
    int beeps = 0;
};

// A shown window of a run.
class FormFixture : public RunFixture {
public:
    // Builds the window, shows it and waits until it is active. The start of a run happens on
    // showing, so a script of random numbers must be complete before this constructor is called.
    explicit FormFixture(RandomSource& random, int activity = 2, int question_count = 5,
                         int sign_option = 0)
        : RunFixture(activity, question_count, sign_option)
        , form(record, nullptr, random, day_clock, QStringLiteral("Kim"))
    {
        // Stands in for the real Yes/No box, which would block the test. exit_answer is read when
        // the question comes, so a test can set it after the window is on show.
        form.set_exit_question([this](QWidget*) {
            ++exit_questions;
            return exit_answer;
        });
        form.show();
        if (!QTest::qWaitForWindowExposed(&form))
            qWarning("activity window not exposed");
        form.activateWindow();
        // The checks with hasFocus() need an active window. A failed wait gives just a warning
        // here, as QVERIFY belongs in a test function; the test's own checks then fail.
        if (!QTest::qWaitForWindowActive(&form))
            qWarning("activity window not active");
    }

    void type(const QString& text) { QTest::keyClicks(form.answer(), text); }
    void enter() { QTest::keyClick(form.answer(), Qt::Key_Return); }
    // The box is emptied first because a wrong answer stays in it: without that, "8" followed by
    // "7" would be judged as "87".
    void answer(const QString& text)
    {
        form.answer()->clear();
        type(text);
        enter();
    }
    // The operands come from a seeded generator, so the window itself is asked for the answer and
    // the tests need not know the question.
    void answer_right() { answer(QString::number(form.correct_answer())); }
    // The index is the button's place in the window: 0 Exit, 1 Check, 2 Help, 3 Reset, 4 Undo, 5
    // Focus.
    void click(int button) { QTest::mouseClick(form.button(button), Qt::LeftButton); }
    // Key indexes follow the pad and not the digits: the digits 1 to 9 are keys 0 to 8, and 0 is
    // key 9. The minus key, when there is one, is minus_key_index.
    void click_key(int key) { QTest::mouseClick(form.key(key), Qt::LeftButton); }

    // Declared before form, which is given the clock when it is built. Members are destroyed in
    // reverse order, so the clock is still there while the window goes.
    RacingDayClock day_clock;
    ActivityForm form;
    int exit_questions = 0;
    bool exit_answer = false;
};

} // namespace

// Qt Test runs each private slot as a test, once for each row when a slot of the same name ending
// in _data supplies rows. Each test builds its own fixture, so none relies on what another left
// behind. Tests that need known operands use ScriptedRandom and check that the script was used up;
// the others use SeededRandom and take their expectations from what the window shows or from
// correct_answer().
class TestActivityForm : public QObject {
    Q_OBJECT
private slots:
    void init() { test::ModalAnswer::reset_missed(); }
    // Runs after each test and each data row, failed ones too. Both counts must be 0, so a test
    // that prepared a reply to a dialog which never opened fails here even if its own checks
    // passed.
    void cleanup()
    {
        QCOMPARE(test::ModalAnswer::cancel_pending(), 0);
        QCOMPARE(test::ModalAnswer::missed(), 0);
    }

    // Start ----------------------------------------------------------------------------------

    void controls_hidden_until_shown()
    {
        // The plain RunFixture is used because the window must be built but not shown; FormFixture
        // would show it and so start the run.
        RunFixture run;
        SeededRandom random(1);
        ActivityForm form(run.record, nullptr, random);
        QVERIFY(form.layout_pending());
        QVERIFY(form.number1()->isHidden());
        QVERIFY(form.answer()->isHidden());
        QVERIFY(form.key(0)->isHidden());
        QVERIFY(!form.clock_timer()->isActive());
        // The fixture put 5 here, so this proves that the constructor clears the focus, and does
        // so before the window is shown.
        QCOMPARE(form.record().focus_number, no_focus);
        QCOMPARE(form.record().hall_of_fame_type, Integer(0));
        QCOMPARE(form.record().question_number, Integer(0));
        // One entry more than the 5 questions of the run, which is why pad_enters_negative_answers
        // compares just the first 5.
        QCOMPARE(form.record().answered_correctly.size(), 6);
        QCOMPARE(form.windowTitle(), QStringLiteral("Skyquill - Addition"));
    }

    void start_of_run()
    {
        SeededRandom random(7);
        FormFixture f(random);
        QVERIFY(!f.form.layout_pending());
        QCOMPARE(f.form.progress_indicator()->text(), QStringLiteral("Question\n0 of 5"));
        QCOMPARE(f.form.findChild<QLabel*>(QStringLiteral("activity_label"))->text(),
                 QStringLiteral(" Addition "));
        QCOMPARE(f.form.findChild<QLabel*>(QStringLiteral("level_caption"))->text(),
                 QStringLiteral("Level 1"));
        // The operands depend on the seed, so they are read back from the labels; the stored text
        // and correct_answer() must both agree with them. Labels 4 and 3 call for the text "4 + 3
        // = 7".
        const int first = f.form.number1()->text().toInt();
        const int second = f.form.number2()->text().toInt();
        QCOMPARE(f.form.record().question_texts.at(0),
                 QStringLiteral("%1 + %2 = %3").arg(first).arg(second).arg(first + second));
        QCOMPARE(int(f.form.correct_answer()), first + second);
        QCOMPARE(f.form.first_try(), flag_true);
        QVERIFY(f.form.answer()->hasFocus());
        QVERIFY(f.form.clock_timer()->isActive());
        QVERIFY(!f.form.flight_timer()->isActive());
        // The clock counts down, and 999 is its starting value; read_by_a_screen_reader meets the
        // same number as "Seconds left: 999".
        QCOMPARE(f.form.record().clock_seconds, Integer(999));
        for (int i = 0; i < pad_key_count; ++i)
            QVERIFY(f.form.key(i)->isVisible());
        QCOMPARE(f.form.key(0)->text(), QStringLiteral("1"));
        QCOMPARE(f.form.key(9)->text(), QStringLiteral("0"));
        // Exactly one set of twelve flags is shown.
        const int first_flag = f.form.flight().flag_set_first();
        // All 24 flags are checked, the hidden set too. With first_flag 12, flags 0 to 11 must be
        // hidden and 12 to 23 visible.
        for (int n = 0; n < 24; ++n)
            QCOMPARE(f.form.flag(n)->isVisible(), n >= first_flag && n < first_flag + 12);
        QVERIFY(!f.form.country()->isVisible());
        QVERIFY(!f.form.findChild<QWidget*>(QStringLiteral("face_left"))->isVisible());
        QVERIFY(!f.form.findChild<QWidget*>(QStringLiteral("face_right"))->isVisible());
        // The pad keys wear the colours drawn for them.
        for (int i = 0; i < pad_key_count; ++i) {
            // key_colours gives palette numbers, which palette_colour turns into the colours the
            // widgets carry.
            QCOMPARE(back_colour(f.form.key(i)), palette_colour(f.form.key_colours(i).back));
            QCOMPARE(fore_colour(f.form.key(i)), palette_colour(f.form.key_colours(i).fore));
        }
    }

    // With the real type and pictures, no two controls on show overlap and none leaves the
    // window. (The two faces share their place; they are never shown together.)
    void controls_do_not_overlap_data()
    {
        // Each height is 23 pixels less than that of the screen size naming the row. The row with
        // sign option 2 adds the minus key, the eleventh on the pad, which needs a place of its
        // own.
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("sign_option");
        QTest::newRow("1024x768") << QSize(1024, 745) << 0;
        QTest::newRow("1024x768, minus key") << QSize(1024, 745) << 2;
        QTest::newRow("800x600") << QSize(800, 577) << 0;
    }

    void controls_do_not_overlap()
    {
        QFETCH(QSize, size);
        QFETCH(int, sign_option);
        SeededRandom random(2);
        FormFixture f(random, 2, 5, sign_option);
        // A maximised or full-screen window would not keep the size given next, so that state is
        // taken off first. The size may arrive later, hence the repeated comparison.
        f.form.setWindowState(Qt::WindowNoState);
        f.form.resize(size);
        QTRY_COMPARE(f.form.size(), size);
        // The left face is gathered although it is hidden, because its place must be free for when
        // it shows. The right face is hidden too and stays out, as the two would count as
        // overlapping.
        QList<QWidget*> shown;
        // What takes no room (the screen reader's announcer) stands nowhere.
        for (QWidget* child : f.form.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if ((child->isVisible() && !child->size().isEmpty())
                || child->objectName() == QStringLiteral("face_left"))
                shown.append(child);
        // Guards against checks that pass because little was found: the twelve flags and ten digit
        // keys alone make 22.
        QVERIFY(shown.size() >= 25);
        const QRect area = f.form.rect();
        // Each pair is compared once, b starting after a. The rectangles can be compared directly
        // because the list holds direct children of the window, whose geometry() is in the
        // window's own coordinates.
        for (int a = 0; a < shown.size(); ++a) {
            QVERIFY2(area.contains(shown[a]->geometry()), qPrintable(shown[a]->objectName()));
            for (int b = a + 1; b < shown.size(); ++b)
                QVERIFY2(!shown[a]->geometry().intersects(shown[b]->geometry()),
                         qPrintable(shown[a]->objectName() + QStringLiteral(" overlaps ")
                                    + shown[b]->objectName()));
        }
        // Texts fit their boxes.
        const QLabel* progress = f.form.progress_indicator();
        // A size hint within the actual size means that the text is not cut off with the fonts in
        // use.
        QVERIFY(progress->sizeHint().width() <= progress->width());
        QVERIFY(progress->sizeHint().height() <= progress->height());
        QVERIFY(f.form.answer()->sizeHint().height() <= f.form.answer()->height());
        for (int i = 0; i < f.form.key_count(); ++i)
            QVERIFY(f.form.key(i)->sizeHint().width() <= f.form.key(i)->width());
    }

    // The minus key is on the pad exactly when answers may be negative.
    void minus_key_follows_the_sign_option_data()
    {
        QTest::addColumn<int>("sign_option");
        QTest::addColumn<int>("keys");
        QTest::newRow("Positive Numbers") << 0 << 10;
        QTest::newRow("Negative Numbers") << 1 << 11;
        QTest::newRow("Positive / Negative") << 2 << 11;
    }
    void minus_key_follows_the_sign_option()
    {
        QFETCH(int, sign_option);
        QFETCH(int, keys);
        SeededRandom random(3);
        FormFixture f(random, 2, 5, sign_option);
        QCOMPARE(f.form.key_count(), keys);
        auto* minus = f.form.findChild<QLabel*>(QStringLiteral("numbers(10)"));
        // The label is looked up by its object name, which gives null when there is no such key,
        // so the rows with 10 keys can check that it is missing.
        QCOMPARE(minus != nullptr, keys == 11);
        if (minus) {
            QCOMPARE(minus->text(), QStringLiteral("-"));
            QVERIFY(minus->isVisible());
            QCOMPARE(minus->font(), f.form.key(0)->font());
            QCOMPARE(minus->size(), f.form.key(0)->size());
            QCOMPARE(back_colour(minus), palette_colour(f.form.key_colours(10).back));
        }
    }

    // A negative answer can be given with the pad alone, and the minus counts against the
    // five characters.
    void pad_enters_negative_answers()
    {
        SeededRandom random(14);
        FormFixture f(random, 4, 5, 1); // Subtraction, negative numbers
        int answered = 0;
        bool negative_seen = false;
        // The count bounds the loop: if an answer were not accepted, the window would stay on its
        // question, and the test must then fail at run_finished() and not go on for ever.
        while (!f.form.run_finished() && answered < 5) {
            const QString text = QString::number(f.form.correct_answer());
            negative_seen = negative_seen || text.startsWith(u'-');
            // Turns each character into its key: "-10" presses minus_key_index, then key 0 for the
            // 1, then key 9 for the 0.
            for (const QChar c : text)
                f.click_key(c == u'-' ? minus_key_index : (c == u'0' ? 9 : c.digitValue() - 1));
            QCOMPARE(f.form.answer()->text(), text);
            f.click(1); // "&Check"
            ++answered;
        }
        QVERIFY(f.form.run_finished());
        // Without a negative answer among the five questions the test would prove nothing about
        // the minus key; a change of seed or of the draws would show here.
        QVERIFY(negative_seen);
        QCOMPARE(f.form.record().answered_correctly.mid(0, 5), QVector<Flag>(5, flag_true));
    }

    void pad_limit_counts_the_minus()
    {
        SeededRandom random(15);
        FormFixture f(random, 2, 5, 2);
        // Keys 0 to 3 are the digits 1 to 4, so together with the minus these are exactly five
        // characters, still without a beep. The sixth press, key 4 for the digit 5, is the one
        // refused.
        for (int key : {minus_key_index, 0, 1, 2, 3})
            f.click_key(key);
        QCOMPARE(f.form.answer()->text(), QStringLiteral("-1234"));
        QCOMPARE(f.beeps, 0);
        f.click_key(4);
        QCOMPARE(f.form.answer()->text(), QStringLiteral("-1234"));
        QCOMPARE(f.beeps, 1);
    }

    // Buttons without a picture show their caption in the middle; the others their picture
    // above it.
    void button_captions()
    {
        SeededRandom random(16);
        FormFixture f(random);
        for (int i = 0; i < activity_button_count; ++i) {
            auto* button = static_cast<QToolButton*>(f.form.button(i));
            // Exit, Help and Focus carry pictures; Check, Reset and Undo do not.
            const bool pictured = i == 0 || i == 2 || i == 5;
            QCOMPARE(!button->icon().isNull(), pictured);
            QCOMPARE(button->toolButtonStyle(),
                     pictured ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonTextOnly);
        }
    }

    // What a screen reader meets: the progress, the question as it is said, the answer box
    // that carries the question, the keys and buttons by name, the clock; the flight, the
    // faces and the clock's pictures are passed over. A question is answered as a reader
    // does, by pressing the keys and "Check".
    void read_by_a_screen_reader()
    {
        SeededRandom random(17);
        // Sign option 2 puts the minus key on the pad, so that it is among the buttons whose names
        // are checked below.
        FormFixture f(random, 2, 5, 2);
        QCOMPARE(test::accessible_name(f.form.progress_indicator()),
                 QStringLiteral("0 of 5 answered"));
        QCOMPARE(test::accessible_role(f.form.answer()), QAccessible::EditableText);
        // Reads the operands each time it is called, so the same lambda gives the sentence for the
        // second question once the first has been answered.
        const auto spoken = [&f] {
            return QStringLiteral("%1 plus %2 equals")
                .arg(f.form.number1()->text(), f.form.number2()->text());
        };
        QCOMPARE(test::accessible_name(f.form.answer()), QStringLiteral("Answer"));
        // The question is the description of the answer box, not its name, so a reader at the box
        // hears what to answer without leaving it.
        QCOMPARE(test::accessible_description(f.form.answer()),
                 QStringLiteral("Question 1 of 5: ") + spoken());
        QCOMPARE(f.form.announcer()->last_said(), QStringLiteral("Question 1 of 5: ") + spoken());
        const QStringList unnamed = test::unnamed_controls(&f.form);
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral("; "))));

        const QList<test::Readable> tree = test::readable_tree(&f.form);
        // The row in the order it is said, and no other picture than its signs.
        const QStringList texts = test::names_of_role(tree, QAccessible::StaticText);
        QVERIFY(texts.contains(f.form.number1()->text()));
        // The operator and the equals sign are pictures with a spoken name. The list is compared
        // whole, so a flag or face that became readable would fail here.
        QCOMPARE(test::names_of_role(tree, QAccessible::Graphic),
                 (QStringList{QStringLiteral("plus"), QStringLiteral("equals")}));
        QVERIFY(texts.contains(QStringLiteral("Seconds left: 999")));
        QStringList buttons;
        // The names in pad order: i = 0 gives "Key 1", i = 8 gives "Key 9", and i = 9 gives (9 +
        // 1) % 10, "Key 0".
        for (int i = 0; i <= 9; ++i)
            buttons << QStringLiteral("Key %1").arg((i + 1) % 10);
        buttons << QStringLiteral("Minus key") << QStringLiteral("Exit") << QStringLiteral("Check")
                << QStringLiteral("Help") << QStringLiteral("Reset") << QStringLiteral("Undo")
                << QStringLiteral("Focus");
        QStringList read_buttons = test::names_of_role(tree, QAccessible::Button);
        // Both lists are sorted because it is the set of names that is checked here, not the order
        // in which they are read.
        read_buttons.sort();
        buttons.sort();
        QCOMPARE(read_buttons, buttons);
        for (QWidget* decoration : std::initializer_list<QWidget*>{
                 f.form.findChild<QWidget*>(QStringLiteral("sky")), f.form.flight_icon(),
                 f.form.flag(f.form.flight().flag_set_first())}) {
            // Visibility is checked first: a hidden control might be passed over for that reason
            // alone, and the next check would then say nothing about decorations.
            QVERIFY(decoration->isVisible());
            QVERIFY2(!test::is_read(decoration), qPrintable(decoration->objectName()));
        }

        // Kept in a variable because correct_answer() belongs to the next question as soon as
        // "Check" has been pressed.
        const QString answer = QString::number(f.form.correct_answer());
        for (const QChar c : answer) {
            const int key = c == u'-' ? minus_key_index : (c == u'0' ? 9 : c.digitValue() - 1);
            QCOMPARE(test::accessible_name(f.form.key(key)),
                     c == u'-' ? QStringLiteral("Minus key") : QStringLiteral("Key %1").arg(c));
            QVERIFY(test::press(f.form.key(key)));
        }
        QCOMPARE(f.form.answer()->text(), answer);
        QVERIFY(test::press(f.form.button(1)));
        // A press through the accessible interface may take effect a little later than a mouse
        // click, so the test waits for the question to be counted before it reads the new texts.
        QTRY_COMPARE(f.form.record().question_number, Integer(1));
        QCOMPARE(test::accessible_name(f.form.progress_indicator()),
                 QStringLiteral("1 of 5 answered"));
        QCOMPARE(test::accessible_description(f.form.answer()),
                 QStringLiteral("Question 2 of 5: ") + spoken());
        QCOMPARE(f.form.announcer()->last_said(),
                 QStringLiteral("Right. Question 2 of 5: ") + spoken());
    }

    // A screen reader is told of each wrong answer with the question again, while the keyboard
    // stays in the answer box; two wrong answers in a row are said differently.
    void each_answer_heard_where_the_keyboard_stays()
    {
        SeededRandom random(18);
        FormFixture f(random, 2, 5, 2);
        QVERIFY(f.form.answer()->hasFocus());
        const QString question = QStringLiteral("Question 1 of 5: %1 plus %2 equals")
                                     .arg(f.form.number1()->text(), f.form.number2()->text());
        const QString wrong = QString::number(f.form.correct_answer() + 1);
        // The third wrong answer goes back to the first wording, so the two sentences alternate,
        // and each differs from the one just heard.
        const QStringList expected{QStringLiteral("Not right, try again. ") + question,
                                   QStringLiteral("Still not right, try again. ") + question,
                                   QStringLiteral("Not right, try again. ") + question};
        for (const QString& heard : expected) {
            // setText replaces the box's content, so the same wrong number is judged three times
            // and only the announcement can change.
            f.form.answer()->setText(wrong);
            QTest::keyClick(f.form.answer(), Qt::Key_Return);
            QCOMPARE(f.form.announcer()->last_said(), heard);
        }
        QVERIFY(f.form.answer()->hasFocus());
        // Wrong answers do not move the run on: the count of answered questions is still 0 and the
        // question is the same.
        QCOMPARE(f.form.record().question_number, Integer(0));
    }

    // The flag set follows the coin: odd 0..11, even 12..23.
    void flag_set_follows_the_coin_data()
    {
        QTest::addColumn<int>("coin");
        QTest::addColumn<int>("first");
        QTest::newRow("odd") << 1 << 0;
        QTest::newRow("even") << 2 << 12;
    }

    void flag_set_follows_the_coin()
    {
        QFETCH(int, coin);
        QFETCH(int, first);
        test::ScriptedRandom random;
        // The test scripts the coin itself and then repeats the key draws of script_start, because
        // that function fixes the coin at odd.
        random.then_coin(coin);
        for (int key = 0; key < pad_key_count; ++key)
            random.then_draw(0, 16).then_draw(2, 8);
        script_question(random, 3, 4);
        FormFixture f(random);
        QCOMPARE(f.form.flight().flag_set_first(), first);
        // Nothing may be left over: the start of a run takes one coin, two draws for each pad key
        // and two for the question. If the window drew in another way, the scripted operands would
        // go to the wrong place.
        QCOMPARE(random.remaining(), 0);
    }

    // Judging --------------------------------------------------------------------------------

    void typed_answers_data()
    {
        QTest::addColumn<int>("activity");
        QTest::addColumn<int>("second");
        QTest::addColumn<int>("first");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("right");
        // The rows cover how a typed text is read as a number: leading zeros and a plus sign do
        // not matter, while a leading minus does.
        QTest::newRow("7 for 4 + 3") << 2 << 3 << 4 << "7" << true;
        QTest::newRow("007 for 4 + 3") << 2 << 3 << 4 << "007" << true;
        QTest::newRow("+7 for 4 + 3") << 2 << 3 << 4 << "+7" << true;
        QTest::newRow("-7 for 4 + 3") << 2 << 3 << 4 << "-7" << false;
        QTest::newRow("8 for 4 + 3") << 2 << 3 << 4 << "8" << false;
        QTest::newRow("99999 for 4 + 3") << 2 << 3 << 4 << "99999" << false;
        // A minus after the digits is ignored: "5-" counts as 5 and not as -5, so it is right for
        // 3 + 2.
        QTest::newRow("5- for 3 + 2") << 2 << 2 << 3 << "5-" << true;
        // A minus with no digits counts as 0: right for 3 - 3 and, in the last row, wrong for 4 -
        // 3, which is 1.
        QTest::newRow("- for 3 - 3") << 4 << 3 << 3 << "-" << true;
        QTest::newRow("0 for 3 - 3") << 4 << 3 << 3 << "0" << true;
        QTest::newRow("- for 4 - 3") << 4 << 3 << 4 << "-" << false;
    }

    void typed_answers()
    {
        QFETCH(int, activity);
        QFETCH(int, second);
        QFETCH(int, first);
        QFETCH(QString, typed);
        QFETCH(bool, right);
        test::ScriptedRandom random;
        script_start(random);
        script_question(random, second, first);
        // A right answer makes the window draw the next question at once, which takes two more
        // numbers. A wrong one keeps the question and draws nothing, so scripting them there would
        // leave two over.
        if (right)
            script_question(random, 1, 2);
        FormFixture f(random, activity);

        f.type(typed);
        QCOMPARE(f.form.answer()->text(), typed);
        f.enter();
        // None of these texts is refused. Even "-" is judged, unlike the empty box in
        // empty_answer_is_refused.
        QCOMPARE(f.beeps, 0);
        QCOMPARE(random.remaining(), 0);
        if (right) {
            QCOMPARE(f.form.record().question_number, Integer(1));
            QCOMPARE(f.form.record().answered_correctly.at(0), flag_true);
            QVERIFY(f.form.answer()->text().isEmpty());
            QCOMPARE(f.form.first_try(), flag_true);
            QCOMPARE(f.form.progress_indicator()->text(), QStringLiteral("Question\n1 of 5"));
            // The flight starts on a right answer and not on a wrong one, as the other branch
            // checks.
            QVERIFY(f.form.flight_timer()->isActive());
        } else {
            QCOMPARE(f.form.record().question_number, Integer(0));
            QCOMPARE(f.form.record().answered_correctly.at(0), flag_false);
            QCOMPARE(f.form.answer()->text(), typed); // the wrong answer stays to be mended
            QCOMPARE(f.form.first_try(), flag_false);
            QCOMPARE(f.form.progress_indicator()->text(), QStringLiteral("Question\n0 of 5"));
            QVERIFY(!f.form.flight_timer()->isActive());
        }
    }

    // Enter (and "&Check") on an empty box beeps and changes nothing.
    void empty_answer_is_refused_data()
    {
        QTest::addColumn<bool>("by_check");
        QTest::newRow("enter") << false;
        QTest::newRow("check") << true;
    }

    void empty_answer_is_refused()
    {
        QFETCH(bool, by_check);
        SeededRandom random(3);
        FormFixture f(random);
        // Kept to show that the refusal leaves the same question standing.
        const QString question = f.form.record().question_texts.at(0);
        if (by_check)
            f.click(1);
        else
            f.enter();
        QCOMPARE(f.beeps, 1);
        QCOMPARE(f.form.record().question_number, Integer(0));
        // A refused empty answer is not a wrong answer: the question can still be answered right
        // at the first try.
        QCOMPARE(f.form.first_try(), flag_true);
        QCOMPARE(f.form.record().question_texts.at(0), question);
        QVERIFY(f.form.answer()->hasFocus());
    }

    void check_button_judges()
    {
        SeededRandom random(4);
        FormFixture f(random);
        f.type(QString::number(f.form.correct_answer()));
        f.click(1);
        QCOMPARE(f.form.record().question_number, Integer(1));
        // The mouse click went to the button, yet typing must be able to go on without a click
        // into the box.
        QVERIFY(f.form.answer()->hasFocus());
    }

    // First-try marks: right at once is true; right after a wrong answer stays false.
    void first_try_bookkeeping()
    {
        SeededRandom random(5);
        FormFixture f(random);
        f.answer_right();
        QCOMPARE(f.form.record().answered_correctly.at(0), flag_true);

        // The second question gets two different wrong answers before the right one. Its mark must
        // stay false, while the count still rises to 2 because it was answered in the end.
        f.answer(QString::number(f.form.correct_answer() + 1));
        QCOMPARE(f.form.first_try(), flag_false);
        f.answer(QString::number(f.form.correct_answer() + 2));
        f.answer_right();
        QCOMPARE(f.form.record().answered_correctly.at(1), flag_false);
        QCOMPARE(f.form.record().question_number, Integer(2));
        QCOMPARE(f.form.first_try(), flag_true); // a new question starts afresh
    }

    // Keys ----------------------------------------------------------------------------------

    void keys_data()
    {
        // "text" is the character the key event carries, "typed" what the box holds afterwards,
        // and "beep" whether the key is refused.
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("beep");
        QTest::newRow("digit") << int(Qt::Key_5) << "5"
                               << "5" << false;
        QTest::newRow("zero") << int(Qt::Key_0) << "0"
                              << "0" << false;
        QTest::newRow("plus") << int(Qt::Key_Plus) << "+"
                              << "+" << false;
        QTest::newRow("minus") << int(Qt::Key_Minus) << "-"
                               << "-" << false;
        QTest::newRow("letter") << int(Qt::Key_A) << "a"
                                << "" << true;
        QTest::newRow("blank") << int(Qt::Key_Space) << " "
                               << "" << true;
        QTest::newRow("point") << int(Qt::Key_Period) << "."
                               << "" << true;
        QTest::newRow("star") << int(Qt::Key_Asterisk) << "*"
                              << "" << true;
        // Escape arrives with a character of its own and is refused like a letter, with a beep.
        QTest::newRow("escape") << int(Qt::Key_Escape) << "\x1b"
                                << "" << true;
    }

    void keys()
    {
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(QString, typed);
        QFETCH(bool, beep);
        SeededRandom random(6);
        FormFixture f(random);
        // The event is built by hand so that key and text are exactly those of the row, and
        // sendEvent delivers it at once, so the checks can follow directly.
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(f.form.answer(), &press);
        QCOMPARE(f.form.answer()->text(), typed);
        QCOMPARE(f.beeps, beep ? 1 : 0);
        // Matters for the Escape row: a QDialog closes on that key unless something takes it
        // first.
        QVERIFY(f.form.isVisible());
    }

    void backspace_and_length_limit()
    {
        SeededRandom random(8);
        FormFixture f(random);
        f.type(QStringLiteral("12345"));
        QCOMPARE(f.beeps, 0);
        f.type(QStringLiteral("6"));
        QCOMPARE(f.form.answer()->text(), QStringLiteral("12345"));
        QCOMPARE(f.beeps, 1);
        // Backspace brings no character, so it is neither refused nor stopped by the limit of
        // five, and the count of beeps stays at 1.
        QTest::keyClick(f.form.answer(), Qt::Key_Backspace);
        QCOMPARE(f.form.answer()->text(), QStringLiteral("1234"));
        QCOMPARE(f.beeps, 1);
    }

    // Number pad -----------------------------------------------------------------------------

    void pad_appends_and_flashes()
    {
        SeededRandom random(9);
        FormFixture f(random);
        // Taken before the click, so that both the swapped colours and the return to the old ones
        // are compared with the colours drawn at the start.
        const PadKeyColours colours = f.form.key_colours(2);
        f.click_key(2);
        QCOMPARE(f.form.answer()->text(), QStringLiteral("3"));
        QCOMPARE(f.form.pressed_key(), 2);
        // The flash: the key's colours are swapped until the pad's timer ends it.
        QCOMPARE(back_colour(f.form.key(2)), palette_colour(colours.fore));
        QCOMPARE(fore_colour(f.form.key(2)), palette_colour(colours.back));
        QVERIFY(f.form.numbers_timer()->isActive());
        // The timer runs in the event loop, so the test has to wait for it; the swapped colours
        // were checked before this wait, while the flash was still on.
        QTRY_VERIFY(!f.form.numbers_timer()->isActive());
        QCOMPARE(back_colour(f.form.key(2)), palette_colour(colours.back));
        QCOMPARE(fore_colour(f.form.key(2)), palette_colour(colours.fore));
        QVERIFY(f.form.answer()->hasFocus()); // the pad leaves the focus where it was
    }

    // A second key pressed during a flash ends the first key's flash at once.
    void pad_second_key_during_flash()
    {
        SeededRandom random(10);
        FormFixture f(random);
        const PadKeyColours first = f.form.key_colours(0);
        f.click_key(0);
        // The second click follows without running the timer out, so key 0 gets its colours back
        // from the press of key 9 and not from the timer. The digits 1 and 0 make "10".
        f.click_key(9);
        QCOMPARE(f.form.answer()->text(), QStringLiteral("10"));
        QCOMPARE(back_colour(f.form.key(0)), palette_colour(first.back));
        QCOMPARE(fore_colour(f.form.key(0)), palette_colour(first.fore));
        QTRY_VERIFY(!f.form.numbers_timer()->isActive());
        QCOMPARE(back_colour(f.form.key(9)), palette_colour(f.form.key_colours(9).back));
    }

    // The pad stops at five characters with a beep; the flash still shows.
    void pad_limit()
    {
        SeededRandom random(11);
        FormFixture f(random);
        // Keys 0, 1, 2, 3 and 9 write "12340", five characters, so the next key is the first one
        // over the limit.
        for (int key : {0, 1, 2, 3, 9})
            f.click_key(key);
        QCOMPARE(f.form.answer()->text(), QStringLiteral("12340"));
        QCOMPARE(f.beeps, 0);
        f.click_key(4);
        QCOMPARE(f.form.answer()->text(), QStringLiteral("12340"));
        QCOMPARE(f.beeps, 1);
        // The refused key is still remembered as the one pressed.
        QCOMPARE(f.form.pressed_key(), 4);
    }

    // Buttons --------------------------------------------------------------------------------

    void reset_and_undo()
    {
        SeededRandom random(12);
        FormFixture f(random);
        f.type(QStringLiteral("123"));
        // Undo takes off the last character, "123" to "12", and Reset further down empties the
        // whole box.
        f.click(4);
        QCOMPARE(f.form.answer()->text(), QStringLiteral("12"));
        QVERIFY(f.form.answer()->hasFocus());
        f.click(3);
        QVERIFY(f.form.answer()->text().isEmpty());
        f.click(4); // Undo on an empty box changes nothing
        QVERIFY(f.form.answer()->text().isEmpty());
        QCOMPARE(f.beeps, 0);
    }

    // Help before any wrong answer marks the question; after a wrong answer it does not.
    void hints_data()
    {
        QTest::addColumn<bool>("wrong_first");
        QTest::addColumn<Flag>("marked");
        QTest::newRow("before a wrong answer") << false << flag_true;
        QTest::newRow("after a wrong answer") << true << flag_false;
    }

    void hints()
    {
        QFETCH(bool, wrong_first);
        QFETCH(Flag, marked);
        SeededRandom random(13);
        FormFixture f(random);
        if (wrong_first)
            f.answer(QString::number(f.form.correct_answer() + 1));
        QString shown;
        // The reply must be prepared before the click: the hint window is modal, so click() does
        // not return until it is closed, and the lambda has to run while it is open.
        test::ModalAnswer::next(
            [&shown](QWidget* hint) {
                shown = hint->windowTitle();
                hint->close();
            },
            &f.form);
        f.click(2);
        QCOMPARE(shown, QStringLiteral("Skyquill  -  Help"));
        // The mark stands for help taken before a first attempt. Once a wrong answer has been
        // given, first_try is already false and the hint leaves no mark.
        QCOMPARE(f.form.record().hint_given.at(0), marked);
        // focusWidget() is the control that has the focus within the window, whether or not the
        // window is active again yet after the dialog.
        QCOMPARE(f.form.focusWidget(), f.form.answer());
        QCOMPARE(f.form.record().question_number, Integer(0));
    }

    // A focus number replaces the question (not counted, light green behind it); no focus
    // keeps it (yellow behind it). The clock is stopped meanwhile and runs again after.
    void focus()
    {
        SeededRandom random(14);
        FormFixture f(random);
        // Starts as true so that the check below fails if the dialog never opens, since the lambda
        // alone can make it false.
        bool clock_ran_during = true;
        test::ModalAnswer::next(
            [&](QWidget* dialog) {
                clock_ran_during = f.form.clock_timer()->isActive();
                dialog->findChild<QRadioButton*>(QStringLiteral("focus_option(3)"))->click();
                dialog->close();
            },
            &f.form);
        f.click(5);
        QVERIFY(!clock_ran_during);
        QVERIFY(f.form.clock_timer()->isActive());
        QCOMPARE(f.form.record().focus_number, Integer(3));
        // The focus number becomes the second operand; the first is still drawn, so the stored
        // text is checked just for " + 3 = ".
        QCOMPARE(f.form.number2()->text(), QStringLiteral("3"));
        QCOMPARE(f.form.record().question_number, Integer(0));
        QCOMPARE(back_colour(f.form.number2()), palette_colour(10));
        QVERIFY(f.form.record().question_texts.at(0).contains(QStringLiteral(" + 3 = ")));

        // Taken after the first dialog, so that the second one can be seen to keep the question
        // even though it ends with no focus.
        const QString question = f.form.record().question_texts.at(0);
        test::ModalAnswer::next(
            [](QWidget* dialog) {
                // Option 16 is the choice of no focus, so the record must hold no_focus afterwards
                // and not the number 16.
                dialog->findChild<QRadioButton*>(QStringLiteral("focus_option(16)"))->click();
                dialog->close();
            },
            &f.form);
        f.click(5);
        QCOMPARE(f.form.record().focus_number, no_focus);
        QCOMPARE(f.form.record().question_texts.at(0), question);
        QCOMPARE(back_colour(f.form.number2()), palette_colour(14));
        QCOMPARE(f.form.focusWidget(), f.form.answer());
    }

    // A focus chosen after a wrong answer gives a new question that counts at the first try.
    void focus_question_starts_afresh()
    {
        SeededRandom random(15);
        FormFixture f(random);
        // Sets first_try to false, so that flag_true after the dialog can come just from the new
        // question.
        f.answer(QString::number(f.form.correct_answer() + 1));
        test::ModalAnswer::next(
            [](QWidget* dialog) {
                dialog->findChild<QRadioButton*>(QStringLiteral("focus_option(2)"))->click();
                dialog->close();
            },
            &f.form);
        f.click(5);
        QCOMPARE(f.form.first_try(), flag_true);
        f.answer_right();
        QCOMPARE(f.form.record().answered_correctly.at(0), flag_true);
    }

    void exit_question_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("no") << false;
        QTest::newRow("yes") << true;
    }

    void exit_question()
    {
        QFETCH(bool, yes);
        SeededRandom random(16);
        FormFixture f(random);
        // One question is answered and a second half typed before Exit is pressed: the first must
        // stay in the record for both replies, and the typed 4 must still be there after No.
        f.answer_right();
        f.type(QStringLiteral("4"));
        f.exit_answer = yes;
        f.click(0);
        QCOMPARE(f.exit_questions, 1);
        QCOMPARE(f.form.isVisible(), !yes);
        QCOMPARE(f.form.record().question_number, Integer(1));
        QCOMPARE(f.form.record().answered_correctly.at(0), flag_true);
        // Leaving by Exit is not the end of a run: the dialog result is Rejected, where whole_run
        // ends with Accepted.
        QVERIFY(!f.form.run_finished());
        if (yes) {
            QVERIFY(!f.form.clock_timer()->isActive());
            QVERIFY(!f.form.flight_timer()->isActive());
            QCOMPARE(f.form.result(), int(QDialog::Rejected));
        } else {
            QCOMPARE(f.form.answer()->text(), QStringLiteral("4"));
            QVERIFY(f.form.answer()->hasFocus());
            QVERIFY(f.form.clock_timer()->isActive());
        }
    }

    // The window frame's close command leaves without the question; Escape does nothing.
    void close_box_and_escape()
    {
        SeededRandom random(17);
        FormFixture f(random);
        // The key goes to a button, because in the answer box Escape is already taken as a refused
        // character, as keys shows. Here it would reach the dialog itself.
        QTest::keyClick(f.form.button(3), Qt::Key_Escape);
        QVERIFY(f.form.isVisible());
        f.form.close();
        QCOMPARE(f.exit_questions, 0);
        QVERIFY(!f.form.isVisible());
        QVERIFY(!f.form.clock_timer()->isActive());
    }

    // Wrong answers ---------------------------------------------------------------------------

    // Voices off: a beep when the sound is on, none when it is off; the faces shake and are
    // hidden again afterwards.
    void faces_after_a_wrong_answer_data()
    {
        QTest::addColumn<Flag>("sound_on");
        QTest::addColumn<int>("beeps");
        QTest::newRow("sound on") << flag_true << 1;
        QTest::newRow("sound off") << flag_false << 0;
    }

    void faces_after_a_wrong_answer()
    {
        QFETCH(Flag, sound_on);
        QFETCH(int, beeps);
        SeededRandom random(18);
        FormFixture f(random);
        // Changed with the window already on show: the rows expect it to go by the setting at the
        // time of the wrong answer, not at the start of the run.
        change_settings([&](Settings& s) { s.sound_on = sound_on; });
        QWidget* left = f.form.findChild<QWidget*>(QStringLiteral("face_left"));
        QWidget* right = f.form.findChild<QWidget*>(QStringLiteral("face_right"));
        int left_shown = 0;
        // Each face shows during the shaking: seen through their show events.
        class ShowCounter : public QObject {
        public:
            // Keeps a reference to the test's own counter, which is declared before it and so
            // outlives it.
            explicit ShowCounter(int& count)
                : count_(count)
            {
            }
            bool eventFilter(QObject*, QEvent* event) override
            {
                if (event->type() == QEvent::Show)
                    ++count_;
                // False lets the event go on to the face, so that counting does not keep it from
                // showing.
                return false;
            }
            int& count_;
        } counter(left_shown);
        left->installEventFilter(&counter);
        // The shaking is over when this returns, so the count and the hidden faces can be checked
        // without waiting. That is quick because each reading of the racing clock moves the time
        // on.
        f.answer(QString::number(f.form.correct_answer() + 1));
        left->removeEventFilter(&counter);
        QCOMPARE(left_shown, 3);
        QCOMPARE(f.beeps, beeps);
        QVERIFY(!left->isVisible());
        QVERIFY(!right->isVisible());
        // The face has its place to the right of the answer box, starting above the middle of the
        // box.
        QVERIFY(left->geometry().top() < f.form.answer()->geometry().center().y());
        QVERIFY(left->geometry().left() > f.form.answer()->geometry().right());
    }

    // Flight and the end of the run -----------------------------------------------------------

    // After a correct answer the airplane flies to just past the target and stops; the
    // country label shows what the flight says, over the right flag.
    void flight_in_the_window()
    {
        SeededRandom random(19);
        FormFixture f(random);
        QWidget* plane = f.form.flight_icon();
        const QPoint start = plane->pos();
        f.answer_right();
        QVERIFY(f.form.flight_timer()->isActive());
        // The flight takes many timer ticks, so this wait is given ten seconds in place of the
        // usual five.
        QTRY_VERIFY_WITH_TIMEOUT(!f.form.flight_timer()->isActive(), 10000);
        const Flight& flight = f.form.flight();
        QVERIFY(flight.plane_left() > flight.step());
        // The flight reckons in its own scene units; the picture must stand where the layout puts
        // that point in the window. It flies to the right and downwards, so both x and y have
        // grown.
        QCOMPARE(plane->pos(),
                 f.form.layout().scene_point(flight.plane_left(), flight.plane_top()));
        QVERIFY(plane->x() > start.x());
        QVERIFY(plane->y() > start.y());
        QCOMPARE(f.form.country()->isVisible(), flight.country_shown());
        QCOMPARE(flight.next_flag() > flight.flag_set_first(), true);
    }

    void country_label_over_its_flag()
    {
        SeededRandom random(20);
        FormFixture f(random);
        // Counted from the set on show, so the fifth flag is a visible one whichever way the coin
        // fell.
        const int n = f.form.flight().flag_set_first() + 4;
        f.form.flag_country_name(n);
        QLabel* country = f.form.country();
        QCOMPARE(country->text(), country_name(n));
        const QRect flag = f.form.flag(n)->geometry();
        // A centre is rounded to whole pixels, so widths of which one is odd and one even can
        // differ by one.
        QVERIFY(std::abs(country->geometry().center().x() - flag.center().x()) <= 1);
        // QRect::bottom() is the last row inside the rectangle: a label at top 100 with height 20
        // has bottom 119, and the flag then starts at 120, touching but not overlapping.
        QCOMPARE(country->geometry().bottom() + 1, flag.top());
    }

    // A whole run of 10: the progress reads 0 of 10 up to 10 of 10, the last correct answer
    // ends the run at once, without a further flight, and the window closes. The result is
    // the signed-in student's the window was made for.
    void whole_run()
    {
        SeededRandom random(21);
        FormFixture f(random, 2, 10);
        bool ended = false;
        QString student;
        // Connected before the first answer. The lambda writes to local variables, which were
        // declared after the window but are not touched again once the run has ended.
        connect(&f.form, &ActivityForm::run_ended, this, [&](const RunResult& run) {
            ended = true;
            student = run.student_name;
        });
        for (int answered = 0; answered < 10; ++answered) {
            QCOMPARE(f.form.progress_indicator()->text(),
                     QStringLiteral("Question\n%1 of 10").arg(answered));
            // The fourth question gets one wrong answer first. The run still counts 10 questions,
            // but entry 3 of the marks must be false, as the last loop checks.
            if (answered == 3)
                f.answer(QString::number(f.form.correct_answer() + 1));
            f.answer_right();
        }
        // Checked without waiting: the signal has to come while the last answer is being judged.
        QVERIFY(ended);
        QCOMPARE(student, QStringLiteral("Kim"));
        QCOMPARE(f.form.progress_indicator()->text(), QStringLiteral("Question\n10 of 10"));
        QVERIFY(f.form.run_finished());
        QVERIFY(!f.form.isVisible());
        QCOMPARE(f.form.result(), int(QDialog::Accepted));
        QVERIFY(!f.form.flight_timer()->isActive());
        QVERIFY(!f.form.clock_timer()->isActive());
        QCOMPARE(f.form.record().question_number, Integer(10));
        for (int q = 0; q < 10; ++q)
            QCOMPARE(f.form.record().answered_correctly.at(q), q == 3 ? flag_false : flag_true);
    }
};

// Writes the main() that creates the QApplication and runs the tests. The .moc file is included
// after it because a class with Q_OBJECT is declared in a .cpp file here.
QTEST_MAIN(TestActivityForm)
#include "test_activity_form.moc"
