/*
 * Checks how practice questions are drawn, both with hand-picked random numbers and in long seeded
 * runs. The scripted tests queue the exact draws, compare the resulting text and then require that
 * none is left, which makes the number and order of draws part of the contract. The long runs go
 * through check_run(), which asks with one set of options and judges each question by the set it
 * must behave as and by the draws the generator remembers. The remaining tests cover operator
 * symbols, storing a question in the run record and collecting options from settings and run.
 */
#include "activity/operator_choice.h"
#include "activity/question.h"
#include "activity/question_generator.h"
#include "activity/question_store.h"
#include "core/user_level.h"
#include "support/scripted_random.h"

#include <QtTest>
#include <cstdlib>
#include <stdexcept>

using namespace sq;
using sq::test::ScriptedRandom;

namespace {

using Script = QList<double>;

// The middle of slot value out of n, so that the whole part of x * n is value with room on both
// sides for rounding: draw(5, 11) is 0.5, and 0.5 * 11 = 5.5 gives 5.
double draw(int value, int n)
{
    return (value + 0.5) / n;
}
// A coin is a whole number from 0 to 9999. Two-way choices look at whether it is odd, the mix-up
// at its remainder by 4.
double coin(int value)
{
    return draw(value, 10000);
}
// Odd picks the first operator of a pair or a minus sign, even the second operator or a plus sign.
const double odd = coin(1);
const double even = coin(2);

void load(ScriptedRandom& random, const Script& script)
{
    for (const double x : script)
        random.then_uniform(x);
}

QuestionOptions options(int activity, int max_number, int max_factor, int sign, int focus)
{
    // The fields are filled by position and are all numbers, so a swapped pair would still
    // compile; the order is activity, number bound, factor bound, sign, focus.
    return {static_cast<Integer>(activity), static_cast<Integer>(max_number),
            static_cast<Integer>(max_factor), static_cast<Integer>(sign),
            static_cast<Integer>(focus)};
}

QuestionOptions level_options(int activity, int level, int sign, int focus)
{
    // The result of level_bounds() is used unchecked, so level must be one it knows; the rows use
    // 1 to 7.
    const LevelBounds bounds = *level_bounds(level);
    return options(activity, bounds.max_number, bounds.max_factor, sign, focus);
}

// A seeded source with a budget, so that a generator that never stops fails instead of
// hanging the test.
class BoundedRandom final : public RandomSource {
public:
    explicit BoundedRandom(std::uint32_t seed, long budget)
        : source_(seed)
        , budget_(budget)
    {
    }
    double next_uniform() override
    {
        // Counts down before the test, so a budget of n allows exactly n draws.
        if (--budget_ < 0) {
            QTest::qFail("the generator kept drawing far beyond any plausible need", __FILE__,
                         __LINE__);
            // qFail() records the failure and returns; the exception is what breaks out of the
            // generator's loop.
            throw std::runtime_error("draw budget exhausted");
        }
        return source_.next_uniform();
    }

private:
    SeededRandom source_;
    long budget_;
};

// The operators each activity may ask, written out independently of the program's table.
QString operators_of(int activity)
{
    // Indexed by activity number 0 to 6 with no range check, so check_run() passes the effective
    // activity: for the request 9 it looks up 2.
    static const QString table[] = {
        QStringLiteral("*/"), QStringLiteral("*"),  QStringLiteral("+"),   QStringLiteral("/"),
        QStringLiteral("-"),  QStringLiteral("+-"), QStringLiteral("*+/-")};
    return table[activity];
}

int expected_result(const Question& q)
{
    switch (q.op) {
    case Operator::add:
        return q.first + q.second;
    case Operator::subtract:
        return q.first - q.second;
    case Operator::multiply:
        return q.first * q.second;
    case Operator::divide:
        // check_run() compares results before it checks the range of the divisor, so a zero
        // divisor must not crash here; the range check reports it.
        return q.second == 0 ? 0 : q.first / q.second;
    }
    return 0;
}

constexpr int run_length = 4000;

} // namespace

Q_DECLARE_METATYPE(sq::QuestionOptions)

class TestQuestionGenerator : public QObject {
    Q_OBJECT

    // Draws a long run with the given options and checks every property a caller relies on.
    // `effective` are the options the run must behave as (they differ for unusable input).
    void check_run(const QuestionOptions& requested, const QuestionOptions& effective);

private slots:
    void operator_choice_data();
    void operator_choice();
    void operator_symbols_and_pictures();

    void single_question_data();
    void single_question();
    void repeated_second_draw_chooses_the_operator_again();
    void repeated_first_operand_is_drawn_again();
    void first_operand_differs_by_sign_alone();
    void second_operand_keeps_its_first_sign_data();
    void second_operand_keeps_its_first_sign();
    void division_by_a_zero_draw_still_counts_as_previous_draw();
    void positive_subtraction_with_focus_draws_again();

    void run_properties_data();
    void run_properties();
    void unusable_input_never_hangs_data();
    void unusable_input_never_hangs();

    void store_places_text_and_operator();
    void options_come_from_run_or_worksheet();
};

void TestQuestionGenerator::operator_choice_data()
{
    QTest::addColumn<int>("activity");
    QTest::addColumn<Script>("script");
    QTest::addColumn<QString>("symbol"); // empty: no operator
    // The script length matters too: a pair of operators takes one draw, an activity with a single
    // operator takes none.
    QTest::newRow("mult/div odd") << 0 << Script{odd} << "*";
    QTest::newRow("mult/div even") << 0 << Script{even} << "/";
    QTest::newRow("multiplication") << 1 << Script{} << "*";
    QTest::newRow("addition") << 2 << Script{} << "+";
    QTest::newRow("division") << 3 << Script{} << "/";
    QTest::newRow("subtraction") << 4 << Script{} << "-";
    QTest::newRow("add/sub odd") << 5 << Script{coin(9999)} << "+";
    QTest::newRow("add/sub even") << 5 << Script{coin(0)} << "-";
    // The remainder by 4 picks the operator: 4 gives 0, 9 gives 1, 9998 gives 2 and 7 gives 3.
    QTest::newRow("mix-up 0 mod 4") << 6 << Script{coin(4)} << "*";
    QTest::newRow("mix-up 1 mod 4") << 6 << Script{coin(9)} << "+";
    QTest::newRow("mix-up 2 mod 4") << 6 << Script{coin(9998)} << "/";
    QTest::newRow("mix-up 3 mod 4") << 6 << Script{coin(7)} << "-";
    // 7, 8 and -1 have no operator to ask with, so nothing is returned and no draw is used up.
    QTest::newRow("Riri Dove") << 7 << Script{} << "";
    QTest::newRow("Duru Vevodudi") << 8 << Script{} << "";
    QTest::newRow("negative") << -1 << Script{} << "";
}

void TestQuestionGenerator::operator_choice()
{
    QFETCH(int, activity);
    QFETCH(Script, script);
    QFETCH(QString, symbol);
    ScriptedRandom random;
    load(random, script);
    const auto op = choose_operator(activity, random);
    QCOMPARE(op ? operator_symbol(*op) : QString(), symbol);
    QCOMPARE(random.remaining(), 0);
}

void TestQuestionGenerator::operator_symbols_and_pictures()
{
    for (const Operator op :
         {Operator::add, Operator::subtract, Operator::multiply, Operator::divide})
        QCOMPARE(operator_from_symbol(operator_symbol(op)), op);
    QVERIFY(!operator_from_symbol(QStringLiteral("x")).has_value());
    QVERIFY(!operator_from_symbol(QStringLiteral("")).has_value());

    // The sign shows the picture of the activity of that one operator.
    QCOMPARE(activity_showing_operator(Operator::add), activity_addition);
    QCOMPARE(activity_showing_operator(Operator::subtract), activity_subtraction);
    QCOMPARE(activity_showing_operator(Operator::multiply), activity_multiplication);
    QCOMPARE(activity_showing_operator(Operator::divide), activity_division);
}

void TestQuestionGenerator::single_question_data()
{
    QTest::addColumn<QuestionOptions>("options");
    QTest::addColumn<Script>("script");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("worksheet");
    QTest::addColumn<int>("previous_second");
    QTest::addColumn<int>("previous_first");

    // The second operand is drawn first: 5, then 7, make 7 + 5. The range includes 0 and the
    // bound, so a bound of 10 means 11 slots.
    QTest::newRow("addition") << options(2, 10, 5, 0, 16) << Script{draw(5, 11), draw(7, 11)}
                              << "7 + 5 = 12"
                              << "7 + 5 =" << 5 << 7;
    // Factors use the factor bound, 7 here and so 8 slots. Minus signs come without a coin. The
    // remembered second draw is the bare 4, the remembered first operand the signed -3.
    QTest::newRow("negative numbers")
        << options(1, 10, 7, 1, 16) << Script{draw(4, 8), draw(3, 8)} << "-3 * -4 = 12"
        << "-3 * -4 =" << 4 << -3;
    // Positive / negative: the first operand's coin, then the second operand's own coin.
    QTest::newRow("both coins odd")
        << options(1, 10, 7, 2, 16) << Script{draw(4, 8), draw(3, 8), odd, odd} << "-3 * -4 = 12"
        << "-3 * -4 =" << 4 << -3;
    QTest::newRow("first coin odd")
        << options(1, 10, 7, 2, 16) << Script{draw(4, 8), draw(3, 8), odd, even} << "-3 * 4 = -12"
        << "-3 * 4 =" << 4 << -3;
    QTest::newRow("second coin odd")
        << options(1, 10, 7, 2, 16) << Script{draw(4, 8), draw(3, 8), even, odd} << "3 * -4 = -12"
        << "3 * -4 =" << 4 << 3;
    // Only positive numbers swap a subtraction.
    QTest::newRow("subtraction pos/neg unswapped")
        << options(4, 10, 5, 2, 16) << Script{draw(8, 11), draw(5, 11), even, even} << "5 - 8 = -3"
        << "5 - 8 =" << 8 << 5;
    QTest::newRow("subtraction negative unswapped")
        << options(4, 10, 5, 1, 16) << Script{draw(5, 11), draw(8, 11)} << "-8 - -5 = -3"
        << "-8 - -5 =" << 5 << -8;
    // 5 - 8 would be negative, so the operands change places. The remembered values stay in
    // drawing order: 8 as the second draw, 5 as the first operand.
    QTest::newRow("subtraction positive swapped")
        << options(4, 10, 5, 0, 16) << Script{draw(8, 11), draw(5, 11)} << "8 - 5 = 3"
        << "8 - 5 =" << 8 << 5;
    // The divisor comes from 0 to 5, the quotient from 1 to 5: slot 2 of 5 stands for 3. The
    // dividend is their product, 4 * 3 = 12, which keeps the division whole and is remembered as
    // the first operand.
    QTest::newRow("division") << options(3, 10, 5, 0, 16) << Script{draw(4, 6), draw(2, 5)}
                              << "12 / 4 = 3"
                              << "12 / 4 =" << 4 << 12;
    QTest::newRow("mix-up division")
        << options(6, 10, 5, 0, 16) << Script{coin(2), draw(4, 6), draw(2, 5)} << "12 / 4 = 3"
        << "12 / 4 =" << 4 << 12;
    // A focus number is the second operand and leaves the previous second draw alone.
    QTest::newRow("focus multiplication")
        << options(1, 25, 7, 0, 7) << Script{draw(3, 8)} << "3 * 7 = 21"
        << "3 * 7 =" << 0 << 3;
    // With the divisor fixed at 3, one draw is enough: slot 4 is quotient 5, and 3 * 5 = 15.
    QTest::newRow("focus division") << options(3, 10, 5, 0, 3) << Script{draw(4, 5)} << "15 / 3 = 5"
                                    << "15 / 3 =" << 0 << 15;
    // The sign option reaches the focus number too, turning 4 into -4.
    QTest::newRow("focus negative")
        << options(2, 10, 5, 1, 4) << Script{draw(6, 11)} << "-6 + -4 = -10"
        << "-6 + -4 =" << 0 << -6;
}

void TestQuestionGenerator::single_question()
{
    QFETCH(QuestionOptions, options);
    QFETCH(Script, script);
    QFETCH(QString, text);
    QFETCH(QString, worksheet);
    QFETCH(int, previous_second);
    QFETCH(int, previous_first);
    ScriptedRandom random;
    load(random, script);
    QuestionGenerator generator(random);
    const Question question = generator.generate(options);
    QCOMPARE(question_text(question), text);
    QCOMPARE(worksheet_text(question), worksheet);
    QCOMPARE(int(generator.previous_second_draw()), previous_second);
    QCOMPARE(int(generator.previous_first_operand()), previous_first);
    QCOMPARE(random.remaining(), 0);
}

void TestQuestionGenerator::repeated_second_draw_chooses_the_operator_again()
{
    ScriptedRandom random;
    QuestionGenerator generator(random);
    const QuestionOptions add_sub = options(5, 10, 5, 0, 16);
    // One attempt goes operator, second operand, first operand, and a repeated second operand ends
    // it before the first is drawn.
    random.then_odd_coin().then_draw(5, 11).then_draw(7, 11);
    QCOMPARE(question_text(generator.generate(add_sub)), QStringLiteral("7 + 5 = 12"));
    // 5 again: the draw is abandoned and a fresh coin turns the question into a subtraction.
    random.then_odd_coin().then_draw(5, 11).then_even_coin().then_draw(3, 11).then_draw(9, 11);
    QCOMPARE(question_text(generator.generate(add_sub)), QStringLiteral("9 - 3 = 6"));
    QCOMPARE(random.remaining(), 0);
}

void TestQuestionGenerator::repeated_first_operand_is_drawn_again()
{
    ScriptedRandom random;
    QuestionGenerator generator(random);
    const QuestionOptions addition = options(2, 10, 5, 0, 16);
    random.then_draw(5, 11).then_draw(7, 11);
    generator.generate(addition);
    // 2 is new and is kept; 7 repeats the previous first operand, so that one alone is drawn again
    // and becomes 4.
    random.then_draw(2, 11).then_draw(7, 11).then_draw(4, 11);
    QCOMPARE(question_text(generator.generate(addition)), QStringLiteral("4 + 2 = 6"));
    QCOMPARE(random.remaining(), 0);
}

void TestQuestionGenerator::first_operand_differs_by_sign_alone()
{
    ScriptedRandom random;
    QuestionGenerator generator(random);
    const QuestionOptions multiplication = options(1, 10, 7, 2, 16);
    random.then_draw(4, 8).then_draw(3, 8).then_odd_coin().then_even_coin();
    QCOMPARE(question_text(generator.generate(multiplication)), QStringLiteral("-3 * 4 = -12"));
    // 3 after -3 is a different first operand: no further draw.
    random.then_draw(2, 8).then_draw(3, 8).then_even_coin().then_even_coin();
    QCOMPARE(question_text(generator.generate(multiplication)), QStringLiteral("3 * 2 = 6"));
    QCOMPARE(random.remaining(), 0);
}

void TestQuestionGenerator::second_operand_keeps_its_first_sign_data()
{
    QTest::addColumn<int>("sign");
    QTest::addColumn<Script>("first_question");
    QTest::addColumn<Script>("second_question");
    QTest::addColumn<QString>("text");
    // The first operand repeats -3, so it is drawn again; the second operand is not signed a
    // second time (negative stays negative, and no further coin is tossed for it).
    QTest::newRow("negative") << 1 << Script{draw(4, 8), draw(3, 8)}
                              << Script{draw(2, 8), draw(3, 8), draw(5, 8)} << "-5 * -2 = 10";
    // Numbers 2 and 3 with two odd coins make -2 and -3. As -3 is a repeat, a new number 5 and its
    // one coin follow, six draws in all, and -2 stays.
    QTest::newRow("pos/neg") << 2 << Script{draw(4, 8), draw(3, 8), odd, odd}
                             << Script{draw(2, 8), draw(3, 8), odd, odd, draw(5, 8), even}
                             << "5 * -2 = -10";
}

void TestQuestionGenerator::second_operand_keeps_its_first_sign()
{
    QFETCH(int, sign);
    QFETCH(Script, first_question);
    QFETCH(Script, second_question);
    QFETCH(QString, text);
    ScriptedRandom random;
    QuestionGenerator generator(random);
    const QuestionOptions multiplication = options(1, 10, 7, sign, 16);
    load(random, first_question);
    QCOMPARE(question_text(generator.generate(multiplication)), QStringLiteral("-3 * -4 = 12"));
    load(random, second_question);
    QCOMPARE(question_text(generator.generate(multiplication)), text);
    QCOMPARE(random.remaining(), 0);
}

void TestQuestionGenerator::division_by_a_zero_draw_still_counts_as_previous_draw()
{
    ScriptedRandom random;
    QuestionGenerator generator(random);
    const QuestionOptions division = options(3, 10, 5, 0, 16);
    random.then_draw(3, 6).then_draw(1, 5);
    QCOMPARE(question_text(generator.generate(division)), QStringLiteral("6 / 3 = 2"));
    // 0 is abandoned but remembered, so 3 is no longer a repeat.
    random.then_draw(0, 6).then_draw(3, 6).then_draw(3, 5);
    QCOMPARE(question_text(generator.generate(division)), QStringLiteral("12 / 3 = 4"));
    QCOMPARE(int(generator.previous_second_draw()), 3);
    QCOMPARE(random.remaining(), 0);
}

void TestQuestionGenerator::positive_subtraction_with_focus_draws_again()
{
    ScriptedRandom random;
    QuestionGenerator generator(random);
    // 2 - 3 is abandoned after 2 became the previous first operand, so the next 2 is a repeat.
    random.then_draw(2, 11).then_draw(2, 11).then_draw(6, 11);
    // With a focus the operands are not swapped, since 3 - 2 would no longer have the focus number
    // second; a new first operand is drawn until the result is not negative.
    QCOMPARE(question_text(generator.generate(options(4, 10, 5, 0, 3))),
             QStringLiteral("6 - 3 = 3"));
    QCOMPARE(int(generator.previous_first_operand()), 6);
    // The focus number does not pass through the second draw, so the remembered value keeps its
    // starting 0.
    QCOMPARE(int(generator.previous_second_draw()), 0);
    QCOMPARE(random.remaining(), 0);
}

void TestQuestionGenerator::check_run(const QuestionOptions& requested, const QuestionOptions& o)
{
    // Activity and focus shift the seed, so the rows do not all share one sequence, while a
    // failing row fails again on the same questions. The budget comes to 1000 draws for each of
    // the 4000 questions.
    BoundedRandom random(20260314u + requested.activity * 31u + requested.focus_number, 4'000'000);
    QuestionGenerator generator(random);
    const bool focus = o.focus_number != no_focus;
    const QString allowed = operators_of(o.activity);
    // Only a positive subtraction with a focus abandons a draw after remembering its first
    // operand; only a zero divisor abandons one after remembering its second-operand draw.
    const bool first_never_repeats =
        !(focus && allowed.contains(QLatin1Char('-')) && o.sign_option == 0);
    // With a focus the remembered second draw stays 0 from question to question, which would look
    // like a repeat.
    const bool second_never_repeats = !focus && !allowed.contains(QLatin1Char('/'));

    QString seen;
    int previous_first = 0, previous_second = 0;
    int negative_first = 0, nonzero_first = 0, negative_second = 0, nonzero_second = 0;
    int negative_both = 0, nonzero_both = 0;
    for (int i = 0; i < run_length; ++i) {
        const Question q = generator.generate(requested);
        const QString symbol = operator_symbol(q.op);
        const QString where = QStringLiteral("question %1: %2").arg(i).arg(question_text(q));
        // Returns void, so return fail(...) records the question's number and text and leaves
        // check_run() at the first broken rule.
        const auto fail = [&](const char* what) {
            QTest::qFail(qPrintable(QStringLiteral("%1 (%2)").arg(QLatin1String(what), where)),
                         __FILE__, __LINE__);
        };
        if (!seen.contains(symbol))
            seen += symbol;

        if (!allowed.contains(symbol))
            return fail("operator outside the activity");
        if (q.op == Operator::divide && q.second * q.result != q.first)
            return fail("division not whole");
        if (q.result != expected_result(q))
            return fail("wrong result");
        // The minus sign counts as one of the five characters: -9801 still fits, -10000 does not.
        if (QString::number(q.result).size() > 5)
            return fail("result longer than the answer box");

        const int a = std::abs(q.first), b = std::abs(q.second);
        switch (q.op) {
        case Operator::add:
        case Operator::subtract:
            if (a > o.level_max_number || b > o.level_max_number)
                return fail("operand beyond level_max_number");
            break;
        case Operator::multiply:
            // A focus number may exceed the factor bound as a multiplier, so just the drawn factor
            // is held to it. Sums, differences and divisors get no such exception.
            if (a > o.level_max_factor || (!focus && b > o.level_max_factor))
                return fail("factor beyond level_max_factor");
            break;
        case Operator::divide:
            if (b < 1 || b > o.level_max_factor || std::abs(q.result) < 1
                || std::abs(q.result) > o.level_max_factor)
                return fail("divisor or quotient outside 1..level_max_factor");
            break;
        }
        // Compared by size, because the sign option may have made the focus number negative.
        if (focus && b != o.focus_number)
            return fail("focus number is not the second operand");
        if (o.focus_number == 0 && q.op == Operator::divide)
            return fail("division by a focus of 0");

        if (o.sign_option == 0 && (q.first < 0 || q.second < 0))
            return fail("negative operand with positive numbers");
        if (o.sign_option == 1 && (q.first > 0 || q.second > 0))
            return fail("positive operand with negative numbers");
        // Just positive numbers promise this; with the other sign options 5 - 8 = -3 is a proper
        // question.
        if (o.sign_option == 0 && q.op == Operator::subtract && q.result < 0)
            return fail("negative result of a positive subtraction");

        // The question is made of the remembered draws (swapped only in a positive
        // subtraction without focus), and consecutive draws differ.
        const int first = generator.previous_first_operand();
        const int second = generator.previous_second_draw();
        const bool swap_allowed = q.op == Operator::subtract && o.sign_option == 0 && !focus;
        // The first operand is remembered with its sign and the second draw without, hence b. With
        // a focus there is no second draw and 0 is expected.
        const bool as_drawn = q.first == first && (focus ? second == 0 : b == second);
        // For 8 - 5 the remembered first operand is 5 and the second draw 8. Equal operands need
        // no swap and match as_drawn.
        const bool swapped =
            swap_allowed && q.second == first && q.first == second && q.first > q.second;
        if (!as_drawn && !swapped)
            return fail("question differs from the remembered draws");
        if (i > 0 && first_never_repeats && first == previous_first)
            return fail("first operand repeats the previous one");
        if (i > 0 && second_never_repeats && second == previous_second)
            return fail("second-operand draw repeats the previous one");
        previous_first = first;
        previous_second = second;

        // Zero has no sign; counting it would pull the shares below one half.
        if (q.first != 0) {
            ++nonzero_first;
            negative_first += q.first < 0;
        }
        if (q.second != 0) {
            ++nonzero_second;
            negative_second += q.second < 0;
        }
        if (q.first != 0 && q.second != 0) {
            ++nonzero_both;
            negative_both += q.first < 0 && q.second < 0;
        }
    }

    QString expected_seen = allowed;
    if (o.focus_number == 0)
        expected_seen.remove(QLatin1Char('/'));
    for (const QChar symbol : expected_seen)
        QVERIFY2(seen.contains(symbol), qPrintable(QStringLiteral("never asked %1").arg(symbol)));

    if (o.sign_option == 2) {
        // Each operand negative on about half the questions, and independently.
        const double first_share = double(negative_first) / nonzero_first;
        const double second_share = double(negative_second) / nonzero_second;
        // Two independent coins make both operands negative on about a quarter of the questions;
        // one coin shared by both would give about a half.
        const double both_share = double(negative_both) / nonzero_both;
        // With close to 4000 questions the chance spread of a share is near 0.01, so limits 0.08
        // to each side of one half leave wide room.
        QVERIFY2(first_share > 0.42 && first_share < 0.58,
                 qPrintable(QString::number(first_share)));
        QVERIFY2(second_share > 0.42 && second_share < 0.58,
                 qPrintable(QString::number(second_share)));
        QVERIFY2(both_share > 0.18 && both_share < 0.32, qPrintable(QString::number(both_share)));
    }
}

void TestQuestionGenerator::run_properties_data()
{
    QTest::addColumn<QuestionOptions>("options");
    // activity, level, sign option, focus
    QTest::newRow("L1 addition") << level_options(2, 1, 0, 16);
    QTest::newRow("L1 subtraction") << level_options(4, 1, 0, 16);
    QTest::newRow("L4 subtraction") << level_options(4, 4, 0, 16);
    QTest::newRow("L1 subtraction focus 3") << level_options(4, 1, 0, 3);
    QTest::newRow("L3 subtraction focus 7") << level_options(4, 3, 0, 7);
    QTest::newRow("L1 division") << level_options(3, 1, 0, 16);
    QTest::newRow("L7 division") << level_options(3, 7, 0, 16);
    QTest::newRow("L4 division focus 7") << level_options(3, 4, 0, 7);
    QTest::newRow("L5 multiplication focus 0") << level_options(1, 5, 0, 0);
    QTest::newRow("L3 mult/div focus 0") << level_options(0, 3, 0, 0);
    QTest::newRow("L3 mix-up focus 0") << level_options(6, 3, 0, 0);
    QTest::newRow("L2 add/sub") << level_options(5, 2, 0, 16);
    QTest::newRow("L6 mix-up") << level_options(6, 6, 0, 16);
    QTest::newRow("L7 mix-up negative") << level_options(6, 7, 1, 16);
    QTest::newRow("L7 mix-up pos/neg") << level_options(6, 7, 2, 16);
    QTest::newRow("L2 subtraction negative") << level_options(4, 2, 1, 16);
    // Negative results are allowed here, so no draw is abandoned for its result and the first
    // operand must not repeat.
    QTest::newRow("L2 subtraction pos/neg focus 5") << level_options(4, 2, 2, 5);
    QTest::newRow("L3 division negative focus 2") << level_options(3, 3, 1, 2);
    QTest::newRow("L7 mult/div pos/neg") << level_options(0, 7, 2, 16);
    QTest::newRow("L1 add/sub pos/neg focus 3") << level_options(5, 1, 2, 3);
}

void TestQuestionGenerator::run_properties()
{
    QFETCH(QuestionOptions, options);
    check_run(options, options);
}

void TestQuestionGenerator::unusable_input_never_hangs_data()
{
    QTest::addColumn<QuestionOptions>("requested");
    QTest::addColumn<QuestionOptions>("behaves_as");
    QTest::newRow("division focus 0") << options(3, 10, 5, 0, 0) << options(3, 10, 5, 0, 16);
    // With numbers up to 5 no first operand reaches 15, so each difference would be negative and
    // drawn again.
    QTest::newRow("subtraction focus above bound")
        << options(4, 5, 3, 0, 15) << options(4, 5, 3, 0, 16);
    // 5 - 5 is the one question possible, and the rule against repeating the first operand would
    // block it the second time.
    QTest::newRow("subtraction focus at bound")
        << options(4, 5, 3, 0, 5) << options(4, 5, 3, 0, 16);
    QTest::newRow("focus outside 0..16") << options(2, 10, 5, 0, 40) << options(2, 10, 5, 0, 16);
    // A bound of 0 offers one number and thus nothing but repeats; 1 is the least that offers two.
    // Factors need 2, because 0 cannot divide.
    QTest::newRow("bounds of 0") << options(6, 0, 0, 0, 16) << options(6, 1, 2, 0, 16);
    // Factor bound 1 leaves a single divisor and a single quotient, which would have to repeat; 2
    // is the smallest bound that gives a choice.
    QTest::newRow("divisions with one quotient")
        << options(3, 5, 1, 1, 16) << options(3, 5, 2, 1, 16);
    // The caps keep results within five characters: -4999 - 4999 = -9998 and -99 * 99 = -9801,
    // where 5000 and 100 would reach -10000.
    QTest::newRow("bounds too large")
        << options(6, 30000, 500, 2, 16) << options(6, 4999, 99, 2, 16);
    // An unknown sign option counts as positive numbers, an unknown activity in the next row as
    // addition.
    QTest::newRow("unknown sign option") << options(4, 10, 5, 7, 16) << options(4, 10, 5, 0, 16);
    QTest::newRow("not an activity") << options(9, 10, 5, 0, 16) << options(2, 10, 5, 0, 16);
}

void TestQuestionGenerator::unusable_input_never_hangs()
{
    QFETCH(QuestionOptions, requested);
    QFETCH(QuestionOptions, behaves_as);
    check_run(requested, behaves_as);
}

void TestQuestionGenerator::store_places_text_and_operator()
{
    RunRecord state;
    state.reset_run_arrays(5);
    state.question_number = 2;
    const Question seven_plus_five{7, 5, Operator::add, 12};
    // store_question() takes the slot from question_number, so the text lands in slot 2 and its
    // neighbour stays empty.
    store_question(state, seven_plus_five, question_text(seven_plus_five));
    QCOMPARE(state.question_texts.value(2), QStringLiteral("7 + 5 = 12"));
    QCOMPARE(state.question_texts.value(1), QString());
    QCOMPARE(state.current_operator, QStringLiteral("+"));

    const Question division{12, 4, Operator::divide, 3};
    // The slot is given by the caller and question_number plays no part; the list grows as far as
    // slot 9 needs, to 10 texts.
    store_question_at(state, 9, division, worksheet_text(division));
    QCOMPARE(state.question_texts.size(), 10);
    QCOMPARE(state.question_texts.value(9), QStringLiteral("12 / 4 ="));
    QCOMPARE(state.current_operator, QStringLiteral("/"));

    // A negative slot has no place in the list, so the text is not stored anywhere in it.
    store_question_at(state, -1, seven_plus_five, QStringLiteral("lost"));
    QVERIFY(!state.question_texts.contains(QStringLiteral("lost")));
}

void TestQuestionGenerator::options_come_from_run_or_worksheet()
{
    Settings settings;
    settings.sign_option = 1;
    settings.user_level = 3;
    RunRecord run;
    run.current_activity = 4;
    run.focus_number = 3;
    // Level 3 supplies the bounds 25 and 7 and the settings the sign; activity and focus come from
    // the run.
    QCOMPARE(question_options_for_run(settings, run), options(4, 25, 7, 1, 3));
    // A worksheet brings its own level 6 and sign 2, so the settings are not needed, but it still
    // shares activity and focus with the run.
    QCOMPARE(question_options_for_worksheet(run, 6, 2), options(4, 500, 15, 2, 3));
    settings.user_level = 0; // outside 1..7: the generator's lowest bounds
    // The zeros pass through unchanged here; the generator itself raises them, as the row "bounds
    // of 0" shows.
    QCOMPARE(question_options_for_run(settings, run), options(4, 0, 0, 1, 3));
}

QTEST_GUILESS_MAIN(TestQuestionGenerator)
#include "test_question_generator.moc"
