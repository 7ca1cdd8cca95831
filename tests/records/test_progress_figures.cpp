// The progress view's figures from logged runs: the children and activities, the weeks'
// runs and questions (the questions worked out from the score), the facts missed most, the
// multiplication grid, and the worksheet of the facts as it is printed.

#include "print/worksheet_sheet.h"
#include "records/data_log_reader.h"
#include "records/facts_worksheet.h"
#include "records/progress_figures.h"
#include "support/recording_printer.h"
#include "support/scripted_random.h"

#include <QtTest>

using namespace sq;

namespace {

// Days of December 2026, where day(1) is a Tuesday and day(7) a Monday. The expected weeks below
// depend on that.
const auto day = [](int d) { return QDate(2026, 12, d); };

// "7 + 5 = 12" missed; with "*" at the end, after help.
LoggedRun run_on(const QDate& date, const QString& activity, int score,
                 const QStringList& missed = {}, int level = 3,
                 const QString& name = QStringLiteral("Kim"))
{
    // The game flag follows from the "-Game" ending of the activity, so the run of day 8 in the
    // fixture is a game without the test saying so. The misses start empty and are filled below.
    LoggedRun run{date,  name,  activity, activity.endsWith(QStringLiteral("-Game")),
                  score, level, {}};
    // The text is a copy because chop() changes it; the caller's list keeps its "*".
    for (QString text : missed) {
        const bool hint = text.endsWith(QLatin1Char('*'));
        if (hint)
            text.chop(1);
        // "7 + 5 = 12*" is stored as "7 + 5 = 12" with the help mark set, so it counts as the same
        // fact as the unmarked text.
        run.missed.append({text, hint});
    }
    return run;
}

const QString addition = QStringLiteral("Addition");
const QString multiplication = QStringLiteral("Multiplication / Division");

// A fortnight of one child's runs.
QList<LoggedRun> fixture_runs()
{
    // Days 1 to 3 lie in the week of Nov 30, days 8 and 9 in that of Dec 7. Each of "7 + 5" and "8
    // + 6" is missed twice, once with help, and the game is the one run at level 5, the others
    // being at 3. Several expectations below rest on these numbers, so a changed run changes them
    // too.
    return {
        run_on(day(1), addition, 80, {QStringLiteral("7 + 5 = 12*"), QStringLiteral("8 + 6 = 14")}),
        run_on(day(2), multiplication, 90, {QStringLiteral("7 * 8 = 56")}),
        run_on(day(3), addition, 90, {QStringLiteral("8 + 6 = 14*")}),
        run_on(day(8), multiplication + QStringLiteral("-Game"), 85,
               {QStringLiteral("56 / 7 = 8*"), QStringLiteral("9 + 9 = 18")}, 5),
        run_on(day(9), addition, 95, {QStringLiteral("7 + 5 = 12")}),
        run_on(day(9), multiplication, 100),
    };
}

// Flattens each fact to one line, such as "7 + 5 = 12 (2, 1 helped) Addition", so that one
// comparison covers order, counts and activity. All values go into a single arg() call, which
// leaves a "%" inside an inserted text alone.
QStringList texts_of(const QList<PractiseFact>& facts)
{
    QStringList texts;
    for (const PractiseFact& fact : facts)
        texts << QStringLiteral("%1 = %2 (%3, %4 helped) %5")
                     .arg(fact.question, fact.answer, QString::number(fact.misses),
                          QString::number(fact.misses_with_help), fact.activity);
    return texts;
}

} // namespace

class ProgressFiguresTest : public QObject {
    Q_OBJECT

private slots:
    void names_and_activities_of_two_logs()
    {
        const DataLogReading first{{run_on(day(2), addition, 100, {}, 3, QStringLiteral("Kim")),
                                    run_on(day(4), addition, 100, {}, 3, QStringLiteral("ana"))},
                                   0};
        const DataLogReading second{
            {run_on(day(1), multiplication, 100, {}, 2, QStringLiteral("Kim")),
             run_on(day(3), multiplication, 100, {}, 2, QStringLiteral("Bo"))},
            2};
        const DataLogReading merged = merged_readings({first, second});
        // The names are sorted without regard to case and listed once: by character code "ana"
        // would come after "Kim".
        QCOMPARE(child_names(merged),
                 (QStringList{QStringLiteral("ana"), QStringLiteral("Bo"), QStringLiteral("Kim")}));
        QCOMPARE(logged_activities(merged), (QStringList{addition, multiplication}));
        // The skipped lines of the logs are added up, 0 + 2.
        QCOMPARE(merged.skipped_lines, 2);
        const QList<LoggedRun> kims = runs_of(merged, QStringLiteral("Kim"), {});
        QCOMPARE(kims.size(), 2);
        // Kim's run of day 1 comes from the second log and still stands before that of day 2 from
        // the first, so the order is by date and not by log. The empty activity lets both
        // activities through.
        QCOMPARE(kims[0].date, day(1));
        QCOMPARE(kims[1].date, day(2));
        QCOMPARE(runs_of(merged, QStringLiteral("Kim"), addition).size(), 1);
        // Although the sorting ignores case, picking a child's runs does not.
        QCOMPARE(runs_of(merged, QStringLiteral("kim"), {}).size(), 0);
    }

    void question_count_from_score_data()
    {
        QTest::addColumn<int>("score");
        QTest::addColumn<int>("missed");
        QTest::addColumn<int>("count");
        // The score is the percentage right, so the count sought is the smallest n for which (n -
        // missed) / n rounds to it: 9 of 10 is 90.
        QTest::newRow("1 of 10 missed") << 90 << 1 << 10;
        QTest::newRow("the smallest count of the score: 1 of 5, not 2 of 10") << 80 << 1 << 5;
        // 22 of 23 is 95.65 and rounds to 96, while 21 of 22 is 95.45 and gives 95.
        QTest::newRow("96 %: 22 right of 23 before 24 of 25") << 96 << 1 << 23;
        // 1 of 8 is 12.5, which must become 13.
        QTest::newRow("rounded half up: 1 right of 8") << 13 << 7 << 8;
        QTest::newRow("all of 7 missed") << 0 << 7 << 7;
        QTest::newRow("all of 30 missed") << 0 << 30 << 30;
        // Without a miss 100 % fits a run of whatever length, so the score tells nothing.
        QTest::newRow("no miss: the guess") << 100 << 0 << 20;
        QTest::newRow("a score no count gives: the guess") << 37 << 1 << 20;
        // 0 right of 3 would fit the score, but so short a run is not accepted, while 7 misses at
        // score 0 are.
        QTest::newRow("score 0 with fewer misses than a run has: the guess") << 0 << 3 << 20;
        // The guess of 20 would be below the 40 misses, so the result is raised to the number of
        // misses.
        QTest::newRow("a score fitting no count, many misses") << 99 << 40 << 40;
    }

    void question_count_from_score()
    {
        QFETCH(int, score);
        QFETCH(int, missed);
        QFETCH(int, count);
        QStringList texts;
        for (int k = 0; k < missed; ++k)
            texts << QStringLiteral("%1 + 1 = %2").arg(k).arg(k + 1);
        // The 20 is the guess handed in, which the rows named "the guess" expect back.
        QCOMPARE(guessed_question_count(run_on(day(1), addition, score, texts), 20), count);
    }

    void weeks_from_monday_with_empty_weeks()
    {
        QList<LoggedRun> runs = fixture_runs();
        // Day 24 leaves the whole week of Dec 14 without a run. That week must still appear, with
        // zeros, or the weeks would not follow each other evenly.
        runs.append(run_on(day(24), addition, 100));
        // Weeks of Nov 30 (10 + 10 + 10 questions), Dec 7 (85 % of 2 misses is 11 right of
        // 13, 95 % of 1 miss 18 of 19, and the guess for 100 %), Dec 14 (none) and Dec 21.
        const QList<WeekCount> expected{
            {QDate(2026, 11, 30), 3, 10 + 10 + 10},
            {day(7), 3, 13 + 19 + 25},
            {day(14), 0, 0},
            {day(21), 1, 25},
        };
        QCOMPARE(weekly_counts(runs, 25), expected);
        // Without a run there is no first Monday to count from, hence no weeks at all.
        QVERIFY(weekly_counts({}, 25).isEmpty());
    }

    void facts_missed_most_first()
    {
        // The limit of 10 is above the five different facts, so the whole ranking is seen here;
        // the limit of 2 further down cuts it.
        QCOMPARE(texts_of(facts_to_practise(fixture_runs(), 10)),
                 (QStringList{
                     // Two misses each: the one missed last first.
                     QStringLiteral("7 + 5 = 12 (2, 1 helped) Addition"),
                     QStringLiteral("8 + 6 = 14 (2, 1 helped) Addition"),
                     // One miss each: the latest first; the same day by text.
                     QStringLiteral("56 / 7 = 8 (1, 1 helped) Multiplication / Division-Game"),
                     QStringLiteral("9 + 9 = 18 (1, 0 helped) Multiplication / Division-Game"),
                     QStringLiteral("7 * 8 = 56 (1, 0 helped) Multiplication / Division"),
                 }));
        QCOMPARE(facts_to_practise(fixture_runs(), 2).size(), 2);
    }

    void multiplication_grid_cells()
    {
        QList<LoggedRun> runs = fixture_runs();
        // The products and quotients with a factor of -3, 0 or 13 must be dropped without touching
        // a cell, while 12 * 12 fills the last corner. The helped "7 * 8" counts like an unhelped
        // one.
        runs.append(run_on(day(10), multiplication, 50,
                           {QStringLiteral("12 * 12 = 144"), QStringLiteral("-3 * 4 = -12"),
                            QStringLiteral("13 * 2 = 26"), QStringLiteral("26 / 13 = 2"),
                            QStringLiteral("0 / 5 = 0"), QStringLiteral("7 * 8 = 56*")}));
        const FactGrid grid = multiplication_grid(runs);
        QStringList cells;
        for (int a = 1; a <= fact_grid_size; ++a) {
            for (int b = 1; b <= fact_grid_size; ++b) {
                // Factor 1 is at index 0, so the cell of 7 x 8 is misses[6][7].
                if (grid.misses[a - 1][b - 1] != 0)
                    cells
                        << QStringLiteral("%1x%2:%3").arg(a).arg(b).arg(grid.misses[a - 1][b - 1]);
            }
        }
        // "7 * 8" twice and "56 / 7 = 8" at (7, 8); factors outside 1..12 left out.
        QCOMPARE(cells, (QStringList{QStringLiteral("7x8:3"), QStringLiteral("12x12:1")}));
        // The highest count of a single cell, here the three misses at 7 x 8, not the sum of the
        // grid.
        QCOMPARE(grid.most, 3);
    }

    void worksheet_of_the_facts_data()
    {
        QTest::addColumn<QString>("activity");
        QTest::addColumn<QString>("title");
        QTest::newRow("an activity") << addition << QStringLiteral("- Addition");
        QTest::newRow("its game") << multiplication + QStringLiteral("-Game")
                                  << QStringLiteral("- Multiplication / Division");
        QTest::newRow("all activities") << QString() << QStringLiteral("- Mix-Up");
        QTest::newRow("a game on all four")
            << QStringLiteral("Mix All-Game") << QStringLiteral("- Mix-Up");
    }

    void worksheet_of_the_facts()
    {
        QFETCH(QString, activity);
        QFETCH(QString, title);
        const QList<LoggedRun> runs = fixture_runs();
        // Draws of 0: each place from the last down takes the question at the top.
        test::ScriptedRandom random;
        // Five questions need four draws, as the first place is left with what remains. From 7+5,
        // 8+6, 56/7, 9+9, 7*8 the swaps with the top put 7+5 last, then 7*8, 9+9 and 56/7 before
        // it, which leaves 8+6 first.
        for (int draw = 0; draw < 4; ++draw)
            random.then_uniform(0.0);
        // The activity decides the title alone: the facts are those of all activities in each row,
        // and the questions expected are the same.
        const WorksheetContent content = facts_worksheet_content(
            facts_to_practise(runs, 10), activity, highest_level(runs), day(13), 25, random);
        QCOMPARE(content.activity_title, title);
        QCOMPARE(content.level, 5);
        QCOMPARE(content.questions,
                 (QStringList{QStringLiteral("8 + 6 ="), QStringLiteral("56 / 7 ="),
                              QStringLiteral("9 + 9 ="), QStringLiteral("7 * 8 ="),
                              QStringLiteral("7 + 5 =")}));
    }

    void at_most_a_worksheets_questions()
    {
        QList<PractiseFact> facts;
        // Each fact has one miss, so nothing but the place in the list ranks them, and "0 + 1" to
        // "4 + 1" are the first five.
        for (int k = 0; k < 60; ++k)
            facts.append({QStringLiteral("%1 + 1").arg(k), QString::number(k + 1), 1, 0, addition});
        test::ScriptedRandom random;
        // The four calls share these draws. With one draw fewer than questions each, they take 11
        // + 49 + 4 + 4 = 68 of the 100.
        for (int draw = 0; draw < 100; ++draw)
            random.then_uniform(0.5);
        const auto count = [&](int paper) {
            return facts_worksheet_content(facts, addition, 1, day(13), paper, random)
                .questions.size();
        };
        // The wanted number is kept within 5 to 50: 12 stays, 99 becomes 50 although 60 facts are
        // there, and 1 becomes 5.
        QCOMPARE(count(12), 12);
        QCOMPARE(count(99), 50);
        QCOMPARE(count(1), 5);
        // The most missed are the ones kept.
        QStringList kept =
            facts_worksheet_content(facts, addition, 1, day(13), 5, random).questions;
        // Sorted because the questions come shuffled and just the choice of facts is checked.
        kept.sort();
        QCOMPARE(kept,
                 (QStringList{QStringLiteral("0 + 1 ="), QStringLiteral("1 + 1 ="),
                              QStringLiteral("2 + 1 ="), QStringLiteral("3 + 1 ="),
                              QStringLiteral("4 + 1 =")}));
    }

    void printed_as_every_worksheet()
    {
        const WorksheetContent content{QStringLiteral("- Mix-Up"),
                                       5,
                                       day(13),
                                       {QStringLiteral("7 + 5 ="), QStringLiteral("56 / 7 =")}};
        test::RecordingPrinter printer;
        QVERIFY(print_facts_worksheet(nullptr, content, printer));
        const QStringList lines = printer.document_lines();
        QVERIFY2(lines.join(QLatin1Char('\n'))
                     .contains(QStringLiteral("SKYQUILL - MIX-UP - LEVEL 5 - 12-13-2026")),
                 qPrintable(lines.join(QLatin1Char('\n'))));
        // A second printer keeps the two recordings apart, so that equal lines mean both ways of
        // printing give the same page.
        test::RecordingPrinter worksheet_printer;
        QVERIFY(print_worksheet(worksheet_printer, content));
        QCOMPARE(lines, worksheet_printer.document_lines());
    }
};

// The class with Q_OBJECT stands in this .cpp, so its moc output has to be included here, after
// the class.
QTEST_MAIN(ProgressFiguresTest)
#include "test_progress_figures.moc"
