#pragma once
// Prints one Diza Ruz Ureze worksheet for the worksheet window's choices.

#include "core/day_clock.h"
#include "core/random_source.h"
#include "core/run_record.h"
#include "printer/program_printer.h"
#include "print/worksheet_choices.h"

class QWidget;

namespace sq {

inline constexpr char worksheet_print_failure_text[] =
    QT_TRANSLATE_NOOP("PrintWorksheetWithPopup", "Unable to print to current printer!");

// The launcher's print step: the "Printing..." pop-up for two seconds, then the sheet for
// sheet's activity and title at the chosen level, focus number, sign and number of
// questions. Returns the sheet's questions. When the printer fails at any step nothing is
// sent and, once the pop-up has gone, a message over parent says so.
QStringList print_worksheet_with_popup(QWidget* parent, RunRecord sheet,
                                       const WorksheetChoices& choices,
                                       Printer& printer = program_printer(),
                                       RandomSource& random = program_random(),
                                       DayClock& day_clock = program_clock());

} // namespace sq
