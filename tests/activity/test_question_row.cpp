// The pieces every run shares: the question row and the start of a run.

#include "activity/question_row.h"
#include "activity/start_run.h"
#include "core/activity_catalogue.h"
#include "core/picture_loader.h"
#include "support/accessible_tree.h"

#include <QLabel>
#include <QtTest>

using namespace sq;

// Checks how a run's records are reset and how the row of operands, sign and equals picture is
// named, spoken, drawn and laid out. Qt Test runs each private slot as a test, and a slot with a
// "_data" partner once for every row that partner adds. Each test builds its own record or its own
// window and row, so none depends on another having run first. The declaration below registers
// Question with Qt's meta-type system, through which data columns hold their values.
Q_DECLARE_METATYPE(sq::Question)

class TestQuestionRow : public QObject {
    Q_OBJECT
private slots:
    void start_run_data()
    {
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("hall");
        QTest::addColumn<int>("count");
        QTest::newRow("activity of 10") << 10 << activity_hall << 10;
        QTest::newRow("Riri Dove of 5") << 5 << riri_dove_hall << 5;
        QTest::newRow("Duru Vevodudi of 50") << 50 << duru_vevodudi_hall << 50;
        QTest::newRow("no questions asks one") << 0 << activity_hall << 1;
        QTest::newRow("a damaged count asks one") << -7 << activity_hall << 1;
    }

    // Whatever the run before left, the new run starts with empty records of its own size.
    void start_run()
    {
        QFETCH(int, asked);
        QFETCH(int, hall);
        QFETCH(int, count);
        RunRecord state;
        // The record is dirtied first, because a fresh one could pass without start_run clearing
        // anything. Slot 1 exists in every row's new arrays, so its old text and flag must be
        // wiped even when the count is 1. The hint in slot 2 is then caught by the size check
        // instead, as those arrays end at slot 1.
        state.reset_run_arrays(3);
        state.question_texts[1] = QStringLiteral("1 + 1 = 2");
        state.answered_correctly[1] = flag_true;
        state.hint_given[2] = flag_true;
        state.question_number = 3;
        state.focus_number = 4;
        state.hall_of_fame_type = 2;

        // The qualifier is needed: inside this class a plain start_run would find the test slot of
        // the same name.
        QCOMPARE(sq::start_run(state, asked, hall), count);
        QCOMPARE(state.hall_of_fame_type, Integer(hall));
        QCOMPARE(state.focus_number, no_focus);
        QCOMPARE(state.question_number, Integer(0));
        // One slot more than the count, so that questions can be numbered from 1: asking 10 gives
        // 11 slots, and asking 0 or -7 gives 2. The loop below therefore includes the slot at
        // count itself.
        QCOMPARE(state.question_texts.size(), count + 1);
        QCOMPARE(state.answered_correctly.size(), count + 1);
        QCOMPARE(state.hint_given.size(), count + 1);
        for (int slot = 0; slot <= count; ++slot) {
            QVERIFY(state.question_texts[slot].isEmpty());
            QCOMPARE(state.answered_correctly[slot], flag_false);
            QCOMPARE(state.hint_given[slot], flag_false);
        }
    }

    void controls_carry_their_names()
    {
        QWidget window;
        QuestionRow row(&window);
        QCOMPARE(row.number1()->objectName(), QStringLiteral("number1"));
        QCOMPARE(row.sign()->objectName(), QStringLiteral("sign"));
        QCOMPARE(row.number2()->objectName(), QStringLiteral("number2"));
        QCOMPARE(row.equal()->objectName(), QStringLiteral("equal"));
        for (QLabel* label : {row.number1(), row.sign(), row.number2(), row.equal()}) {
            // The labels are children of the window, not of the row, so the window must outlive
            // the row's use of them; declaring it first ensures that.
            QCOMPARE(label->parentWidget(), &window);
            // isHidden is asked rather than isVisible because the window is never shown: isVisible
            // would stay false even after set_visible(true).
            QVERIFY(label->isHidden());
            // Nothing but words is read out: no names meant for the program.
            QVERIFY(test::accessible_description(label).isEmpty());
        }
        // The picture is read as the word said for it.
        QCOMPARE(test::accessible_name(row.equal()), QStringLiteral("equals"));
        QVERIFY(row.spoken_question().isEmpty());
        row.set_visible(true);
        QVERIFY(!row.number1()->isHidden());
        QVERIFY(!row.equal()->isHidden());
    }

    void shows_operands_and_the_operator_picture_data()
    {
        QTest::addColumn<Question>("question");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("7 + 5") << Question{7, 5, Operator::add, 12} << "7"
                               << "5"
                               << "plus"
                               << "7 plus 5 equals";
        // A negative operand keeps its sign as part of the number, "-3", while the word "minus" is
        // said only for the subtraction operator, as in the next row.
        QTest::newRow("-3 * -4") << Question{-3, -4, Operator::multiply, 12} << "-3"
                                 << "-4"
                                 << "times"
                                 << "-3 times -4 equals";
        QTest::newRow("5 - 8") << Question{5, 8, Operator::subtract, -3} << "5"
                               << "8"
                               << "minus"
                               << "5 minus 8 equals";
        QTest::newRow("12 / 4") << Question{12, 4, Operator::divide, 3} << "12"
                                << "4"
                                << "divided by"
                                << "12 divided by 4 equals";
    }

    void shows_operands_and_the_operator_picture()
    {
        QFETCH(Question, question);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, word);
        QFETCH(QString, spoken);
        QWidget window;
        QuestionRow row(&window);
        const QSize size(30, 30);
        row.render_pictures(size);
        row.show_question(question);
        QCOMPARE(row.number1()->text(), first);
        QCOMPARE(row.number2()->text(), second);
        // The row is read as the question is said, the picture as the word for its sign.
        QCOMPARE(test::accessible_name(row.number1()), first);
        QCOMPARE(test::accessible_name(row.sign()), word);
        QCOMPARE(test::accessible_name(row.number2()), second);
        QCOMPARE(row.spoken_question(), spoken);
        const QPixmap shown = row.sign()->pixmap();
        QVERIFY(!shown.isNull());
        // Copies of one pixmap share a cache key, so equal keys mean the label shows the very
        // picture the row holds for this operator.
        QCOMPARE(shown.cacheKey(), row.operator_picture(question.op).cacheKey());
        // The picture of the activity of that one operator, at the row's size.
        const QImage expected =
            load_icon_picture(activity_picture_file(activity_showing_operator(question.op)), size)
                .toImage();
        // Pixels are compared here, since a picture loaded separately has a cache key of its own
        // even when it looks the same.
        QCOMPARE(shown.toImage(), expected);
        QVERIFY(!row.equal()->pixmap().isNull());
    }

    // A question shown before the pictures are drawn gets its sign once they are, and a
    // new size draws them again while the same size does not.
    void pictures_follow_the_size()
    {
        QWidget window;
        QuestionRow row(&window);
        row.show_question(Question{2, 3, Operator::add, 5});
        QVERIFY(row.sign()->pixmap().isNull());
        row.render_pictures(QSize(20, 20));
        // The key stands for this one drawing: if it is unchanged after the second call, nothing
        // was redrawn, and if it differs after the third, a new picture was set.
        const qint64 first = row.sign()->pixmap().cacheKey();
        QVERIFY(!row.sign()->pixmap().isNull());
        row.render_pictures(QSize(20, 20));
        QCOMPARE(row.sign()->pixmap().cacheKey(), first);
        row.render_pictures(QSize(40, 40));
        QVERIFY(row.sign()->pixmap().cacheKey() != first);
        // The device-independent size divides out the screen's pixel ratio, so 40 by 40 holds on a
        // scaled display too.
        QCOMPARE(row.sign()->pixmap().deviceIndependentSize().toSize(), QSize(40, 40));
    }

    void place_puts_each_control()
    {
        QWidget window;
        QuestionRow row(&window);
        // Each rectangle starts at a different x, so swapping any two controls would fail, even
        // the pairs of equal size. The order is first number, sign, second number, equals.
        const QRect a(0, 0, 60, 40), b(70, 0, 40, 40), c(120, 0, 60, 40), d(190, 0, 40, 40);
        row.place(a, b, c, d);
        QCOMPARE(row.number1()->geometry(), a);
        QCOMPARE(row.sign()->geometry(), b);
        QCOMPARE(row.number2()->geometry(), c);
        QCOMPARE(row.equal()->geometry(), d);
    }
};

// Widgets and pixmaps need a full QApplication, which this main creates before the tests run.
QTEST_MAIN(TestQuestionRow)
#include "test_question_row.moc"
