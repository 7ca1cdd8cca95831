/*
 * Prints one worksheet through the shared program_state, in a fixed order: pointer, pop-up,
 * questions, sheet, and last a message if printing failed. The questions go into
 * program_state.question_texts, from which the sheet's content is then taken, so they must be made
 * before that content is put together.
 */
#include "print/print_math_paper.h"

#include "core/shared_state.h"
#include "print/status_popup.h"
#include "print/worksheet_questions.h"
#include "print/worksheet_sheet.h"
#include "widgets/program_message_box.h"
#include "widgets/window_procedures.h"

#include <QCoreApplication>

namespace sq {

void print_math_paper(QWidget* parent, const WorksheetChoices& choices, Printer& printer,
                      RandomSource& random, DayClock& day_clock)
{
    const int user_level = choices.level;
    // Emptied before it is sized to the new count, so that no text of an earlier sheet stays in
    // the list.
    program_state.question_texts = QStringList();
    program_state.question_texts.resize(worksheet_question_count(choices.question_count));

    show_busy_pointer();
    // Modal: printing goes on when the pop-up has closed itself.
    show_status_popup(QCoreApplication::translate("PrintMathPaper", "Printing..."), 1, flag_false, flag_true, 0, 0);

    generate_printer_questions(program_state, choices, random);
    const WorksheetContent content{program_state.activity_title, user_level,
                                   day_clock.today(), program_state.question_texts};
    const bool printed = print_worksheet(printer, content);

    // Put back whether or not printing worked, and before the message, which would otherwise come
    // up under a busy pointer.
    show_normal_pointer();
    if (!printed)
        show_program_message_box(parent, QMessageBox::Critical,
                                 QCoreApplication::translate("PrintMathPaper", worksheet_print_failure_text));
}

} // namespace sq
