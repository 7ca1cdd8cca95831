// What the worksheets and the help tables cost: opening a table window until it is on screen,
// a click until its colours and example are painted, laying the table out again for a new
// size, printing the table's picture to a PDF file, and drawing and printing a worksheet of 50
// questions to a PDF file.
//
// Usage: print_bench [folder for the PDF files]   (default: a temporary folder). Run it on the
// X server the program uses, e.g. DISPLAY=:97, or with QT_QPA_PLATFORM=offscreen.

#include "core/activity_catalogue.h"
#include "core/font_map.h"
#include "core/random_source.h"
#include "core/user_level.h"
#include "print/math_table_form.h"
#include "printer/qt_printer.h"
#include "print/worksheet_questions.h"
#include "print/worksheet_sheet.h"
#include "bench_figures.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <QTemporaryDir>
#include <QWindow>
#include <QDeadlineTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace sq;

namespace {

using bench::Figures;
using bench::figures_of;

void print_line(const char* what, const Figures& f)
{
    std::printf("%-44s median %7.2f ms   90th %7.2f ms   max %7.2f ms\n", what, f.median, f.p90,
                f.max);
}

// Reads nanoseconds because elapsed() counts whole milliseconds, too coarse for a click or a
// layout that may take a fraction of one: 1,250,000 ns gives 1.25.
double elapsed_ms(const QElapsedTimer& timer)
{
    return timer.nsecsElapsed() / 1e6;
}

// Until everything asked for has been painted.
void settle()
{
    // Handling the queued events can itself ask for repaints, so the update requests are then sent
    // explicitly, and a last pass takes whatever the painting posted.
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    QApplication::processEvents();
}

// Gives up silently after five seconds, so a window that never gets exposed shows up as an opening
// time of 5000 ms or more, not as an error.
void wait_until_exposed(QWidget& window)
{
    const QDeadlineTimer deadline(5000);
    // windowHandle() is null until the widget has a native window, hence the test before
    // isExposed().
    while (!deadline.hasExpired() && !(window.windowHandle() && window.windowHandle()->isExposed()))
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
}

void bench_tables(const QString& folder)
{
    std::vector<double> opening;
    std::vector<double> clicks;
    std::vector<double> layouts;
    std::vector<double> printing;
    // Each round builds a new printer and a new form, and the remainder takes the table kinds in
    // turn. The printer is set up before the timer starts, so the opening time covers only
    // constructing, showing and painting the form.
    for (int round = 0; round < 8; ++round) {
        QtPrinter printer;
        printer.select_pdf_file(QStringLiteral("%1/table%2.pdf").arg(folder).arg(round));

        QElapsedTimer timer;
        timer.start();
        // The callback returns true at once and shows nothing, so a message passed to it cannot
        // hold up the timing.
        MathTableForm form(
            round % table_kind_count, nullptr,
            [](QWidget*, QMessageBox::Icon, const QString&, const QString&) { return true; },
            printer);
        form.show();
        wait_until_exposed(form);
        settle();
        opening.push_back(elapsed_ms(timer));

        const bool division = form.kind() == division_table;
        // Two clicks for each i, 30 a round and 240 in all. With i = 3 a division table gets cells
        // (3, 13) and (13, 3), the others (3, 0) and (0, 13). At i = 8 the division pair is the
        // same cell twice.
        for (int i = 1; i <= 15; ++i) {
            const int first = division ? table_cell(i, 16 - i) : table_cell(i, 0);
            const int second = division ? table_cell(16 - i, i) : table_cell(0, 16 - i);
            for (int cell : {first, second}) {
                timer.restart();
                form.click_cell(cell);
                settle();
                clicks.push_back(elapsed_ms(timer));
            }
        }

        timer.restart();
        form.lay_out_table();
        settle();
        layouts.push_back(elapsed_ms(timer));

        timer.restart();
        form.print_table();
        settle();
        printing.push_back(elapsed_ms(timer));
    }
    // With only eight samples the 90th percentile is index 7, the last, so it equals the maximum
    // here; the same holds for the ten worksheet samples.
    print_line("table window open until shown", figures_of(opening));
    print_line("table click until painted", figures_of(clicks));
    print_line("table laid out again", figures_of(layouts));
    print_line("table picture printed to PDF (and restored)", figures_of(printing));
}

void bench_worksheets(const QString& folder)
{
    std::vector<double> drawing;
    std::vector<double> printing;
    // The fixed seed repeats the same sequence of draws in every run of the benchmark, while
    // sharing one source across the rounds lets the sheets differ.
    SeededRandom random(2026);
    for (int round = 0; round < 10; ++round) {
        RunRecord sheet = activity_run(round % arithmetic_activity_count);
        sheet.focus_number = no_focus;
        WorksheetChoices choices;
        choices.level = 7;
        choices.sign_option = static_cast<Integer>(round % 3);
        choices.question_count = most_worksheet_questions;

        QElapsedTimer timer;
        timer.start();
        // Must come before the printing, which takes its questions from sheet.question_texts.
        generate_printer_questions(sheet, choices, random);
        drawing.push_back(elapsed_ms(timer));

        QtPrinter printer;
        printer.select_pdf_file(QStringLiteral("%1/sheet%2.pdf").arg(folder).arg(round));
        timer.restart();
        // The 7 repeats choices.level; change both together, or the sheet is printed with another
        // level than its questions were made for.
        print_worksheet(printer,
                        {sheet.activity_title, 7, QDate::currentDate(), sheet.question_texts});
        printing.push_back(elapsed_ms(timer));
    }
    print_line("worksheet of 50 questions drawn", figures_of(drawing));
    print_line("worksheet of 50 questions printed to PDF", figures_of(printing));
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    install_font_substitutions();
    QTemporaryDir temporary;
    // Without an argument the PDF files vanish when temporary is destroyed at the end of main; in
    // a folder named by the user they stay.
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : temporary.path();
    const QSize screen = QGuiApplication::primaryScreen()->size();
    std::printf("platform %s, screen %dx%d\n", qPrintable(QGuiApplication::platformName()),
                screen.width(), screen.height());
    bench_tables(folder);
    bench_worksheets(folder);
    return 0;
}
