#pragma once
// The report card on paper: heading with the date, the questions answered correctly and the
// others in two columns, the score, the level, the number of questions and the name.

#include "core/run_result.h"

#include <QDate>
#include <QString>

namespace sq {

class Printer;

// "SKYQUILL - ADDITION - REPORT CARD - 12-13-2026"; a game's name stands after "SKYQUILL".
QString printout_heading(const RunResult& run, const QDate& date);

// Prints the card in the printer's font (set by set_printer_font) and ends the document.
// True only when the printer took the whole card.
bool print_report_card(Printer& printer, const RunResult& run, const QDate& date);

} // namespace sq
