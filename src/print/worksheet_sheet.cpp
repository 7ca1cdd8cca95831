/*
 * Lays out a worksheet by driving a printer step by step, and builds the texts and column
 * positions those steps use. The steps' results are not checked one by one, because a failure
 * stays with the printer until end_doc returns it. The font has to be set first, since the width,
 * the line heights and the text all rely on it.
 */
#include "print/worksheet_sheet.h"

#include "core/activity_catalogue.h"
#include "core/number_text.h"
#include "printer/printer.h"
#include "printer/printer_setup.h"

#include <QCoreApplication>

namespace sq {

namespace {

// The program's name as it heads every printout.
const QString program_name = QStringLiteral("Skyquill ");

} // namespace

Text worksheet_heading(const Text& activity_title, int level, const QDate& date)
{
    //: %1 is the program's name with the activity, %2 the level with a blank before it, %3 the date
    return QCoreApplication::translate("WorksheetSheet", "%1 - LEVEL%2 - %3")
        .arg(program_name.toUpper() + shown_activity_title(activity_title).toUpper(),
             number_text(level), date.toString(QStringLiteral("MM-dd-yyyy")));
}

Text worksheet_question_item(int number, const Text& question_text)
{
    // One blank stands in for the missing tens digit, which lines up only in a font whose blank is
    // as wide as a digit.
    const QString lead = number <= 9 ? QStringLiteral(" ") : QString();
    return lead + QString::number(number) + QStringLiteral(".   ") + question_text;
}

int worksheet_margin(int page_width)
{
    // The fraction is cut off: a width of 11520 twips gives 460, not 460.8.
    return static_cast<int>(0.04 * page_width);
}

double worksheet_right_column(int page_width)
{
    return page_width / 2.0;
}

bool print_worksheet(Printer& printer, const WorksheetContent& content)
{
    set_printer_font(printer);
    const int width = printer.width();
    const int margin = worksheet_margin(width);

    // This line end begins the document and leaves the empty line at the top.
    printer.end_line();
    printer.set_current_x(margin);
    printer.print_text(worksheet_heading(content.activity_title, content.level, content.date));
    printer.end_line();

    printer.end_line();
    printer.set_current_x(margin);
    printer.print_text(QCoreApplication::translate("WorksheetSheet", "Name:"));
    printer.end_line();
    printer.end_line();
    printer.end_line();
    printer.set_current_x(margin);

    for (int i = 0; i < content.questions.size(); ++i) {
        printer.print_text(worksheet_question_item(i + 1, content.questions.at(i)));
        // Even indexes fill the left column and odd ones the right. The second line end leaves the
        // empty row, and the margin is set again because end_line returns to x 0.
        if (i % 2 == 0) {
            printer.set_current_x(worksheet_right_column(width));
        } else {
            printer.end_line();
            printer.end_line();
            printer.set_current_x(margin);
        }
    }
    // A failed printer keeps failing every step until end_doc, which then reports it.
    return printer.end_doc();
}

} // namespace sq
