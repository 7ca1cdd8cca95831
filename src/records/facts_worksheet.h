#pragma once
// A worksheet of the facts a child should practise, printed as every other worksheet. It is
// made here, above print, because the facts are the records' figures.

#include "core/random_source.h"
#include "print/worksheet_sheet.h"
#include "printer/program_printer.h"
#include "records/progress_figures.h"

class QWidget;

namespace sq {

// The worksheet title of a logged activity: "Addition" and "Addition-Game" give
// "- Addition"; all activities (empty) and a game on all four operations give "- Mix-Up".
Text worksheet_title_of_activity(const Text& activity);

// The sheet of the facts: headed with worksheet_title_of_activity(activity) and the level; the
// questions "7 + 5 =" of the first facts (the most missed), at most as many as a worksheet of
// paper_question_count holds (worksheet_question_count: 5..50), in an order drawn from random.
WorksheetContent facts_worksheet_content(const QList<PractiseFact>& facts, const Text& activity,
                                         int level, const QDate& date, int paper_question_count,
                                         RandomSource& random = program_random());

// Prints the sheet as the worksheet window's sheets print: the "Printing..." pop-up, then the
// sheet through print_worksheet, and the failure message over parent when nothing could be
// printed. False when the printer failed.
bool print_facts_worksheet(QWidget* parent, const WorksheetContent& content,
                           Printer& printer = program_printer());

} // namespace sq
