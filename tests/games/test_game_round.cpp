// The game round without a window: pieces and decoys, the judging of picks with the
// first-try and hint marks, progress, extra numbers and the pause after an answer.

#include "core/run_record.h"
#include "games/game_round.h"
#include "support/scripted_random.h"

#include <QtTest>

using namespace sq;

namespace {

// A run of question_count questions on records of its own.
class RoundFixture {
public:
    explicit RoundFixture(int question_count = 5)
        : round(state, random, question_count)
    {
        state.reset_run_arrays(question_count);
    }

    // Begins a question whose decoys are the given digits.
    void begin(const QString& answer, const QList<int>& decoys)
    {
        for (const int d : decoys)
            random.then_draw(d, 10);
        round.begin_question(answer, static_cast<int>(decoys.size()));
    }

    // The piece that shows c and is not yet used, searching from the first.
    int piece_showing(QChar c) const
    {
        for (int i = 0; i < round.piece_count(); ++i)
            if (round.piece_char(i) == c && !round.is_used(i))
                return i;
        return -1;
    }

    RunRecord state;
    test::ScriptedRandom random;
    GameRound round;
};

QString chars(const GameRound& round)
{
    QString text;
    for (int i = 0; i < round.piece_count(); ++i)
        text += round.piece_char(i);
    return text;
}

} // namespace

class TestGameRound : public QObject {
    Q_OBJECT
private slots:
    // The result's characters come first, in order; the decoys after them are digits.
    void pieces_and_decoys_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QList<int>>("decoys");
        QTest::addColumn<QString>("pieces");
        QTest::newRow("12 with no decoys") << "12" << QList<int>{} << "12";
        QTest::newRow("-12: three answer pieces, the first a minus")
            << "-12" << QList<int>{7, 0} << "-1270";
        QTest::newRow("11, a repeated digit") << "11" << QList<int>{1} << "111";
        QTest::newRow("0") << "0" << QList<int>{9, 9, 9} << "0999";
        QTest::newRow("-1998 with eight decoys fills all 13")
            << "-1998" << QList<int>{0, 1, 2, 3, 4, 5, 6, 7} << "-199801234567";
    }

    void pieces_and_decoys()
    {
        QFETCH(QString, answer);
        QFETCH(QList<int>, decoys);
        QFETCH(QString, pieces);
        RoundFixture f;
        f.begin(answer, decoys);
        QCOMPARE(f.round.answer_length(), int(answer.size()));
        QCOMPARE(f.round.piece_count(), int(answer.size() + decoys.size()));
        QCOMPARE(chars(f.round), pieces);
        QCOMPARE(f.round.placed_count(), 0);
        QCOMPARE(f.round.expected_char(), answer.at(0));
        QCOMPARE(f.random.remaining(), 0);
    }

    // Decoys are digits over many draws, never the minus sign.
    void decoys_are_digits()
    {
        RunRecord state;
        state.reset_run_arrays(50);
        SeededRandom random(11);
        GameRound round(state, random, 50);
        for (int q = 0; q < 50; ++q) {
            round.begin_question(QStringLiteral("-1"), 8);
            QCOMPARE(round.piece_count(), 10);
            for (int i = 2; i < round.piece_count(); ++i)
                QVERIFY(round.piece_char(i).isDigit());
        }
    }

    // Extra numbers outside 0..8 are kept to the range; 13 pieces at most.
    void extra_numbers_kept_to_range_data()
    {
        QTest::addColumn<int>("extra");
        QTest::addColumn<int>("pieces");
        QTest::newRow("-3") << -3 << 2;
        QTest::newRow("8") << 8 << 10;
        QTest::newRow("40") << 40 << 10;
    }

    void extra_numbers_kept_to_range()
    {
        QFETCH(int, extra);
        QFETCH(int, pieces);
        RunRecord state;
        state.reset_run_arrays(5);
        SeededRandom random(3);
        GameRound round(state, random, 5);
        round.begin_question(QStringLiteral("12"), extra);
        QCOMPARE(round.piece_count(), pieces);
    }

    // The judging: a decoy that shows the expected character is right; a used piece is
    // wrong; a complete answer takes no more picks.
    void judging()
    {
        RoundFixture f;
        f.begin(QStringLiteral("12"), {1, 2});            // pieces "1212"
        QCOMPARE(f.round.pick(1, 0), PickResult::wrong);  // "2" while "1" is asked for
        QCOMPARE(f.round.pick(2, 10), PickResult::right); // the decoy "1"
        QVERIFY(f.round.is_used(2));
        QCOMPARE(f.round.pick(2, 20), PickResult::wrong); // used
        QCOMPARE(f.round.expected_char(), QChar(u'2'));
        QCOMPARE(f.round.assembled(), QStringLiteral("1"));
        QCOMPARE(f.round.pick(3, 30), PickResult::complete); // the decoy "2"
        QCOMPARE(f.round.assembled(), QStringLiteral("12"));
        QVERIFY(!f.round.takes_picks());
        QCOMPARE(f.round.pick(0, 40), PickResult::refused); // the pause: no picks
        QCOMPARE(f.round.pick(1, 40), PickResult::refused);
        QCOMPARE(f.round.placed_count(), 2);
        QCOMPARE(f.round.pick(-1, 50), PickResult::refused);
    }

    void out_of_range_picks_are_refused()
    {
        RoundFixture f;
        f.begin(QStringLiteral("7"), {});
        QCOMPARE(f.round.pick(1, 0), PickResult::refused);
        QCOMPARE(f.round.pick(13, 0), PickResult::refused);
        QVERIFY(f.round.first_try());
    }

    // A negative result is built from its minus sign on.
    void minus_first()
    {
        RoundFixture f;
        f.begin(QStringLiteral("-12"), {});
        QCOMPARE(f.round.pick(1, 0), PickResult::wrong);
        QCOMPARE(f.round.pick(0, 1), PickResult::right);
        QCOMPARE(f.round.pick(1, 2), PickResult::right);
        QCOMPARE(f.round.pick(2, 3), PickResult::complete);
    }

    // A typed character no piece shows is wrong like a wrong piece: the question is missed;
    // in the pause after a complete answer it is refused and the answer keeps its mark.
    void missing_character()
    {
        RoundFixture f;
        f.begin(QStringLiteral("12"), {});
        QCOMPARE(f.round.pick_missing_character(), PickResult::wrong);
        QVERIFY(!f.round.first_try());
        QCOMPARE(f.round.placed_count(), 0);
        QCOMPARE(f.round.pick(0, 0), PickResult::right);
        QCOMPARE(f.round.pick(1, 1), PickResult::complete);
        QCOMPARE(f.state.answered_correctly.at(0), flag_false);

        f.begin(QStringLiteral("3"), {});
        QCOMPARE(f.round.pick(0, 0), PickResult::complete);
        QCOMPARE(f.round.pick_missing_character(), PickResult::refused);
        QCOMPARE(f.state.answered_correctly.at(1), flag_true);
    }

    // Question slots: k-th question in slot k-1; a clean question is correct, also after a
    // hint; one wrong pick makes it incorrect for good; a hint after a wrong pick is not
    // marked.
    void first_try_and_hint_marks()
    {
        RoundFixture f(3);
        f.begin(QStringLiteral("5"), {4});
        QCOMPARE(f.state.question_number, Integer(1));
        QCOMPARE(f.round.slot(), 0);
        f.round.take_hint();
        QCOMPARE(f.round.pick(0, 0), PickResult::complete);
        QCOMPARE(f.state.answered_correctly.at(0), flag_true);
        QCOMPARE(f.state.hint_given.at(0), flag_true);

        f.begin(QStringLiteral("5"), {4});
        QCOMPARE(f.round.slot(), 1);
        QCOMPARE(f.round.pick(1, 0), PickResult::wrong);
        QVERIFY(!f.round.first_try());
        f.round.take_hint();
        QCOMPARE(f.round.pick(0, 0), PickResult::complete);
        QCOMPARE(f.state.answered_correctly.at(1), flag_false);
        QCOMPARE(f.state.hint_given.at(1), flag_false);

        QVERIFY(!f.round.is_last_question());
        // A hint taken while the completed answer is on show belongs to no question.
        f.begin(QStringLiteral("5"), {});
        QVERIFY(f.round.is_last_question());
        QVERIFY(f.round.first_try());
        QCOMPARE(f.round.pick(0, 0), PickResult::complete);
        f.round.take_hint();
        QCOMPARE(f.state.answered_correctly.at(2), flag_true);
        QCOMPARE(f.state.hint_given.at(2), flag_false);
    }

    void progress_text_data()
    {
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("text");
        QTest::newRow("1 of 5") << 1 << 5 << "Question\n1 of 5";
        QTest::newRow("5 of 5") << 5 << 5 << "Question\n5 of 5";
        QTest::newRow("3 of 10") << 3 << 10 << "Question\n3 of 10";
    }

    void progress_text()
    {
        QFETCH(int, asked);
        QFETCH(int, count);
        QFETCH(QString, text);
        RoundFixture f(count);
        for (int q = 0; q < asked; ++q)
            f.begin(QStringLiteral("1"), {});
        QCOMPARE(f.round.progress(QStringLiteral("\n")), text);
    }

    // The pause is counted on a steady clock from the last right pick: the rest of one
    // second, never more, never below nothing, and nothing before any pick.
    void pause_after_answer_data()
    {
        QTest::addColumn<qint64>("picked");
        QTest::addColumn<qint64>("now");
        QTest::addColumn<qint64>("left");
        QTest::newRow("at once") << qint64(5000) << qint64(5000) << qint64(1000);
        QTest::newRow("0.3 s later") << qint64(5000) << qint64(5300) << qint64(700);
        QTest::newRow("over") << qint64(5000) << qint64(6000) << qint64(0);
        QTest::newRow("long over") << qint64(5000) << qint64(99000) << qint64(0);
        // A steady clock never runs back, but the pause must not grow should it be handed
        // an earlier time.
        QTest::newRow("earlier") << qint64(5000) << qint64(100) << qint64(1000);
    }

    void pause_after_answer()
    {
        QFETCH(qint64, picked);
        QFETCH(qint64, now);
        QFETCH(qint64, left);
        RoundFixture f;
        QCOMPARE(f.round.pause_left_ms(now), qint64(0));
        f.begin(QStringLiteral("3"), {});
        QCOMPARE(f.round.pick(0, picked), PickResult::complete);
        QCOMPARE(f.round.pause_left_ms(now), left);
    }
};

QTEST_APPLESS_MAIN(TestGameRound)
#include "test_game_round.moc"
