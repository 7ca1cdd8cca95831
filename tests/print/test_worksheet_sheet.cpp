// What a worksheet puts on paper, through the recording printer: heading, name line, the
// numbered questions in two columns, pages broken by the printer with nothing lost, and a
// failing printer that sends nothing. And the questions themselves: drawn by the shared
// generator with the worksheet's choices, without answers, afresh for every sheet.

#include "activity/question_generator.h"
#include "core/activity_catalogue.h"
#include "core/user_level.h"
#include "print/worksheet_questions.h"
#include "print/worksheet_sheet.h"
#include "support/recording_printer.h"

#include <QRegularExpression>
#include <QtTest>

using namespace sq;
using test::RecordingPrinter;

namespace {

// A fixed date keeps the expected headings constant. Day 14 cannot be a month, so a heading that
// swapped day and month would read differently.
const QDate pi_day(2026, 3, 14);

QStringList numbered_questions(int count)
{
    // Question n reads "n + 1 =", so its text carries its own number. A printed "7.   7 + 1 ="
    // therefore shows that item and question still belong together after the layout.
    QStringList questions;
    for (int i = 1; i <= count; ++i)
        questions << QStringLiteral("%1 + 1 =").arg(i);
    return questions;
}

WorksheetContent sheet(int count)
{
    // The values follow the field order of WorksheetContent: title, level, date, questions. Only
    // the number of questions varies between the tests, so heading and name line are the same for
    // each of them.
    return {QStringLiteral("- Addition"), 3, pi_day, numbered_questions(count)};
}

// The lines of the questions: everything after the four lines of heading and name and the
// two empty lines below them.
QStringList question_lines(const QStringList& document)
{
    // The six lines dropped are an empty one, the heading, an empty one, "Name:", and two more
    // empty ones. A document of six lines or fewer gives an empty list.
    return document.mid(6);
}

// A worksheet's record for the generator: the activity and a focus.
RunRecord worksheet_state(int activity, int focus)
{
    RunRecord sheet;
    sheet.current_activity = static_cast<Integer>(activity);
    sheet.focus_number = static_cast<Integer>(focus);
    return sheet;
}

// The worksheet's choices the generator takes: its level, sign choice and number of questions.
WorksheetChoices sheet_choices(int level, int sign, int count)
{
    WorksheetChoices choices;
    choices.level = static_cast<Integer>(level);
    choices.sign_option = static_cast<Integer>(sign);
    choices.question_count = static_cast<Integer>(count);
    return choices;
}

// A question split into its parts. An empty op marks a text that did not have the form of a
// question, and callers must test it before using the numbers.
struct Operands {
    int first = 0;
    QString op;
    int second = 0;
};

// "-3 * -4 =" read back.
Operands read_question(const QString& text)
{
    // The anchors make the whole text match, with single blanks around the operator. A minus that
    // touches a digit belongs to the number, so "5 - -2 =" gives 5, "-" and -2. The expression is
    // static so that it is compiled once for the hundreds of questions read.
    static const QRegularExpression form(QStringLiteral("^(-?\\d+) ([-+*/]) (-?\\d+) =$"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return {0, QString(), 0};
    return {match.captured(1).toInt(), match.captured(2), match.captured(3).toInt()};
}

} // namespace

// Qt runs each private slot as a test and calls a slot once per row when a slot of the same name
// ending in _data exists. The layout tests print to a RecordingPrinter made in the test itself,
// and the generator tests use seeded random numbers, so no test depends on another or on the order
// in which they run.
class TestWorksheetSheet : public QObject {
    Q_OBJECT

private slots:
    void heading_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("level");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("heading");
        QTest::newRow("addition") << "- Addition" << 3 << pi_day
                                  << "SKYQUILL - ADDITION - LEVEL 3 - 03-14-2026";
        // The leading "- " of the title is dropped and the rest put in capitals, while the inner
        // slash stays. The single-digit day is padded, and the month comes first: 1 December gives
        // 12-01.
        QTest::newRow("two operators")
            << "- Multiplication / Division" << 7 << QDate(2026, 12, 1)
            << "SKYQUILL - MULTIPLICATION / DIVISION - LEVEL 7 - 12-01-2026";
        // Only the dash at the front goes; the hyphen inside "Mix-Up" is part of the title and
        // must survive.
        QTest::newRow("mix-up") << "- Mix-Up" << 1 << QDate(2027, 1, 9)
                                << "SKYQUILL - MIX-UP - LEVEL 1 - 01-09-2027";
    }
    void heading()
    {
        QFETCH(QString, title);
        QFETCH(int, level);
        QFETCH(QDate, date);
        QFETCH(QString, heading);
        QCOMPARE(worksheet_heading(title, level, date), heading);
    }

    void question_items_line_up_their_points_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("item");
        // The number is right-aligned in two places, so the point is the third character for 1 as
        // well as for 50. Three blanks follow it.
        QTest::newRow("1") << 1 << " 1.   7 + 5 =";
        QTest::newRow("9") << 9 << " 9.   7 + 5 =";
        QTest::newRow("10") << 10 << "10.   7 + 5 =";
        QTest::newRow("50") << 50 << "50.   7 + 5 =";
    }
    void question_items_line_up_their_points()
    {
        QFETCH(int, number);
        QFETCH(QString, item);
        QCOMPARE(worksheet_question_item(number, QStringLiteral("7 + 5 =")), item);
    }

    // Letter width 11520 twips: margin 460 (column 3 of 144 twips), right column 5760
    // (column 40).
    void two_columns_with_a_line_between_rows()
    {
        RecordingPrinter printer;
        QVERIFY(print_worksheet(printer, sheet(4)));
        // The left item starts in column 3 and is 13 characters long, so it ends before column 16.
        // The gap is 40 - 3 - 13 = 24 blanks, which brings the right item to column 40.
        const QString right_gap(40 - 3 - QStringLiteral(" 1.   1 + 1 =").size(), QLatin1Char(' '));
        // The comparison takes in every line, the empty ones too. Four questions make two rows,
        // each followed by an empty line, so the document has 6 + 2 * 2 = 10 lines.
        QCOMPARE(
            printer.document_lines(),
            QStringList(
                {QString(), QStringLiteral("   SKYQUILL - ADDITION - LEVEL 3 - 03-14-2026"),
                 QString(), QStringLiteral("   Name:"), QString(), QString(),
                 QStringLiteral("    1.   1 + 1 =") + right_gap + QStringLiteral(" 2.   2 + 1 ="),
                 QString(),
                 QStringLiteral("    3.   3 + 1 =") + right_gap + QStringLiteral(" 4.   4 + 1 ="),
                 QString()}));
        QCOMPARE(printer.font_name(), QStringLiteral("Courier"));
        QCOMPARE(printer.font_size(), 12.0);
        QCOMPARE(printer.documents().size(), 1);
    }

    void margin_and_right_column_follow_the_page_width_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("margin");
        QTest::addColumn<double>("right");
        // The margins are 4 percent of the width with the fraction dropped: 11520 gives 460.8 and
        // so 460, 11338 gives 453.52 and so 453, 15120 gives 604.8 and so 604. The right column is
        // half the width.
        QTest::newRow("letter") << 11520 << 460 << 5760.0;
        QTest::newRow("A4") << 11338 << 453 << 5669.0;
        QTest::newRow("landscape") << 15120 << 604 << 7560.0;
    }
    void margin_and_right_column_follow_the_page_width()
    {
        QFETCH(int, width);
        QFETCH(int, margin);
        QFETCH(double, right);
        QCOMPARE(worksheet_margin(width), margin);
        QCOMPARE(worksheet_right_column(width), right);

        // The helper functions alone would not show that the printout uses them, so the test also
        // collects the horizontal positions the printer was really sent to.
        RecordingPrinter printer(width);
        QVERIFY(print_worksheet(printer, sheet(2)));
        QList<double> xs;
        for (const auto& op : printer.operations())
            if (op.kind == test::PrinterOperation::Kind::set_x)
                xs << op.value;
        // Heading, name, first question, second question, after the row.
        QCOMPARE(
            xs,
            QList<double>({double(margin), double(margin), double(margin), right, double(margin)}));
    }

    // 25 questions: 13 rows, question 25 alone on the left of the last.
    void an_odd_count_leaves_the_last_row_half_full()
    {
        // The second argument is the number of lines on a page. The sheet needs 6 + 13 * 2 = 32
        // lines, so 200 keeps it on one page and no page mark gets among the rows.
        RecordingPrinter printer(RecordingPrinter::default_width, 200);
        QVERIFY(print_worksheet(printer, sheet(25)));
        QStringList rows = question_lines(printer.document_lines());
        // With the empty lines between the rows gone, the index of a row is its place on the
        // sheet: row index r holds questions 2r + 1 and 2r + 2.
        rows.removeAll(QString());
        QCOMPARE(rows.size(), 13);
        // The exact comparison also proves that nothing, not even a number 26, stands to the right
        // of the last question.
        QCOMPARE(rows.last(), QStringLiteral("   25.   25 + 1 ="));
        QVERIFY(rows.at(11).startsWith(QStringLiteral("   23.   23 + 1 =")));
        QVERIFY(rows.at(11).endsWith(QStringLiteral("24.   24 + 1 =")));
        // The points of " 9." and "10." stand in the same column.
        QCOMPARE(rows.at(4).indexOf(QLatin1Char('.')), rows.at(5).indexOf(QLatin1Char('.')));
        // Row index 4 holds questions 9 and 10, row index 5 holds 11 and 12. The left column thus
        // compares a one-digit number with a two-digit one, and the right column 10 with 12.
        QCOMPARE(rows.at(4).lastIndexOf(QStringLiteral("10.")),
                 rows.at(5).lastIndexOf(QStringLiteral("12.")));
    }

    // 50 questions take 56 lines, more than a page of Courier 12 holds (53 lines on letter
    // paper): the printer goes on at the top of the next, and every question is there once,
    // in order.
    void fifty_questions_overflow_onto_a_second_page()
    {
        RecordingPrinter printer(RecordingPrinter::default_width, 53);
        QVERIFY(print_worksheet(printer, sheet(50)));
        const QStringList lines = printer.document_lines();
        QCOMPARE(lines.count(QStringLiteral("<page>")), 1);
        const QString text = lines.join(QLatin1Char('\n'));
        // Starting at -1 lets the first item stand anywhere, while an item that is not found has
        // position -1 and fails the comparison below.
        int last = -1;
        for (int n = 1; n <= 50; ++n) {
            const QString item = worksheet_question_item(n, QStringLiteral("%1 + 1 =").arg(n));
            // The count is exact because an item includes its padded number: " 1.   1 + 1 ="
            // starts with a blank and so is not found inside "11.   11 + 1 =".
            QCOMPARE(text.count(item), 1);
            const int at = text.indexOf(item);
            QVERIFY2(at > last, qPrintable(item));
            last = at;
        }
        const int page_break = text.indexOf(QStringLiteral("<page>"));
        QVERIFY(text.indexOf(worksheet_question_item(50, QStringLiteral("50 + 1 ="))) > page_break);
        QCOMPARE(printer.documents().size(), 1);
        // A document in the recording is a list of pages. The overflow must add a page to the same
        // document, not start a second one.
        QCOMPARE(printer.documents().at(0).size(), 2);
    }

    void a_failing_printer_sends_nothing_data()
    {
        // The recording printer fails from the given operation on. 0 fails at the very first,
        // while 20 fails when part of the sheet has already been handed over.
        QTest::addColumn<int>("fail_from");
        QTest::newRow("no printer at all") << 0;
        QTest::newRow("no page width") << 2;
        QTest::newRow("in the middle of the questions") << 20;
    }
    void a_failing_printer_sends_nothing()
    {
        QFETCH(int, fail_from);
        RecordingPrinter printer;
        printer.fail_from(fail_from, PrinterFailure::no_printer);
        QVERIFY(!print_worksheet(printer, sheet(10)));
        // Even the lines accepted before the failure must not come out as a partial sheet.
        QVERIFY(printer.documents().isEmpty());
        // The failure has been told through the return value and is no longer pending, so it
        // cannot block the next printout.
        QVERIFY(!printer.failed());
    }

    void sheet_size_stays_within_bounds_data()
    {
        QTest::addColumn<int>("chosen");
        QTest::addColumn<int>("count");
        QTest::newRow("5") << 5 << 5;
        QTest::newRow("50") << 50 << 50;
        // A choice of -1 stands for no choice and gives the smallest sheet, 5 questions. 500 is
        // cut to 50.
        QTest::newRow("never chosen") << -1 << 5;
        QTest::newRow("too many") << 500 << 50;
    }
    void sheet_size_stays_within_bounds()
    {
        QFETCH(int, chosen);
        QFETCH(int, count);
        QCOMPARE(worksheet_question_count(chosen), count);
        RunRecord record = worksheet_state(activity_addition, no_focus);
        SeededRandom random(7);
        // The generator gets the raw choice, not the corrected count, so this shows that it
        // applies the same bounds itself.
        generate_printer_questions(record, sheet_choices(3, 0, chosen), random);
        QCOMPARE(record.question_texts.size(), count);
    }

    // Every activity, sign and focus: no answers, and the numbers keep to the choices.
    void questions_follow_the_choices_data()
    {
        QTest::addColumn<int>("activity");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("focus");
        QTest::addColumn<int>("sign");
        // Each activity is paired with each of the three sign choices, at level 4 and without a
        // focus. The casts to int are needed because the type of a value must match its column
        // exactly.
        for (int activity = 0; activity < arithmetic_activity_count; ++activity)
            for (int sign = 0; sign < 3; ++sign)
                QTest::addRow("activity %d sign %d", activity, sign)
                    << activity << 4 << int(no_focus) << sign;
        QTest::newRow("subtraction focus 3") << int(activity_subtraction) << 2 << 3 << 0;
        QTest::newRow("division focus 7") << int(activity_division) << 7 << 7 << 0;
        // With focus 0 the second number must be 0, but a division must not have 0 there. A mix-up
        // sheet with this focus passes only if it holds no division at all.
        QTest::newRow("mix-up focus 0") << int(activity_mix_up) << 1 << 0 << 1;
    }
    void questions_follow_the_choices()
    {
        QFETCH(int, activity);
        QFETCH(int, level);
        QFETCH(int, focus);
        QFETCH(int, sign);
        RunRecord record = worksheet_state(activity, focus);
        // The seed comes from the row's own values, so a row draws the same questions in every run
        // and a failing one can be repeated.
        SeededRandom random(activity * 31 + sign * 7 + focus);
        // The result of level_bounds is dereferenced without a test, so the rows must name levels
        // that exist.
        const int max_number = level_bounds(level)->max_number;
        const int max_factor = level_bounds(level)->max_factor;
        // Four sheets are drawn into the same record. The count of 50 after each shows that a
        // sheet replaces the questions of the one before instead of adding to them.
        for (int sheet_number = 0; sheet_number < 4; ++sheet_number) {
            generate_printer_questions(record, sheet_choices(level, sign, 50), random);
            QCOMPARE(record.question_texts.size(), 50);
            for (const QString& text : record.question_texts) {
                const Operands q = read_question(text);
                // This must come before the operator is looked up: a failed QVERIFY2 leaves the
                // test, so the dereference below is not reached with an empty symbol.
                QVERIFY2(!q.op.isEmpty(), qPrintable(text));
                QVERIFY2(activity_uses_operator(activity, *operator_from_symbol(q.op)),
                         qPrintable(text));
                const bool factors = q.op == QLatin1String("*") || q.op == QLatin1String("/");
                const int bound = factors ? max_factor : max_number;
                // The first number of a division is a multiple of the divisor and may exceed the
                // factor bound. With a bound of 9, 56 / 7 would be in order although 56 is larger.
                if (q.op != QLatin1String("/"))
                    QVERIFY2(qAbs(q.first) <= bound, qPrintable(text));
                QVERIFY2(qAbs(q.second) <= bound, qPrintable(text));
                // Sign choice 0 allows no number below zero and choice 1 none above it; zero
                // itself passes both. Choice 2 gets no sign check, since either sign may appear.
                if (sign == 0)
                    QVERIFY2(q.first >= 0 && q.second >= 0, qPrintable(text));
                if (sign == 1)
                    QVERIFY2(q.first <= 0 && q.second <= 0, qPrintable(text));
                // With positive numbers only, the first is at least as large as the second, so the
                // answer is never negative.
                if (sign == 0 && q.op == QLatin1String("-"))
                    QVERIFY2(q.first >= q.second, qPrintable(text));
                // The test for zero stands first because the remainder by zero is undefined.
                // Divisions must come out even.
                if (q.op == QLatin1String("/"))
                    QVERIFY2(q.second != 0 && q.first % q.second == 0, qPrintable(text));
                // The focus is always the second number, the divisor in a division, and is
                // compared without its sign: under sign choice 1 a focus of 3 appears as -3.
                if (focus != no_focus)
                    QVERIFY2(qAbs(q.second) == focus, qPrintable(text));
            }
        }
        // After a sheet the record holds one of the four real operators, for the activities that
        // mix them too.
        QVERIFY(QStringList({QStringLiteral("+"), QStringLiteral("-"), QStringLiteral("*"),
                             QStringLiteral("/")})
                    .contains(record.current_operator));
    }

    // Each sheet starts its generator afresh: the same draws give the same sheet, whatever
    // was drawn before it.
    void every_sheet_starts_afresh()
    {
        RunRecord record = worksheet_state(activity_addition_subtraction, no_focus);
        SeededRandom first_random(99);
        generate_printer_questions(record, sheet_choices(3, 2, 30), first_random);
        const QStringList first = record.question_texts;

        // This record draws a different sheet first. If anything from it were carried over, the
        // sheet drawn next from seed 99 would differ from the first one.
        RunRecord other = worksheet_state(activity_addition_subtraction, no_focus);
        SeededRandom warm_up(5);
        generate_printer_questions(other, sheet_choices(3, 2, 30), warm_up);
        SeededRandom second_random(99);
        generate_printer_questions(other, sheet_choices(3, 2, 30), second_random);
        QCOMPARE(other.question_texts, first);
    }
};

// No window or real printer is used, so the guiless main is enough and the test runs without a
// display.
QTEST_GUILESS_MAIN(TestWorksheetSheet)
#include "test_worksheet_sheet.moc"
