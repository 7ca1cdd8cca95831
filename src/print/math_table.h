#pragma once
// The arithmetic help tables without a window: what each of the 16 x 16 cells shows, how a
// click moves the selection, the worked example, and the colours of a cell.
//
// Cell i stands in row i / 16 and column i % 16. Row 0 holds 0..15 and column 0 holds 1..15
// (the corner shows 0); the body holds the sum, difference or product of its row and column
// number. In the addition, subtraction and multiplication tables the student picks a number
// on the left and one on top, in either order; in the division table a product in the body.

#include "core/palette_colour.h"
#include "core/value_types.h"

#include <QList>

namespace sq {

inline constexpr int table_side = 16;
inline constexpr int table_cell_count = table_side * table_side;

enum TableKind : int {
    addition_table = 0,
    subtraction_table = 1,
    multiplication_table = 2,
    division_table = 3,
};
inline constexpr int table_kind_count = 4;

// A table kind from a stored number; anything else counts as the addition table.
TableKind table_kind_from(int value);

constexpr int cell_row(int cell)
{
    return cell / table_side;
}
constexpr int cell_column(int cell)
{
    return cell % table_side;
}
constexpr int table_cell(int row, int column)
{
    return row * table_side + column;
}
constexpr bool is_header_cell(int cell)
{
    return cell_row(cell) == 0 || cell_column(cell) == 0;
}

// "Skyquill - Addition Help Table".
Text table_caption(TableKind kind);
// " Addition ".
Text table_title_word(TableKind kind);
// " Click Numbers On Left And Top For Answer ", or " Click Number For Answer " (division).
Text table_instruction(TableKind kind);
// The caption of a cell: "5", "-2", "225".
Text table_cell_caption(TableKind kind, int cell);
// A cell as a screen reader names it: "Left number 5", "Top number 3", and in the body the
// sum it stands for, "5 plus 3 equals 8" ("15 divided by 5 equals 3" in the division table);
// the corner by its caption.
Text table_cell_name(TableKind kind, int cell);
// Whether a click on the cell can choose something (the corner never does, the headers of
// the division table neither).
bool is_choosable_cell(TableKind kind, int cell);

// What is chosen: cell indexes, 0 for none (the corner is never chosen).
struct TableSelection {
    int chosen_row_cell = 0;    // in column 0: 16 x row
    int chosen_column_cell = 0; // in row 0: 1..15
    int answer_cell = 0;        // highlighted in the body
    bool operator==(const TableSelection&) const = default;
};

// What a click comes to.
struct TableClick {
    TableSelection selection;
    bool beep = false;        // the click chose nothing (corner; a header in division)
    Text answer_text;         // the worked example, empty while there is none
    QList<int> changed_cells; // cells whose look the click may have changed
};

TableClick click_table_cell(TableKind kind, const TableSelection& before, int cell);

// " 5 + 3 = 8 ", " 15 / 5 = 3 ": the example a complete selection shows; empty otherwise.
Text table_answer_text(TableKind kind, const TableSelection& selection);

enum class CellLook { body, header, chosen_header, answer };
CellLook table_cell_look(const TableSelection& selection, int cell);

struct CellColours {
    int back; // palette index
    int fore;
    bool operator==(const CellColours&) const = default;
};
// On screen: blue body with yellow numbers, white headers with blue numbers, chosen headers
// and the answer red with yellow numbers.
CellColours screen_cell_colours(CellLook look);
// On paper: black numbers on white, the headers on light grey.
CellColours paper_cell_colours(int cell);

} // namespace sq
