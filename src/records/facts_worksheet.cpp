/*
 * Turns a list of practice facts into worksheet content and prints it. The content is plain data
 * built first, title and questions together, so printing needs nothing more from the facts.
 * Printing runs under a busy pointer and reports a failure only after that pointer is gone.
 */
#include "records/facts_worksheet.h"

#include "core/activity_catalogue.h"
#include "print/print_worksheet_with_popup.h"
#include "print/status_popup.h"
#include "print/worksheet_questions.h"
#include "widgets/program_message_box.h"
#include "widgets/window_procedures.h"

#include <QCoreApplication>

#include <utility>

namespace sq {

Text worksheet_title_of_activity(const Text& activity)
{
    Text base = activity;
    if (base.endsWith(QStringLiteral("-Game")))
        base.chop(5);
    for (int index = 0; index < arithmetic_activity_count; ++index) {
        const Text title = activity_title_for(index);
        // Catalogue titles carry a two-character lead, so "- Addition" is compared from its third
        // character with "Addition". An empty or unmatched activity falls through to the mix-up
        // title.
        if (!base.isEmpty() && title.mid(2) == base)
            return title;
    }
    return activity_title_for(activity_mix_up);
}

WorksheetContent facts_worksheet_content(const QList<PractiseFact>& facts, const Text& activity,
                                         int level, const QDate& date, int paper_question_count,
                                         RandomSource& random)
{
    const qsizetype count =
        std::min(facts.size(), qsizetype(worksheet_question_count(paper_question_count)));
    QStringList questions;
    // The cut comes before the shuffle, so chance changes only the order, not which facts are on
    // the sheet.
    for (qsizetype index = 0; index < count; ++index)
        questions << facts[index].question + QStringLiteral(" =");
    // Not in the order of the misses, so the hardest facts are not all at the top.
    for (qsizetype last = questions.size() - 1; last > 0; --last)
        std::swap(questions[last], questions[random.draw(int(last + 1))]);
    return {worksheet_title_of_activity(activity), level, date, questions};
}

bool print_facts_worksheet(QWidget* parent, const WorksheetContent& content, Printer& printer)
{
    // The inner block ends the life of busy before the message box waits for an answer.
    bool printed = false;
    {
        const BusyPointer busy;
        // Modal: printing goes on when the pop-up has closed itself.
        show_status_popup(QCoreApplication::translate("PrintWorksheetWithPopup", "Printing..."),
                          {.modal = true, .show_picture = true});
        printed = print_worksheet(printer, content);
    }
    if (!printed)
        show_program_message_box(
            parent, QMessageBox::Critical,
            QCoreApplication::translate("PrintWorksheetWithPopup", worksheet_print_failure_text));
    return printed;
}

} // namespace sq
