#pragma once
// Prints one Diza Ruz Ureze worksheet for the worksheet window's choices.

#include "core/day_clock.h"
#include "core/random_source.h"
#include "print/program_printer.h"
#include "print/worksheet_choices.h"

class QWidget;

namespace sq {

inline constexpr char worksheet_print_failure_text[] = QT_TRANSLATE_NOOP("PrintMathPaper", "Unable to print to current printer!");

// The launcher's print step: the "Printing..." pop-up for two seconds, then the sheet at the
// chosen level, sign and number of questions for the current activity and title and the focus
// number (question_texts holds its questions afterwards). When the printer fails at any step
// nothing is sent and, once the pop-up has gone, a message over parent says so.
void print_math_paper(QWidget* parent, const WorksheetChoices& choices,
                      Printer& printer = program_printer(),
                      RandomSource& random = program_random(),
                      DayClock& day_clock = program_clock());

} // namespace sq
