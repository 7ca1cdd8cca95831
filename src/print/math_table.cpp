/*
 * Turns a table kind, a cell index and the current selection into captions, spoken names, colours
 * and the worked example. It draws nothing and keeps no state: a click goes in with the selection
 * before it and comes back as a TableClick, which the caller has to store. The selection holds
 * cell indexes with 0 for none, so the texts and looks are derived again from the indexes through
 * cell_row and cell_column.
 */
#include "print/math_table.h"

#include "widgets/spoken_texts.h"

#include <QCoreApplication>

#include <array>

namespace sq {

namespace {

struct KindTexts {
    const char* word;   // "Addition"
    const char* symbol; // of the worked example
};

// Indexed by the value of TableKind, so the entries must stand in the order of the enum. The words
// are only marked here; word_of translates them when asked, so they follow the translations
// installed by then.
constexpr std::array<KindTexts, table_kind_count> kind_texts{{
    {QT_TRANSLATE_NOOP("MathTable", "Addition"), "+"},
    {QT_TRANSLATE_NOOP("MathTable", "Subtraction"), "-"},
    {QT_TRANSLATE_NOOP("MathTable", "Multiplication"), "*"},
    {QT_TRANSLATE_NOOP("MathTable", "Division"), "/"},
}};

QString word_of(TableKind kind)
{
    return QCoreApplication::translate("MathTable", kind_texts[kind].word);
}

QString symbol_of(TableKind kind)
{
    return QString::fromLatin1(kind_texts[kind].symbol);
}

// Skips 0, which means nothing chosen, and cells already listed, so adding the old and the new
// selection names a shared cell once.
void add_cells_of(const TableSelection& selection, QList<int>& cells)
{
    for (int cell :
         {selection.chosen_row_cell, selection.chosen_column_cell, selection.answer_cell})
        if (cell > 0 && !cells.contains(cell))
            cells.append(cell);
}

// Addition, subtraction and multiplication: a number on the left and one on top.
TableSelection pick_row_and_column(TableSelection selection, int cell)
{
    // The corner would pass as a row cell here, which is why click_table_cell refuses it
    // beforehand.
    if (cell_column(cell) == 0)
        selection.chosen_row_cell = cell;
    else if (cell_row(cell) == 0)
        selection.chosen_column_cell = cell;
    // A click in the body highlights the same answer again.
    const bool complete = selection.chosen_row_cell > 0 && selection.chosen_column_cell > 0;
    // A row cell is 16 x row and a column cell is the column itself, so their sum is the index
    // where they cross: 80 + 3 = 83, row 5 and column 3.
    selection.answer_cell = complete ? selection.chosen_row_cell + selection.chosen_column_cell : 0;
    return selection;
}

// Division: a product in the body, with its row and column numbers.
TableSelection pick_product(int cell)
{
    // Cell 83 gives row cell 80, column cell 3 and itself as the answer, so one click completes
    // the selection.
    return {table_cell(cell_row(cell), 0), table_cell(0, cell_column(cell)), cell};
}

} // namespace

// Keeps the kind within kind_texts: -1 or 4 becomes the addition table.
TableKind table_kind_from(int value)
{
    return value >= 0 && value < table_kind_count ? static_cast<TableKind>(value) : addition_table;
}

Text table_caption(TableKind kind)
{
    //: %1 is the program's name, %2 the table's word with its blanks
    return QCoreApplication::translate("MathTable", "%1-%2Help Table")
        .arg(QStringLiteral("Skyquill "), table_title_word(kind));
}

// The blanks on both sides also separate the word from its neighbours in table_caption.
Text table_title_word(TableKind kind)
{
    return QLatin1Char(' ') + word_of(kind) + QLatin1Char(' ');
}

Text table_instruction(TableKind kind)
{
    return kind == division_table
        ? QCoreApplication::translate("MathTable", " Click Number For Answer ")
        : QCoreApplication::translate("MathTable", " Click Numbers On Left And Top For Answer ");
}

Text table_cell_caption(TableKind kind, int cell)
{
    const int row = cell_row(cell);
    const int column = cell_column(cell);
    // The headers come before the arithmetic, which would give 0 - 3 or 0 * 3 instead of 3 along
    // the top edge.
    if (row == 0)
        return QString::number(column);
    if (column == 0)
        return QString::number(row);
    switch (kind) {
    case addition_table:
        return QString::number(row + column);
    case subtraction_table:
        return QString::number(row - column);
    case multiplication_table:
    case division_table:
        break;
    }
    return QString::number(row * column);
}

Text table_cell_name(TableKind kind, int cell)
{
    const int row = cell_row(cell);
    const int column = cell_column(cell);
    if (cell == 0)
        return table_cell_caption(kind, cell);
    if (row == 0)
        return QCoreApplication::translate("sq::MathTableForm", "Top number %1").arg(column);
    if (column == 0)
        return QCoreApplication::translate("sq::MathTableForm", "Left number %1").arg(row);
    // The caption is read back as a number, so body captions have to remain plain digits with an
    // optional minus sign.
    const int value = table_cell_caption(kind, cell).toInt();
    switch (kind) {
    case addition_table:
        return spoken_sum(row, Operator::add, column, value);
    case subtraction_table:
        return spoken_sum(row, Operator::subtract, column, value);
    case multiplication_table:
        return spoken_sum(row, Operator::multiply, column, value);
    case division_table:
        break;
    }
    // The product is the dividend: cell 83 reads as 15 divided by 5 equals 3.
    return spoken_sum(value, Operator::divide, row, column);
}

bool is_choosable_cell(TableKind kind, int cell)
{
    return cell > 0 && cell < table_cell_count && !(kind == division_table && is_header_cell(cell));
}

TableClick click_table_cell(TableKind kind, const TableSelection& before, int cell)
{
    TableClick click;
    click.selection = before;
    // A refused click leaves the selection and its example as they were and lists no changed
    // cells.
    if (!is_choosable_cell(kind, cell)) {
        click.beep = true;
        click.answer_text = table_answer_text(kind, before);
        return click;
    }
    click.selection =
        kind == division_table ? pick_product(cell) : pick_row_and_column(before, cell);
    click.answer_text = table_answer_text(kind, click.selection);
    // The cells of the old selection are listed too, since those no longer chosen must lose their
    // highlight.
    add_cells_of(before, click.changed_cells);
    add_cells_of(click.selection, click.changed_cells);
    return click;
}

Text table_answer_text(TableKind kind, const TableSelection& selection)
{
    if (selection.answer_cell <= 0 || selection.chosen_row_cell <= 0
        || selection.chosen_column_cell <= 0)
        return {};
    const QString row = table_cell_caption(kind, selection.chosen_row_cell);
    const QString column = table_cell_caption(kind, selection.chosen_column_cell);
    const QString answer = table_cell_caption(kind, selection.answer_cell);
    const QChar blank(u' ');
    if (kind == division_table)
        return blank + answer + QStringLiteral(" / ") + row + QStringLiteral(" = ") + column
            + blank;
    return blank + row + blank + symbol_of(kind) + blank + column + QStringLiteral(" = ") + answer
        + blank;
}

CellLook table_cell_look(const TableSelection& selection, int cell)
{
    // An unset field holds 0, the index of the corner, so without the test for cell > 0 the corner
    // would look like the answer while nothing is chosen.
    if (cell > 0 && cell == selection.answer_cell)
        return CellLook::answer;
    if (cell > 0 && (cell == selection.chosen_row_cell || cell == selection.chosen_column_cell))
        return CellLook::chosen_header;
    return is_header_cell(cell) ? CellLook::header : CellLook::body;
}

CellColours screen_cell_colours(CellLook look)
{
    switch (look) {
    case CellLook::header:
        return {palette_white, palette_light_blue};
    case CellLook::chosen_header:
    case CellLook::answer:
        return {palette_light_red, palette_yellow};
    case CellLook::body:
        break;
    }
    return {palette_light_blue, palette_yellow};
}

CellColours paper_cell_colours(int cell)
{
    return {is_header_cell(cell) ? palette_light_grey : palette_white, palette_black};
}

} // namespace sq
