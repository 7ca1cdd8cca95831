// The help tables without a window: the captions of the four kinds, the click rules with
// their worked examples, the colours of the cells, and the layout for common window sizes.

#include "print/math_table.h"
#include "print/math_table_layout.h"

#include <QtTest>

using namespace sq;

namespace {

// Cell 0 is where the header row meets the header column. The tests below also expect 0 as
// answer_cell while there is no answer, which cannot clash with a real one because answers lie in
// the body.
constexpr int corner = 0;

// Column 0 holds the row headers: row_cell(5) is the cell at the left that shows 5.
int row_cell(int row)
{
    return table_cell(row, 0);
}
// Row 0 holds the column headers: column_cell(3) is the cell at the top that shows 3.
int column_cell(int column)
{
    return table_cell(0, column);
}

// Clicks the cells one after another from no selection; the last click's outcome.
TableClick click_all(TableKind kind, const QList<int>& cells)
{
    // An empty list returns this untouched TableClick, with nothing selected.
    TableClick click;
    // Each click starts from the selection the one before it left. Only the selection is carried
    // on: a beep or the changed cells of an earlier click are lost.
    for (int cell : cells)
        click = click_table_cell(kind, click.selection, cell);
    return click;
}

} // namespace

// Qt Test runs a slot once for each row of the slot with the same name and the ending _data. The
// kind travels through those rows as a plain int and becomes a TableKind in the test through
// table_kind_from.
class TestMathTable : public QObject {
    Q_OBJECT

private slots:
    void texts_of_each_kind_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("instruction");
        // The spaces at both ends belong to the text and are compared too. Three kinds share this
        // instruction because they need a row and a column; division has its own, as one click on
        // a number is enough there.
        const QString pick_two = QStringLiteral(" Click Numbers On Left And Top For Answer ");
        QTest::newRow("addition") << 0 << "Skyquill - Addition Help Table"
                                  << " Addition " << pick_two;
        QTest::newRow("subtraction") << 1 << "Skyquill - Subtraction Help Table"
                                     << " Subtraction " << pick_two;
        QTest::newRow("multiplication") << 2 << "Skyquill - Multiplication Help Table"
                                        << " Multiplication " << pick_two;
        QTest::newRow("division") << 3 << "Skyquill - Division Help Table"
                                  << " Division "
                                  << " Click Number For Answer ";
    }
    void texts_of_each_kind()
    {
        QFETCH(int, kind);
        QFETCH(QString, caption);
        QFETCH(QString, word);
        QFETCH(QString, instruction);
        const TableKind table = table_kind_from(kind);
        QCOMPARE(table_caption(table), caption);
        QCOMPARE(table_title_word(table), word);
        QCOMPARE(table_instruction(table), instruction);
    }

    void an_unknown_kind_is_the_addition_table()
    {
        // 4 is the first number past the last kind and -1 the first below kind 0. The check of 3
        // after them makes sure that the upper limit does not swallow division.
        QCOMPARE(table_kind_from(4), addition_table);
        QCOMPARE(table_kind_from(-1), addition_table);
        QCOMPARE(table_kind_from(3), division_table);
    }

    void cell_captions_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("caption");
        QTest::newRow("corner") << 2 << 0 << 0 << "0";
        // A header shows its own number and not the result of the operation: 0 - 15 would give -15
        // here.
        QTest::newRow("top row") << 1 << 0 << 15 << "15";
        // Multiplying as in the division body would give 9 * 0 = 0; the header still shows 9.
        QTest::newRow("left column") << 3 << 9 << 0 << "9";
        QTest::newRow("5 + 3") << 0 << 5 << 3 << "8";
        QTest::newRow("15 + 15") << 0 << 15 << 15 << "30";
        QTest::newRow("3 - 5") << 1 << 3 << 5 << "-2";
        QTest::newRow("1 - 15") << 1 << 1 << 15 << "-14";
        QTest::newRow("15 - 1") << 1 << 15 << 1 << "14";
        QTest::newRow("4 * 6") << 2 << 4 << 6 << "24";
        QTest::newRow("15 * 15") << 2 << 15 << 15 << "225";
        // The body of the division table holds products, so that a click can read one backwards:
        // 12 in row 4 and column 3 becomes 12 / 4 = 3.
        QTest::newRow("division body: 4 * 3") << 3 << 4 << 3 << "12";
    }
    void cell_captions()
    {
        QFETCH(int, kind);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, caption);
        QCOMPARE(table_cell_caption(table_kind_from(kind), table_cell(row, column)), caption);
    }

    // Below the diagonal and on it the differences are 0 or more, above it negative.
    void subtraction_body_is_negative_above_the_diagonal()
    {
        // Both loops begin at 1 because row 0 and column 0 are headers, which show no difference.
        for (int row = 1; row < table_side; ++row)
            for (int column = 1; column < table_side; ++column) {
                const int value =
                    table_cell_caption(subtraction_table, table_cell(row, column)).toInt();
                QCOMPARE(value, row - column);
                // Two comparisons, not a template: value < 0 has to equal column > row. In row 3
                // and column 5 the value is -2, and both sides are true.
                QCOMPARE(value<0, column> row);
            }
    }

    void picking_row_and_column_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("answer_cell");
        QTest::newRow("5 on the left, then 3 on top")
            << 0 << QList<int>{row_cell(5), column_cell(3)} << " 5 + 3 = 8 " << table_cell(5, 3);
        // The order of the clicks does not matter: the number at the left is the first operand
        // even when it is clicked second.
        QTest::newRow("3 on top, then 5 on the left")
            << 0 << QList<int>{column_cell(3), row_cell(5)} << " 5 + 3 = 8 " << table_cell(5, 3);
        QTest::newRow("subtraction 3 - 5")
            << 1 << QList<int>{row_cell(3), column_cell(5)} << " 3 - 5 = -2 " << table_cell(3, 5);
        QTest::newRow("multiplication 4 * 6")
            << 2 << QList<int>{column_cell(6), row_cell(4)} << " 4 * 6 = 24 " << table_cell(4, 6);
        // The third click replaces the row alone, so column 3 still counts and the answer moves
        // from cell (5, 3) to (9, 3).
        QTest::newRow("a new row keeps the column")
            << 0 << QList<int>{row_cell(5), column_cell(3), row_cell(9)} << " 9 + 3 = 12 "
            << table_cell(9, 3);
        // Outside division a click in the body chooses nothing: the answer stays 2 * 7 and does
        // not become 11 * 11.
        QTest::newRow("a body click shows the same answer")
            << 2 << QList<int>{row_cell(2), column_cell(7), table_cell(11, 11)} << " 2 * 7 = 14 "
            << table_cell(2, 7);
        // While one of the two numbers is missing, the answer text is empty and answer_cell is 0.
        QTest::newRow("only a row so far") << 0 << QList<int>{row_cell(5)} << "" << 0;
        QTest::newRow("a body click with nothing chosen")
            << 1 << QList<int>{table_cell(4, 4)} << "" << 0;
    }
    void picking_row_and_column()
    {
        QFETCH(int, kind);
        QFETCH(QList<int>, clicks);
        QFETCH(QString, answer);
        QFETCH(int, answer_cell);
        const TableClick click = click_all(table_kind_from(kind), clicks);
        // Covers the last click only, since click_all drops the outcome of the earlier ones.
        QVERIFY(!click.beep);
        QCOMPARE(click.answer_text, answer);
        QCOMPARE(click.selection.answer_cell, answer_cell);
    }

    void colours_follow_the_selection()
    {
        const TableClick click = click_all(addition_table, {row_cell(5), column_cell(3)});
        const TableSelection& s = click.selection;
        QCOMPARE(table_cell_look(s, table_cell(5, 3)), CellLook::answer);
        QCOMPARE(table_cell_look(s, row_cell(5)), CellLook::chosen_header);
        QCOMPARE(table_cell_look(s, column_cell(3)), CellLook::chosen_header);
        QCOMPARE(table_cell_look(s, row_cell(4)), CellLook::header);
        QCOMPARE(table_cell_look(s, corner), CellLook::header);
        // The mirrored cell also shows 8, as 3 + 5, but keeps the body look: the answer is marked
        // by its position, not by its value.
        QCOMPARE(table_cell_look(s, table_cell(3, 5)), CellLook::body);
        QCOMPARE(screen_cell_colours(CellLook::body), (CellColours{9, 14}));
        QCOMPARE(screen_cell_colours(CellLook::header), (CellColours{15, 9}));
        QCOMPARE(screen_cell_colours(CellLook::chosen_header), (CellColours{12, 14}));
        // The answer and the chosen headers are different looks with the same pair of colours.
        QCOMPARE(screen_cell_colours(CellLook::answer), (CellColours{12, 14}));
        // The paper colours depend on the cell alone. No selection is passed in, so a chosen
        // header or an answer cannot stand out in print.
        QCOMPARE(paper_cell_colours(corner), (CellColours{7, 0}));
        QCOMPARE(paper_cell_colours(row_cell(3)), (CellColours{7, 0}));
        QCOMPARE(paper_cell_colours(table_cell(3, 3)), (CellColours{15, 0}));
    }

    // A new row moves the answer: the old answer and the old row header are repainted.
    void a_click_names_the_cells_it_changes()
    {
        const TableClick first = click_all(addition_table, {row_cell(5), column_cell(3)});
        const TableClick second = click_table_cell(addition_table, first.selection, row_cell(9));
        // Compared as sets, so the order of the cells is free. The header of column 3 belongs to
        // the set although it is chosen before and after the click.
        QCOMPARE(QSet<int>(second.changed_cells.cbegin(), second.changed_cells.cend()),
                 QSet<int>({row_cell(5), column_cell(3), table_cell(5, 3), row_cell(9),
                            table_cell(9, 3)}));
    }

    void beeps_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("cell");
        for (int kind = 0; kind < table_kind_count; ++kind)
            QTest::addRow("corner of table %d", kind) << kind << corner;
        QTest::newRow("division top row") << 3 << column_cell(7);
        QTest::newRow("division left column") << 3 << row_cell(12);
        // Cells are numbered from 0, so the count itself is the first number past the last cell.
        QTest::newRow("outside the table") << 0 << table_cell_count;
    }
    void beeps()
    {
        QFETCH(int, kind);
        QFETCH(int, cell);
        const TableKind table = table_kind_from(kind);
        // The click has to meet a real selection, or the check that it stays unchanged would prove
        // little. Division gets its selection from a body click, because its headers only beep.
        const TableSelection before = kind == division_table
            ? click_table_cell(table, {}, table_cell(4, 3)).selection
            : click_all(table, {row_cell(2), column_cell(2)}).selection;
        const TableClick click = click_table_cell(table, before, cell);
        QVERIFY(click.beep);
        QCOMPARE(click.selection, before);
        QVERIFY(click.changed_cells.isEmpty());
    }

    void division_shows_the_product_with_its_factors()
    {
        const TableClick click = click_table_cell(division_table, {}, table_cell(4, 3));
        // The row is the divisor and the column the quotient; the selection then marks both
        // headers along with the product.
        QCOMPARE(click.answer_text, QStringLiteral(" 12 / 4 = 3 "));
        QCOMPARE(click.selection, (TableSelection{row_cell(4), column_cell(3), table_cell(4, 3)}));
        const TableClick fifteen = click_table_cell(division_table, {}, table_cell(5, 3));
        QCOMPARE(fifteen.answer_text, QStringLiteral(" 15 / 5 = 3 "));
    }

    // A second click restores the three cells of the first before colouring its own.
    void a_second_division_click_restores_three_cells()
    {
        const TableClick first = click_table_cell(division_table, {}, table_cell(4, 3));
        const TableClick second =
            click_table_cell(division_table, first.selection, table_cell(7, 9));
        QCOMPARE(second.answer_text, QStringLiteral(" 63 / 7 = 9 "));
        // The two clicks share neither row nor column, so all three old cells must lose their
        // marks. A second click in row 4 would rightly keep that row's header chosen.
        for (int old_cell : {table_cell(4, 3), row_cell(4), column_cell(3)}) {
            QVERIFY(second.changed_cells.contains(old_cell));
            QVERIFY(table_cell_look(second.selection, old_cell) != CellLook::answer);
            QVERIFY(table_cell_look(second.selection, old_cell) != CellLook::chosen_header);
        }
        QCOMPARE(table_cell_look(second.selection, table_cell(7, 9)), CellLook::answer);
        QCOMPARE(table_cell_look(second.selection, row_cell(7)), CellLook::chosen_header);
        QCOMPARE(table_cell_look(second.selection, column_cell(9)), CellLook::chosen_header);
    }

    void layout_fits_the_window_data()
    {
        QTest::addColumn<QSize>("outer");
        QTest::addColumn<QSize>("inner");
        QTest::newRow("800x600") << QSize(800, 600) << QSize(800, 581);
        QTest::newRow("1024x768") << QSize(1024, 768) << QSize(1024, 749);
        QTest::newRow("1280x1024") << QSize(1280, 1024) << QSize(1280, 1005);
        QTest::newRow("1366x768") << QSize(1366, 768) << QSize(1366, 749);
        QTest::newRow("1920x1080") << QSize(1920, 1080) << QSize(1920, 1061);
        QTest::newRow("2560x1440") << QSize(2560, 1440) << QSize(2560, 1421);
        // The inner size equals that of the 1024x768 row, but the outer one is 8 pixels wider and
        // 8 taller, so the layout is also tried where the two widths differ.
        QTest::newRow("framed") << QSize(1032, 776) << QSize(1024, 749);
    }
    void layout_fits_the_window()
    {
        QFETCH(QSize, outer);
        QFETCH(QSize, inner);
        TableLayoutInput input;
        input.outer = outer;
        input.inner = inner;
        input.title_label = QSize(240, 37);
        input.instruct_label = QSize(330, 20);
        input.cell_font_height_per_point = 1.53; // Arial (Liberation Sans)
        input.cell_caption_width_per_point = 2.22;
        const TableGeometry g = MathTableLayout::compute(input);
        const QRect area(QPoint(0, 0), inner);

        QVERIFY2(area.contains(g.panel),
                 qPrintable(QStringLiteral("%1,%2 %3x%4")
                                .arg(g.panel.x())
                                .arg(g.panel.y())
                                .arg(g.panel.width())
                                .arg(g.panel.height())));
        // The margin before the first cell is repeated after the last. At 1024 by 768 that is 2 *
        // 20 + 16 * 60 = 1000 wide and 2 * 16 + 16 * 37 = 624 high.
        QCOMPARE(g.panel.width(), 2 * g.cells_origin.x() + 16 * g.cell.width());
        QCOMPARE(g.panel.height(), 2 * g.cells_origin.y() + 16 * g.cell.height());
        QVERIFY(g.cell.width() >= 30 && g.cell.height() >= 20);
        // The numbers fit their cells.
        QVERIFY(g.cell_points >= 8);
        // At 1024 by 768 the 21 points take 21 * 1.53 = 32.1 of the 35 pixels allowed in height,
        // and 21 * 2.22 = 46.6 of the 56 in width.
        QVERIFY(g.cell_points * input.cell_font_height_per_point <= g.cell.height() - 2);
        QVERIFY(g.cell_points * input.cell_caption_width_per_point <= g.cell.width() - 4);
        // The buttons stand below the panel, inside the window, side by side.
        for (const QRect& button : g.buttons) {
            QVERIFY(button.top() > g.panel.bottom());
            QVERIFY(area.contains(button));
        }
        QVERIFY(g.buttons[0].right() < g.buttons[1].left());
        QCOMPARE(g.caption_copy, g.buttons[0].topLeft());
        // Title, instruction and example right of the buttons, title above the instruction.
        const QRect title(g.title_label, input.title_label);
        const QRect instruct(g.instruct_label, input.instruct_label);
        QVERIFY(title.left() > g.buttons[1].right());
        QVERIFY(instruct.left() > g.buttons[1].right());
        // The input holds no size for the answer label, so only its left edge is checked.
        QVERIFY(g.answer_label.x() > g.buttons[1].right());
        QVERIFY(!title.intersects(instruct));
        QVERIFY(area.contains(title) && area.contains(instruct));
        QCOMPARE(g.cell_rect(0).topLeft(), g.cells_origin);
        // Cell 255 is row 15, column 15. The 1 is taken off because QRect's bottomRight is the
        // last pixel inside the rectangle.
        QCOMPARE(g.cell_rect(255).bottomRight(),
                 g.cells_origin + QPoint(16 * g.cell.width() - 1, 16 * g.cell.height() - 1));
    }

    // At 1024 by 768 the window's proportions give the designed sizes.
    void designed_sizes_at_1024_by_768()
    {
        TableLayoutInput input;
        input.outer = QSize(1024, 768);
        input.inner = QSize(1024, 749);
        input.title_label = QSize(240, 37);
        input.instruct_label = QSize(330, 20);
        input.cell_font_height_per_point = 1.53;
        input.cell_caption_width_per_point = 2.22;
        const TableGeometry g = MathTableLayout::compute(input);
        QCOMPARE(g.panel.topLeft(), QPoint(5, 7));
        // The fractions are dropped: 60.8 gives 60 and 37.9 gives 37.
        QCOMPARE(g.cell, QSize(60, 37)); // 1024 * 0.95 / 16, 674 * 0.9 / 16
        QCOMPARE(g.cells_origin, QPoint(20, 16));
        // Here the result is rounded up instead: 20.8 gives 21.
        QCOMPARE(g.cell_points, 21); // 15360 twips * 0.001354167
        QCOMPARE(g.buttons[0], QRect(15, 637, 102, 69));
        QCOMPARE(g.buttons[1].left(), 143);
        QCOMPARE(g.instruct_label.y(), 676);
        QCOMPARE(MathTableLayout::text_scale(QSize(1024, 768)), 1.0);
        QCOMPARE(MathTableLayout::text_scale(QSize(1536, 864)), 1.5);
        // The scale is not simply the width over 1024: that would be 1.875 here, yet the result is
        // the same 1.5 as for a width of 1536.
        QCOMPARE(MathTableLayout::text_scale(QSize(1920, 1080)), 1.5);
        // An unscaled 4K screen shows the texts as 1920 does, twice as large.
        QCOMPARE(MathTableLayout::text_scale(QSize(3840, 2160)), 3.0);
    }
};

// Starts a QCoreApplication without a GUI, so the label sizes and font measures have to come in as
// plain numbers.
QTEST_GUILESS_MAIN(TestMathTable)
#include "test_math_table.moc"
