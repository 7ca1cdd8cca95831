// The help table window: the four kinds as the Help menu opens them, clicks with their colours,
// beeps and worked examples, and printing: "No" changes nothing, "Yes" prints the window's
// picture in paper colours and brings the screen back without a selection, a failing printer
// is reported and the window is restored all the same.

#include "print/math_table_form.h"
#include "printer/qt_printer.h"
#include "print/table_panel.h"
#include "sound/system_beep.h"
#include "support/text_contrast.h"
#include "support/accessible_tree.h"
#include "support/keyboard_use.h"
#include "support/modal_answer.h"
#include "support/recording_printer.h"
#include "widgets/clickable_label.h"

#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace sq;
using namespace sq::test;

namespace {

// Row header cells sit in column 0, so row_cell(5) is the cell showing "5" at the left of the
// table. Passing 0 gives the corner cell, which belongs to neither header.
int row_cell(int row)
{
    return table_cell(row, 0);
}
// Column headers are the cells of row 0, so column_cell(3) is the "3" along the top.
int column_cell(int column)
{
    return table_cell(0, column);
}

// Reads the colour from the widget's palette, not from painted pixels, so a check with it needs no
// repaint. What is really painted is checked on the grabbed picture in the printing tests.
QColor ground(const QWidget* widget)
{
    return widget->palette().color(QPalette::Window);
}
QColor text(const QWidget* widget)
{
    return widget->palette().color(QPalette::WindowText);
}

// Keeps the picture it was asked to print.
class PicturePrinter final : public RecordingPrinter {
public:
    // The window is grabbed before the recording is made, while the form still has on whatever
    // colours it prints in. By the time the click on the print button returns, the form is back in
    // its screen colours and a grab would come too late.
    bool print_window_image(QWidget& window) override
    {
        picture = window.grab().toImage();
        return RecordingPrinter::print_window_image(window);
    }
    QImage picture;
};

// What the question before printing asked, and the answer it gives.
struct PrintQuestion {
    // Read when the question is asked, not when the function is made, so a test may change it any
    // time before it clicks the print button. The default lets the printing tests go ahead without
    // setting it.
    bool answer = true;
    int asked = 0;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;

    // The returned function holds a pointer to this object. The object must therefore stay where
    // it is and outlive the form that was given the function.
    YesNoQuestion function()
    {
        return [this](QWidget*, QMessageBox::Icon shown_icon, const QString& shown_title,
                      const QString& shown_text) {
            ++asked;
            icon = shown_icon;
            title = shown_title;
            text = shown_text;
            return answer;
        };
    }
};

// A table window of a kind, laid out at 1024 by 768, with beeps counted.
struct TableFixture {
    // The beep counter goes in before the form is built, so a beep during construction would be
    // counted too. Both the counter and the question function point into this fixture, so it must
    // not be copied or moved while in use.
    explicit TableFixture(int kind, Printer& printer = program_printer())
    {
        set_beep_function([this] { ++beeps; });
        form.emplace(kind, nullptr, question.function(), printer);
        // Any maximized or full-screen state is cleared first, because the size set next only
        // holds for a window in its normal state.
        form->setWindowState(Qt::WindowNoState);
        form->resize(1024, 749);
        form->show();
        // Lays the table out at once, so tests can read cell geometry and click cells straight
        // after construction without waiting for the event loop.
        form->lay_out_table();
    }
    // The destructor body runs before the members are destroyed, so the program-wide beep function
    // lets go of this fixture while the counter still exists. A beep while the form is torn down
    // no longer reaches it.
    ~TableFixture() { set_beep_function({}); }

    void click(int cell) { QTest::mouseClick(form->cell(cell), Qt::LeftButton); }

    PrintQuestion question;
    int beeps = 0;
    // Declared last so that it is destroyed first, while the question its function points to is
    // still alive. It is optional because it can only be built after the beep function has been
    // set.
    std::optional<MathTableForm> form;
};

// Every cell in its screen colours for no selection.
bool in_screen_colours_without_selection(const MathTableForm& form)
{
    // The expected colours come from the same rules the program uses, applied to an empty
    // selection, so this proves that the widgets follow the rules. The rules themselves are pinned
    // by the tests that compare with literal colours. The first cell that differs ends the search.
    for (int i = 0; i < table_cell_count; ++i) {
        const CellColours expected = screen_cell_colours(table_cell_look({}, i));
        if (ground(form.cell(i)) != palette_colour(expected.back)
            || text(form.cell(i)) != palette_colour(expected.fore))
            return false;
    }
    return true;
}

// Renders the PDF with the external pdftoppm tool, which must be on the path. With -singlefile the
// result is named base plus ".png", without a page number. At 50 dots per inch a page of 8.5 by 11
// inches becomes 425 by 550 pixels. A tool that cannot start or takes over 30 seconds gives false.
bool pdftoppm(const QString& pdf, const QString& base)
{
    QProcess render;
    render.start(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-png"),
                  QStringLiteral("-singlefile"), pdf, base});
    if (!render.waitForFinished(30000)) {
        render.kill();
        render.waitForFinished(1000);
        return false;
    }
    return render.exitCode() == 0;
}

// Counts pixels whose red, green and blue each lie within the tolerance of the wanted colour, ends
// included. For 0xC0C0C0 with tolerance 12, each channel may run from 180 to 204; tolerance 0
// demands the exact colour. The alpha byte is ignored, so colours can be given as plain 0xRRGGBB.
int count_colour(const QImage& image, QRgb colour, int tolerance = 24)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            const QColor want = QColor::fromRgb(colour);
            if (qAbs(c.red() - want.red()) <= tolerance
                && qAbs(c.green() - want.green()) <= tolerance
                && qAbs(c.blue() - want.blue()) <= tolerance)
                ++count;
        }
    return count;
}

} // namespace

// Qt Test runs each private slot as a test, except init, cleanup and the slots ending in _data. A
// _data slot supplies the rows for the test of the same name, which then runs once per row.
class TestMathTableForm : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

private slots:
    void init() { ModalAnswer::reset_missed(); }
    // Runs after every test and every data row. An answer still waiting for a dialog, or a dialog
    // that was missed, fails the test that caused it, so a test that prepares an answer for a
    // message it does not expect must cancel it before it ends.
    void cleanup()
    {
        QCOMPARE(ModalAnswer::cancel_pending(), 0);
        QCOMPARE(ModalAnswer::missed(), 0);
    }

    // The two body cells mirror each other to show which header comes first: in subtraction, row 5
    // and column 3 give 2 while row 3 and column 5 give -2. The division table shows products in
    // its body, so both cells hold 15.
    void each_kind_shows_its_table_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("cell_5_3");
        QTest::addColumn<QString>("cell_3_5");
        QTest::newRow("addition") << 0 << "Skyquill - Addition Help Table"
                                  << "8"
                                  << "8";
        QTest::newRow("subtraction") << 1 << "Skyquill - Subtraction Help Table"
                                     << "2"
                                     << "-2";
        QTest::newRow("multiplication") << 2 << "Skyquill - Multiplication Help Table"
                                        << "15"
                                        << "15";
        QTest::newRow("division") << 3 << "Skyquill - Division Help Table"
                                  << "15"
                                  << "15";
    }
    void each_kind_shows_its_table()
    {
        QFETCH(int, kind);
        QFETCH(QString, caption);
        QFETCH(QString, cell_5_3);
        QFETCH(QString, cell_3_5);
        TableFixture f(kind);
        MathTableForm& form = *f.form;
        QCOMPARE(form.windowTitle(), caption);
        QCOMPARE(form.caption_copy()->text(), caption);
        // The copy of the caption already holds its text on screen but stays hidden.
        QVERIFY(!form.caption_copy()->isVisible());
        QCOMPARE(form.title_label()->text(), table_title_word(table_kind_from(kind)));
        QCOMPARE(form.instruct_label()->text(), table_instruction(table_kind_from(kind)));
        QCOMPARE(form.cell(0)->text(), QStringLiteral("0"));
        QCOMPARE(form.cell(column_cell(15))->text(), QStringLiteral("15"));
        QCOMPARE(form.cell(row_cell(15))->text(), QStringLiteral("15"));
        QCOMPARE(form.cell(table_cell(5, 3))->text(), cell_5_3);
        QCOMPARE(form.cell(table_cell(3, 5))->text(), cell_3_5);
        // The object names matter beyond this check: the keyboard test finds the table's cells by
        // the "letter" prefix.
        QCOMPARE(form.cell(77)->objectName(), QStringLiteral("letter(77)"));
        QVERIFY(in_screen_colours_without_selection(form));
        QVERIFY(form.panel()->isVisible() && form.title_label()->isVisible()
                && form.instruct_label()->isVisible());
        QVERIFY(!form.answer_label()->isVisible());
        // The yellow title on a navy band, which the grey alone would not let it be read on.
        QCOMPARE(ground(form.title_label()), QColor(0x00, 0x00, 0x80));
        QCOMPARE(text(form.title_label()), QColor(0xFF, 0xFF, 0x00));
        // The texts found hard to read are joined into the failure message, so a failing run names
        // them.
        const QStringList hard = test::hard_to_read_texts(&form);
        QVERIFY2(hard.isEmpty(), qPrintable(hard.join(QStringLiteral("; "))));
        QVERIFY(!form.windowIcon().isNull());
        QVERIFY(form.button(table_exit_button)->isVisible()
                && form.button(table_print_button)->isVisible());
        QVERIFY(!form.button(table_exit_button)->icon().isNull());
        QVERIFY(!form.button(table_print_button)->icon().isNull());
    }

    // Cells are whole pixels, side by side, each number inside its cell.
    void cells_form_a_grid()
    {
        TableFixture f(2);
        const MathTableForm& form = *f.form;
        const QSize cell = form.geometry().cell;
        // Starts at 1 because the corner has neither a left nor an upper neighbour to be measured
        // against. Cells are numbered row by row, so the cell above is table_side earlier.
        for (int i = 1; i < table_cell_count; ++i) {
            const QRect here = form.cell(i)->geometry();
            // Each cell is one pixel smaller than the grid step in both directions, which leaves a
            // one-pixel line between neighbours.
            QCOMPARE(here.size(), cell - QSize(1, 1));
            if (cell_column(i) > 0)
                QCOMPARE(here.left(), form.cell(i - 1)->geometry().left() + cell.width());
            if (cell_row(i) > 0)
                QCOMPARE(here.top(), form.cell(i - table_side)->geometry().top() + cell.height());
        }
        // 225 is 15 * 15, the largest product the headers can give, so if it fits, the smaller
        // numbers have room too.
        const QFontMetrics metrics(form.cell(255)->font());
        QVERIFY(metrics.horizontalAdvance(QStringLiteral("225")) < cell.width());
        QVERIFY(metrics.height() < cell.height());
        QVERIFY(form.button(0)->geometry().top() > form.panel()->geometry().bottom());
    }

    // No row is given for division, because its headers choose nothing there. The answers include
    // the blank at each end, which is part of the label's text.
    void picking_numbers_in_either_order_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("row_first");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("answer");
        QTest::newRow("5 + 3, row first") << 0 << true << 5 << 3 << " 5 + 3 = 8 ";
        QTest::newRow("5 + 3, column first") << 0 << false << 5 << 3 << " 5 + 3 = 8 ";
        QTest::newRow("3 - 5") << 1 << true << 3 << 5 << " 3 - 5 = -2 ";
        QTest::newRow("4 * 6, column first") << 2 << false << 4 << 6 << " 4 * 6 = 24 ";
    }
    void picking_numbers_in_either_order()
    {
        QFETCH(int, kind);
        QFETCH(bool, row_first);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, answer);
        TableFixture f(kind);
        MathTableForm& form = *f.form;
        f.click(row_first ? row_cell(row) : column_cell(column));
        // One number alone must not produce an example; the answer appears only once both a row
        // and a column are chosen.
        QVERIFY(!form.answer_label()->isVisible());
        f.click(row_first ? column_cell(column) : row_cell(row));
        QCOMPARE(f.beeps, 0);
        QVERIFY(form.answer_label()->isVisible());
        QCOMPARE(form.answer_label()->text(), answer);
        const QColor red(0xFF, 0x00, 0x00);
        const QColor yellow(0xFF, 0xFF, 0x00);
        for (int cell : {table_cell(row, column), row_cell(row), column_cell(column)}) {
            QCOMPARE(ground(form.cell(cell)), red);
            QCOMPARE(text(form.cell(cell)), yellow);
        }
        // The mirrored cell must stay uncoloured: for 5 + 3 that is row 3, column 5, which also
        // shows 8. Only when row and column are equal are the two the same cell, and then it has
        // to be red.
        QCOMPARE(ground(form.cell(table_cell(column, row))) == red, row == column);

        // Another row: the old row and answer go back to their normal colours.
        const int other = row == 9 ? 8 : 9;
        // The column stays chosen, so after 5 + 3 a click on row 9 moves the red answer cell from
        // row 5 to row 9 in column 3. The other row must differ from the first, hence 8 when the
        // first was already 9.
        f.click(row_cell(other));
        QCOMPARE(ground(form.cell(row_cell(row))), QColor(0xFF, 0xFF, 0xFF));
        QCOMPARE(text(form.cell(row_cell(row))), QColor(0x00, 0x00, 0xFF));
        QCOMPARE(ground(form.cell(table_cell(row, column))), QColor(0x00, 0x00, 0xFF));
        QCOMPARE(ground(form.cell(table_cell(other, column))), red);
    }

    // A screen reader meets each cell by what it stands for, the cells that choose something
    // as buttons that say whether they are chosen, and the others as the numbers they show.
    // The table from the keyboard: one Tab stop, the arrows over the cells by row and column,
    // Space or Enter picks as a click does; the corner "0" is passed over.
    void picking_numbers_by_keyboard()
    {
        TableFixture f(2);
        MathTableForm& form = *f.form;
        QVERIFY(test::take_keyboard(&form));
        const QList<QWidget*> stops = test::tab_stops(form.cell(column_cell(1)));
        // The whole grid must take part in the Tab order as a single stop; otherwise a keyboard
        // user would have to tab through every cell to get past it.
        const qsizetype cells_in_chain =
            std::count_if(stops.begin(), stops.end(), [&](QWidget* stop) {
                return stop->objectName().startsWith(QStringLiteral("letter"));
            });
        QCOMPARE(cells_in_chain, 1);
        // From the buttons on to the table, as a keyboard user comes to it.
        form.button(0)->setFocus(Qt::TabFocusReason);
        // At most three Tab presses, so a broken focus order fails the comparison below instead of
        // looping forever.
        for (int presses = 0;
             presses < 3 && QApplication::focusWidget() != form.cell(column_cell(1)); ++presses)
            test::press_tab(1);
        QCOMPARE(QApplication::focusWidget(), form.cell(column_cell(1)));

        // Two steps right from top number 1 reach 3, and Space picks it. Moving on afterwards
        // changes only the focus, so column 3 remains chosen for the example completed at the end.
        test::press_key(Qt::Key_Right);
        test::press_key(Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), form.cell(column_cell(3)));
        test::press_key(Qt::Key_Space);
        test::press_key(Qt::Key_Left);
        test::press_key(Qt::Key_Left);
        QCOMPARE(QApplication::focusWidget(), form.cell(column_cell(1)));
        // Nothing left of it in the top row: on to the nearest that way, the left numbers.
        test::press_key(Qt::Key_Left);
        QCOMPARE(QApplication::focusWidget(), form.cell(row_cell(1)));
        // Three steps down from left number 1 reach 4. Return then picks it and completes 4 * 3 =
        // 12 with the column chosen earlier.
        for (int down = 0; down < 3; ++down)
            test::press_key(Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), form.cell(row_cell(4)));
        test::press_key(Qt::Key_Return);
        QCOMPARE(form.answer_label()->text(), QStringLiteral(" 4 * 3 = 12 "));
        QCOMPARE(f.beeps, 0);
    }

    // In division the body cell is read as the dividend: row 5 and column 3 hold 15, so it reads
    // 15 divided by 5 equals 3.
    void cells_read_by_a_screen_reader_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("body");
        QTest::newRow("addition") << 0 << 5 << 3 << "5 plus 3 equals 8";
        QTest::newRow("subtraction") << 1 << 3 << 5 << "3 minus 5 equals -2";
        QTest::newRow("multiplication") << 2 << 4 << 6 << "4 times 6 equals 24";
        QTest::newRow("division") << 3 << 5 << 3 << "15 divided by 5 equals 3";
    }
    void cells_read_by_a_screen_reader()
    {
        QFETCH(int, kind);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, body);
        TableFixture f(kind);
        MathTableForm& form = *f.form;
        const int cell = table_cell(row, column);
        QCOMPARE(test::accessible_name(form.cell(cell)), body);
        QCOMPARE(test::accessible_name(form.cell(row_cell(row))),
                 QStringLiteral("Left number %1").arg(row));
        QCOMPARE(test::accessible_name(form.cell(column_cell(column))),
                 QStringLiteral("Top number %1").arg(column));
        QCOMPARE(test::accessible_name(form.cell(0)), QStringLiteral("0"));
        QCOMPARE(test::accessible_role(form.cell(0)), QAccessible::StaticText);
        // Division headers cannot be chosen, so they must not be announced as buttons. The body
        // cell is a button for every kind.
        const QAccessible::Role header_role =
            kind == division_table ? QAccessible::StaticText : QAccessible::Button;
        QCOMPARE(test::accessible_role(form.cell(row_cell(row))), header_role);
        QCOMPARE(test::accessible_role(form.cell(cell)), QAccessible::Button);
        QVERIFY(!test::is_checked(form.cell(cell)));

        // Chosen by pressing, as a reader does: the body cell for division, both numbers
        // otherwise.
        if (kind == division_table) {
            QVERIFY(test::press(form.cell(cell)));
        } else {
            QVERIFY(test::press(form.cell(row_cell(row))));
            QVERIFY(test::press(form.cell(column_cell(column))));
        }
        QVERIFY(form.answer_label()->isVisible());
        // Being coloured is not the same as being checked: in division both headers turn red with
        // the product, yet they must not report themselves as checked because they are not
        // choosable.
        for (int chosen : {cell, row_cell(row), column_cell(column)})
            QCOMPARE(test::is_checked(form.cell(chosen)), is_choosable_cell(form.kind(), chosen));
        // Another cell of the same column must stay unchecked. Row 1 is used unless it is the
        // tested row, and then row 2.
        QVERIFY(!test::is_checked(form.cell(table_cell(row == 1 ? 2 : 1, column))));
        QCOMPARE(f.beeps, 0);
        // The buttons by their names.
        QCOMPARE(test::accessible_name(form.button(table_exit_button)), QStringLiteral("Exit"));
        QCOMPARE(test::accessible_name(form.button(table_print_button)), QStringLiteral("Print"));
    }

    // The corner is tried in each of the four tables, the headers only in division, since in the
    // other tables a header click is a valid choice.
    void corner_and_division_headers_only_beep_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("cell");
        for (int kind = 0; kind < table_kind_count; ++kind)
            QTest::addRow("corner of table %d", kind) << kind << 0;
        QTest::newRow("division, a number on top") << 3 << column_cell(4);
        QTest::newRow("division, a number on the left") << 3 << row_cell(6);
    }
    void corner_and_division_headers_only_beep()
    {
        QFETCH(int, kind);
        QFETCH(int, cell);
        TableFixture f(kind);
        // A refused click gives exactly one beep and leaves colours, answer and selection as they
        // were in a fresh window.
        f.click(cell);
        QCOMPARE(f.beeps, 1);
        QVERIFY(in_screen_colours_without_selection(*f.form));
        QVERIFY(!f.form->answer_label()->isVisible());
        QCOMPARE(f.form->selection(), TableSelection{});
    }

    void division_colours_the_product_and_its_factors()
    {
        TableFixture f(division_table);
        MathTableForm& form = *f.form;
        // The row is the divisor and the column the quotient: the cell at row 4, column 3 holds
        // 12, so the example is 12 / 4 = 3.
        f.click(table_cell(4, 3));
        QCOMPARE(form.answer_label()->text(), QStringLiteral(" 12 / 4 = 3 "));
        const QColor red(0xFF, 0x00, 0x00);
        for (int cell : {table_cell(4, 3), row_cell(4), column_cell(3)})
            QCOMPARE(ground(form.cell(cell)), red);

        // The second click restores those three before colouring its own.
        f.click(table_cell(5, 3));
        QCOMPARE(form.answer_label()->text(), QStringLiteral(" 15 / 5 = 3 "));
        QCOMPARE(ground(form.cell(table_cell(4, 3))), QColor(0x00, 0x00, 0xFF));
        QCOMPARE(ground(form.cell(row_cell(4))), QColor(0xFF, 0xFF, 0xFF));
        for (int cell : {table_cell(5, 3), row_cell(5), column_cell(3)})
            QCOMPARE(ground(form.cell(cell)), red);
        QCOMPARE(f.beeps, 0);
    }

    void no_to_the_print_question_changes_nothing()
    {
        RecordingPrinter printer;
        TableFixture f(addition_table, printer);
        MathTableForm& form = *f.form;
        // Works although the form already holds the question function, because the function looks
        // this value up when it is called.
        f.question.answer = false;
        f.click(row_cell(5));
        f.click(column_cell(3));
        QTest::mouseClick(form.button(table_print_button), Qt::LeftButton);
        QCOMPARE(f.question.asked, 1);
        QCOMPARE(f.question.title, QStringLiteral("Print Math Table"));
        QCOMPARE(f.question.text,
                 QStringLiteral("Print Math Table?\r\n\r\nPrinter setup may need to be "
                                "changed to landscape to print entire screen."));
        QCOMPARE(f.question.icon, QMessageBox::Question);
        // The question comes before any printing: after "No" the printer must not have been asked
        // for anything at all.
        QVERIFY(printer.operations().empty());
        QCOMPARE(form.answer_label()->text(), QStringLiteral(" 5 + 3 = 8 "));
        QVERIFY(form.answer_label()->isVisible());
        QCOMPARE(ground(form.cell(table_cell(5, 3))), QColor(0xFF, 0x00, 0x00));
        QCOMPARE(form.selection().answer_cell, table_cell(5, 3));
    }

    void printing_shows_paper_colours_and_restores_the_window()
    {
        PicturePrinter printer;
        TableFixture f(subtraction_table, printer);
        MathTableForm& form = *f.form;
        f.click(row_cell(3));
        f.click(column_cell(5));
        SeenMessage seen;
        // Stands ready in case a message box does appear, which would otherwise block the test.
        // None is expected, so it is cancelled after the click, or cleanup would count it as
        // pending, and the count of 0 proves that no message was shown.
        QPointer<ModalAnswer> no_message = answer_message_box(seen, &form);
        QTest::mouseClick(form.button(table_print_button), Qt::LeftButton);
        no_message->cancel();
        QCOMPARE(seen.count, 0);
        QCOMPARE(printer.images_printed(), 1);
        QCOMPARE(printer.operations().at(0).text, QStringLiteral("math_table_form"));

        // On paper: white ground, grey headers, black numbers, the caption, no buttons.
        const QImage& paper = printer.picture;
        QVERIFY(!paper.isNull());
        // Cell positions are relative to the panel, so the panel's own position is added to get a
        // point in the window's picture. Three pixels in from the corner keeps clear of the grid
        // line.
        const QPoint body =
            form.cell(table_cell(8, 8))->geometry().topLeft() + form.panel()->pos() + QPoint(3, 3);
        const QPoint header =
            form.cell(row_cell(8))->geometry().topLeft() + form.panel()->pos() + QPoint(3, 3);
        // On a high-density screen the grabbed picture has more pixels than the window has units.
        // With a ratio of 2, the window point (10, 10) is pixel (20, 20).
        const qreal ratio = paper.devicePixelRatio();
        QCOMPARE(paper.pixelColor(body * ratio), QColor(Qt::white));
        QCOMPARE(paper.pixelColor(header * ratio), QColor(0xC0, 0xC0, 0xC0));
        QCOMPARE(paper.pixelColor(QPoint(2, 2) * ratio), QColor(Qt::white));
        // Blue, red, yellow and navy are the screen's colours. Since 3 - 5 was chosen before
        // printing, a selection left coloured on the paper would show up here as red.
        QCOMPARE(count_colour(paper, 0x0000FF, 0), 0);
        QCOMPARE(count_colour(paper, 0xFF0000, 0), 0);
        QCOMPARE(count_colour(paper, 0xFFFF00, 0), 0);
        QCOMPARE(count_colour(paper, 0x000080, 0), 0); // the title's band is the screen's

        // Back on screen: the screen colours, no selection, no example, both buttons.
        QVERIFY(in_screen_colours_without_selection(form));
        QCOMPARE(form.selection(), TableSelection{});
        QVERIFY(!form.answer_label()->isVisible());
        QVERIFY(!form.caption_copy()->isVisible());
        QVERIFY(form.instruct_label()->isVisible());
        QVERIFY(form.button(table_exit_button)->isVisible()
                && form.button(table_print_button)->isVisible());
        QCOMPARE(text(form.title_label()), QColor(0xFF, 0xFF, 0x00));
        QCOMPARE(ground(&form), QColor(0xC0, 0xC0, 0xC0));
        QCOMPARE(ground(form.panel()), QColor(0xC0, 0xC0, 0xC0));
        QCOMPARE(form.panel()->inner_bevel(), TablePanel::inset_bevel);
        QCOMPARE(form.panel()->outer_bevel(), TablePanel::raised_bevel);
        // A new example starts from nothing chosen.
        f.click(column_cell(2));
        QVERIFY(!form.answer_label()->isVisible());
    }

    void a_failing_printer_is_reported_and_the_window_restored()
    {
        RecordingPrinter printer;
        // Set before the form is used, so the print attempt below runs into the failure.
        printer.fail_from(0, PrinterFailure::no_printer);
        TableFixture f(division_table, printer);
        MathTableForm& form = *f.form;
        f.click(table_cell(6, 2));
        SeenMessage seen;
        // Unlike in the successful printing tests, the box does appear here and uses up this
        // answer, so nothing has to be cancelled.
        answer_message_box(seen, &form);
        QTest::mouseClick(form.button(table_print_button), Qt::LeftButton);
        QCOMPARE(seen.count, 1);
        QCOMPARE(seen.text, QStringLiteral("Cannot Print: Printer error."));
        QCOMPARE(seen.title, QStringLiteral("Skyquill "));
        // The failure must not linger in the printer once it has been reported, or a later print
        // would start out as failed.
        QVERIFY(!printer.failed());
        QVERIFY(in_screen_colours_without_selection(form));
        QCOMPARE(form.selection(), TableSelection{});
        QVERIFY(form.button(table_print_button)->isVisible());
        // The override cursor applies to the whole application, so one left behind by the failed
        // print would show in every window.
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    // The real printer layer: a PDF page holding the table's picture, in paper colours.
    void the_picture_reaches_a_pdf_page()
    {
        QtPrinter printer;
        const QString pdf = dir_.filePath(QStringLiteral("table.pdf"));
        printer.select_pdf_file(pdf);
        TableFixture f(multiplication_table, printer);
        // 7 * 7 is chosen first so that the window has red cells when printing starts; their
        // absence from the page shows that the selection was taken off.
        f.click(row_cell(7));
        f.click(column_cell(7));
        SeenMessage seen;
        QPointer<ModalAnswer> no_message = answer_message_box(seen, &*f.form);
        QTest::mouseClick(f.form->button(table_print_button), Qt::LeftButton);
        no_message->cancel();
        QCOMPARE(seen.count, 0);
        QVERIFY(in_screen_colours_without_selection(*f.form));

        // Given without an extension, because pdftoppm adds ".png" itself.
        const QString base = dir_.filePath(QStringLiteral("table"));
        QVERIFY(pdftoppm(pdf, base));
        const QImage page(base + QStringLiteral(".png"));
        QVERIFY(!page.isNull());
        // The grey headers and black grid are on the page; nothing of the screen colours.
        QVERIFY(count_colour(page, 0xC0C0C0, 12) > 500);
        QVERIFY(count_colour(page, 0x000000, 60) > 500);
        QCOMPARE(count_colour(page, 0x0000FF, 40), 0);
        QCOMPARE(count_colour(page, 0xFF0000, 40), 0);
    }

    void the_exit_button_closes_the_window()
    {
        TableFixture f(addition_table);
        // Closing only has to hide the window. The form belongs to the fixture, which destroys it
        // at the end of the test.
        QTest::mouseClick(f.form->button(table_exit_button), Qt::LeftButton);
        QVERIFY(!f.form->isVisible());
    }

    void opened_by_the_help_menu_function_data()
    {
        QTest::addColumn<int>("index");
        for (int kind = 0; kind < table_kind_count; ++kind)
            QTest::addRow("%d", kind) << kind;
    }
    void opened_by_the_help_menu_function()
    {
        QFETCH(int, index);
        QString caption;
        bool laid_out = false;
        bool normal_pointer = false;
        // The answer is registered before the call because math_table returns only once its window
        // has closed. The callback just records what it sees, since a failing QCOMPARE inside it
        // would leave the callback and not the test.
        ModalAnswer::next([&](QWidget* window) {
            auto* form = qobject_cast<MathTableForm*>(window);
            caption = window->windowTitle();
            // The fixture is not used here, so nothing in the test lays the table out: opening the
            // window this way has to do it by itself. A window of another type leaves this false.
            laid_out = form && !form->layout_pending() && form->panel()->isVisible();
            // The pointer is checked twice: here while the window is open, so no busy pointer
            // hangs over it, and again after the call has returned.
            normal_pointer = !QGuiApplication::overrideCursor();
            window->close();
        });
        math_table(nullptr, index);
        QCOMPARE(caption, table_caption(table_kind_from(index)));
        QVERIFY(laid_out);
        QVERIFY(normal_pointer);
        QVERIFY(!QGuiApplication::overrideCursor());
    }
};

// Creates the QApplication that the widgets need before running the slots. The .moc file is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestMathTableForm)
#include "test_math_table_form.moc"
