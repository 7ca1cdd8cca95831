/*
 * Prints one worksheet from its own copy of the run record and returns the questions. The focus
 * number is set on the copy before the questions are made from it, and the content is put together
 * after that. A failed print changes only whether the message is shown.
 */
#include "print/print_worksheet_with_popup.h"

#include "print/status_popup.h"
#include "print/worksheet_questions.h"
#include "print/worksheet_sheet.h"
#include "widgets/program_message_box.h"
#include "widgets/window_procedures.h"

#include <QCoreApplication>

namespace sq {

QStringList print_worksheet_with_popup(QWidget* parent, RunRecord sheet,
                                       const WorksheetChoices& choices, Printer& printer,
                                       RandomSource& random, DayClock& day_clock)
{
    const int user_level = choices.level;
    sheet.focus_number = choices.focus_number;

    // Declared outside the block, as the result is needed after the busy pointer has gone.
    bool printed = false;
    {
        // Held to the end of the block, so the failure message comes up without it.
        const BusyPointer busy;
        // Modal: printing goes on when the pop-up has closed itself.
        show_status_popup(QCoreApplication::translate("PrintWorksheetWithPopup", "Printing..."),
                          {.modal = true, .show_picture = true});

        generate_printer_questions(sheet, choices, random);
        const WorksheetContent content{sheet.activity_title, user_level, day_clock.today(),
                                       sheet.question_texts};
        printed = print_worksheet(printer, content);
    }
    if (!printed)
        show_program_message_box(
            parent, QMessageBox::Critical,
            QCoreApplication::translate("PrintWorksheetWithPopup", worksheet_print_failure_text));
    return sheet.question_texts;
}

} // namespace sq
