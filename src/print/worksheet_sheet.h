#pragma once
// What a worksheet puts on paper, laid out through the printer: an empty line, the heading,
// the "Name:" line, then the numbered questions in two columns with an empty line between
// rows. Pages break where the printer says; the sheet never breaks them itself.

#include "core/value_types.h"

#include <QDate>
#include <QStringList>

namespace sq {

class Printer;

struct WorksheetContent {
    Text activity_title; // "- Addition"
    int level = 1;
    QDate date;
    QStringList questions; // "7 + 5 =", printed in this order
};

// "SKYQUILL - ADDITION - LEVEL 3 - 03-14-2026".
Text worksheet_heading(const Text& activity_title, int level, const QDate& date);
// " 9.   7 + 5 =", "10.   9 - 4 =": the points of numbers up to 99 stand one above the other.
Text worksheet_question_item(int number, const Text& question_text);

// The left margin, and the start of the right column, for a page width in twips.
int worksheet_margin(int page_width);
double worksheet_right_column(int page_width);

// Sets the printer font, prints the sheet and sends it. False when the printer failed at any
// step; then nothing was sent.
bool print_worksheet(Printer& printer, const WorksheetContent& content);

} // namespace sq
