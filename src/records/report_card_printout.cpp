/*
 * Writes a finished run as a sequence of positioned texts and line ends on a PrintoutWriter, which
 * wraps the given printer. The vertical place of a text comes only from the line ends issued
 * before it, so adding or moving one shifts what follows. The helpers turn run indices into
 * starred texts and lay them in two columns, and the last step closes the document, whose outcome
 * becomes the result.
 */
#include "records/report_card_printout.h"

#include "core/activity_catalogue.h"
#include "printer/printer.h"
#include "records/data_log.h"
#include "records/printout_writer.h"

#include <QCoreApplication>

namespace sq {

namespace {

// A question on paper: its text, and " *" when help was asked for.
QString printed_question(const RunResult& run, int index)
{
    // An index outside the list gives an empty text and, on the next line, no star.
    const QString text = run.question_texts.value(index);
    return run.hint_given.value(index, false) ? text + QStringLiteral(" *") : text;
}

// Two per row, the first at the margin and the second at half the page; a row of one is
// followed by a line end, then two more.
void print_questions(PrintoutWriter& out, const RunResult& run, const QList<int>& indices)
{
    // k counts places on the paper, while indices.at(k) is the question's number in the run. With
    // three questions, k = 0 and 1 share a row, and k = 2 stands alone at the margin.
    for (int k = 0; k < indices.size(); ++k) {
        const bool first_of_row = k % 2 == 0;
        out.text_at(first_of_row ? out.margin() : out.page_width() / 2,
                    printed_question(run, indices.at(k)));
        if (!first_of_row)
            out.line_end();
    }
    // A full row has already ended its line in the loop, so only an odd count needs this one. An
    // empty list gets just the two line ends below.
    if (indices.size() % 2 == 1)
        out.line_end();
    out.line_end(2);
}

} // namespace

// Both values go into one arg call, so a percent sign in the activity's title is not taken for a
// place marker. Only the name part is put in capitals.
QString printout_heading(const RunResult& run, const QDate& date)
{
    //: %1 is the program's name with the activity, %2 the date
    return QCoreApplication::translate("ReportCardPrintout", "%1 - REPORT CARD - %2")
        .arg((QStringLiteral("Skyquill ") + run.game_caption
              + shown_activity_title(run.activity_title))
                 .toUpper(),
             log_date_text(date));
}

bool print_report_card(Printer& printer, const RunResult& run, const QDate& date)
{
    PrintoutWriter out(printer);
    const double margin = out.margin();

    out.line_end();
    out.text_at(margin, printout_heading(run, date));
    out.line_end();

    out.line_end(2);
    out.text_at(margin,
                QCoreApplication::translate("ReportCardPrintout",
                                            "Questions Answered Correctly  (* needed help)"));
    out.line_end(2);
    print_questions(out, run, run.questions_answered(true));

    // The heading for wrong answers is left out when there are none, whereas the one for correct
    // answers is printed even over an empty list.
    const QList<int> missed = run.questions_answered(false);
    if (!missed.isEmpty()) {
        out.text_at(margin,
                    QCoreApplication::translate(
                        "ReportCardPrintout",
                        "Questions Answered Incorrectly  (* help given before first attempt)"));
        out.line_end(2);
        print_questions(out, run, missed);
    }

    out.text_at(margin, QCoreApplication::translate("ReportCardPrintout", "Score = "));
    out.number(score_percent(run));
    out.text(QStringLiteral("%"));
    out.line_end();
    out.line_end(3);

    out.text_at(margin, QCoreApplication::translate("ReportCardPrintout", "User Level: "));
    out.number(run.user_level);
    out.line_end(2);
    out.text_at(margin, QCoreApplication::translate("ReportCardPrintout", "Number of Questions: "));
    out.number(run.question_count);
    out.line_end(2);
    out.text_at(margin, run.student_name);

    return printer.end_doc();
}

} // namespace sq
