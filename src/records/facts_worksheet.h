#pragma once
// A worksheet of the facts a child should practise, printed as every other worksheet.

#include "core/random_source.h"
#include "print/worksheet_sheet.h"
#include "records/progress_figures.h"

namespace sq {

class Printer;

// The sheet of the facts: headed with the activity's title ("- Addition"), or "- Mix-Up" when
// activity is empty (all activities), and level; the questions "7 + 5 =" in an order drawn
// from random, at most paper_question_count of them (kept within a worksheet's 5..50), the
// most missed kept when there are more.
WorksheetContent facts_worksheet_content(const QList<PractiseFact>& facts, const Text& activity,
                                         int level, const QDate& date, int paper_question_count,
                                         RandomSource& random = program_random());

// The highest level of the runs, 1 when there are none.
int highest_level(const QList<LoggedRun>& runs);

// Prints the sheet through the printer as print_worksheet does; false when the printer failed.
bool print_facts_worksheet(Printer& printer, const WorksheetContent& content);

} // namespace sq
