// Printing through the real print system: the test queue writes each job to a PDF file,
// which is read back.

#include "printer/printer_setup.h"
#include "printer/qt_printer.h"
#include "support/pdf_reader.h"
#include "support/cups_test_queue.h"
#include "support/required_service.h"

#include <QDateTime>
#include <QPrinterInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QRegularExpression>
#include <QtTest>
#include <unistd.h>

using namespace sq;
using test::CupsTestQueue;

namespace {

// The rows must also fit on two pages, because the tests look for the last row on the second.
constexpr int row_count = 90; // more than one page holds at 12 points

// True only if the program ran, ended normally and returned 0. A program that cannot be started,
// crashes or takes longer than 30 seconds gives false. After the kill a short wait lets the
// process end before its QProcess is destroyed.
bool run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished(1000);
        return false;
    }
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

QString left_word(int row)
{
    // Row 7 gives "L007". The fixed width keeps one word from being part of another, as "L1" would
    // be of "L10", and the searches and counts below rely on that.
    return QStringLiteral("L%1").arg(row, 3, 10, QLatin1Char('0'));
}
QString right_word(int row)
{
    return QStringLiteral("R%1").arg(row, 3, 10, QLatin1Char('0'));
}

} // namespace

// One printout serves all the tests on rows, numbers, pages and columns: initTestCase prints it,
// waits for the PDF file and reads it into the members, which the other slots only read. If it
// fails, Qt does not run them. The test of the stopped queue stands apart and sets up its own
// queue and printer.
class TestCupsPrinting : public QObject {
    Q_OBJECT

    QString marker_;
    // Page width in twips, 20 to a point, as the printer gave it.
    int width_ = 0;
    // Text of the whole printout, with a form feed between pages.
    QString layout_;
    // The single words with their page, counted from 0, and their position in points.
    QList<test::PdfWord> words_;

private slots:
    void initTestCase()
    {
        // Root gets past this point even without a queue, and the next check then says which one
        // is missing.
        SQ_REQUIRE_SERVICE(
            !QPrinterInfo::availablePrinterNames().isEmpty() || geteuid() == 0,
            "No print queue exists and the test services cannot make one without root.");
        QVERIFY2(CupsTestQueue::exists(),
                 "The print queue SkyquillTest is missing: start the test services "
                 "(scripts/test-services.sh).");

        // Two columns of rows, as the worksheets print them, through the real queue.
        QtPrinter printer;
        // When the test queue is already the default, nothing is selected, so the printer has to
        // find the default queue by itself.
        if (QPrinterInfo::defaultPrinterName() != CupsTestQueue::name())
            printer.select_queue(CupsTestQueue::name());
        QCOMPARE(printer.current_queue(), CupsTestQueue::name());
        set_printer_font(printer);
        QCOMPARE(printer.font_name(), QStringLiteral("Courier"));
        QCOMPARE(printer.font_size(), 12.0);

        width_ = printer.width();
        QVERIFY(width_ > 0);
        // The fraction is dropped here, and the column test repeats the same calculation so that
        // both round alike.
        const int margin = static_cast<int>(0.04 * width_);
        // The time in milliseconds makes the marker new for each run, so an older printout still
        // in the output file is not taken for this one.
        marker_ = QStringLiteral("Marker%1").arg(QDateTime::currentMSecsSinceEpoch());

        // The empty line puts the marker on the second line of page one. The page test needs this
        // to show that page two starts higher up.
        QVERIFY(printer.end_line());
        QVERIFY(printer.set_current_x(margin));
        QVERIFY(printer.print_text(marker_));
        QVERIFY(printer.end_line());
        for (int row = 1; row <= row_count; ++row) {
            QVERIFY(printer.set_current_x(margin));
            QVERIFY(printer.print_text(left_word(row)));
            QVERIFY(printer.set_current_x(width_ / 2));
            QVERIFY(printer.print_text(right_word(row)));
            // Odd rows print a positive number and even rows a negative one, so both forms of the
            // sign place are on paper.
            QVERIFY(printer.print_number(row % 2 ? row : -row));
            QVERIFY(printer.end_line());
        }
        QVERIFY(printer.end_doc());
        QVERIFY(!printer.failed());

        // The print system works on the job after end_doc has returned, so the file may be read
        // only once the marker has appeared in it.
        QVERIFY2(CupsTestQueue::wait_for_printout(marker_, 90000),
                 qPrintable(QStringLiteral("No printout with %1 appeared in %2")
                                .arg(marker_, CupsTestQueue::output_file())));
        layout_ = test::pdf_layout_text(CupsTestQueue::output_file());
        words_ = test::pdf_words(CupsTestQueue::output_file());
        QVERIFY(!words_.isEmpty());
    }

    void rows_come_out_in_order_once_each()
    {
        // A missing word has position -1, which is not above the starting value, so it fails here
        // as well as a word out of order.
        int last = -1;
        for (int row = 1; row <= row_count; ++row) {
            const int at = layout_.indexOf(left_word(row));
            QVERIFY2(at > last, qPrintable(left_word(row)));
            QCOMPARE(layout_.count(left_word(row)), 1);
            last = at;
        }
        QVERIFY(layout_.indexOf(marker_) < layout_.indexOf(left_word(1)));
    }

    void numbers_keep_their_sign_place()
    {
        // " 1 " after R001, "-2 " after R002: the sign stands in the blank's place.
        QVERIFY(QRegularExpression(QStringLiteral("\\bR001 1\\b")).match(layout_).hasMatch());
        QVERIFY(QRegularExpression(QStringLiteral("\\bR002-2\\b")).match(layout_).hasMatch());
    }

    void a_full_page_continues_at_the_top_of_the_next()
    {
        // Skipping empty parts drops the piece after a form feed at the end, which would otherwise
        // count as a page.
        const QStringList pages = layout_.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
        QVERIFY2(pages.size() >= 2, qPrintable(layout_));
        QVERIFY(pages.at(0).contains(marker_));
        QVERIFY(pages.at(0).contains(left_word(1)));
        QVERIFY(!pages.at(0).contains(left_word(row_count)));
        QVERIFY(pages.at(1).contains(left_word(row_count)));

        // The first row of page two is the one after the last row of page one, at the top.
        int last_on_first = 0;
        // The loop is sure to end, since the last row was just shown not to be on page one.
        while (pages.at(0).contains(left_word(last_on_first + 1)))
            ++last_on_first;
        QVERIFY(last_on_first > 30);
        const test::PdfWord next = test::find_pdf_word(words_, left_word(last_on_first + 1));
        QCOMPARE(next.page, 1);
        const test::PdfWord marker = test::find_pdf_word(words_, marker_);
        QCOMPARE(marker.page, 0);
        // y grows downwards from the top of the page, so the smaller value is the higher line.
        QVERIFY2(next.y < marker.y, "page two should begin where page one's empty first line is");
    }

    void second_column_starts_at_half_the_width()
    {
        // Both columns are measured from the same left edge, so their distance on paper is
        // half the width less the margin.
        const double margin_points = static_cast<int>(0.04 * width_) / 20.0;
        // On a width of 11520 the margin is 460 twips or 23 points and the middle is 288 points,
        // so the columns should stand 265 points apart.
        const double expected = width_ / 2 / 20.0 - margin_points;
        for (int row : {1, 3, row_count - 1}) { // odd rows: no minus sign joins the word
            const test::PdfWord left = test::find_pdf_word(words_, left_word(row));
            const test::PdfWord right = test::find_pdf_word(words_, right_word(row));
            // A word that was not found comes back with an empty text, and its position would mean
            // nothing.
            QVERIFY(!left.text.isEmpty() && !right.text.isEmpty());
            QCOMPARE(left.page, right.page);
            QVERIFY2(qAbs(right.x - left.x - expected) < 1.0,
                     qPrintable(QStringLiteral("row %1: %2 apart, expected %3")
                                    .arg(row)
                                    .arg(right.x - left.x)
                                    .arg(expected)));
            QVERIFY(qAbs(right.y - left.y) < 0.5);
        }
        // Same x positions on every page.
        const test::PdfWord first = test::find_pdf_word(words_, left_word(1));
        const test::PdfWord last = test::find_pdf_word(words_, left_word(row_count));
        QCOMPARE(last.page, 1);
        QVERIFY(qAbs(first.x - last.x) < 0.5);
    }

    void a_stopped_queue_is_reported()
    {
        SQ_REQUIRE_SERVICE(geteuid() == 0, "Only root can set up a stopped print queue.");
        const QString queue = QStringLiteral("SkyquillStoppedTest");
        // The guard is set before the queue is made, because a failing QVERIFY leaves the function
        // at once and the queue would stay on the system.
        const auto remove = qScopeGuard([&] {
            run(QStringLiteral("lpadmin"), {QStringLiteral("-x"), queue});
        });
        // The queue writes to /dev/null, so no paper or file could come of it even if a job got
        // through.
        QVERIFY(run(QStringLiteral("lpadmin"),
                    {QStringLiteral("-p"), queue, QStringLiteral("-v"),
                     QStringLiteral("file:///dev/null"), QStringLiteral("-m"),
                     QStringLiteral("lsb/usr/cupsfilters/Generic-PDF_Printer-PDF.ppd")}));
        QVERIFY(run(QStringLiteral("cupsdisable"), {queue}));

        QtPrinter printer;
        printer.select_queue(queue);
        // The width is the first thing asked of the printer, and that is already enough to find
        // the queue stopped.
        QCOMPARE(printer.width(), 0);
        QCOMPARE(printer.failure(), PrinterFailure::printer_stopped);
        QVERIFY(!printer.end_doc());
    }
};

QTEST_MAIN(TestCupsPrinting)
#include "test_cups_printing.moc"
