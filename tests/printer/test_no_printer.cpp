// The printer layer on a system without any printer: the print system is pointed at a print
// server that does not exist, so Qt's real printer support finds no printer at all.

#include "printer/printer_setup.h"
#include "printer/program_printer.h"
#include "printer/qt_printer.h"
#include "support/pdf_reader.h"

#include <QApplication>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>
#include <functional>

using namespace sq;

using Operation = std::function<bool(QtPrinter&)>;
// Needed so that a function can be a value in the test table and be fetched again by QFETCH.
Q_DECLARE_METATYPE(Operation)

class TestNoPrinter : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // This proves that the setting made in main took effect. Qt runs initTestCase first and
        // stops if it fails, so no later test can reach a real printer.
        QVERIFY2(QPrinterInfo::availablePrinterNames().isEmpty(),
                 "the print system still lists printers; this test needs none");
    }

    void every_operation_fails_with_no_printer_data()
    {
        QTest::addColumn<Operation>("operation");
        // Success for the width means a number above 0; the other rows pass on the operation's own
        // result.
        QTest::newRow("width") << Operation([](QtPrinter& p) { return p.width() > 0; });
        QTest::newRow("font name")
            << Operation([](QtPrinter& p) { return p.set_font_name(QStringLiteral("Courier")); });
        QTest::newRow("font size") << Operation([](QtPrinter& p) { return p.set_font_size(12); });
        QTest::newRow("text") << Operation(
            [](QtPrinter& p) { return p.print_text(QStringLiteral("1 + 1 =")); });
        QTest::newRow("number") << Operation([](QtPrinter& p) { return p.print_number(7); });
        QTest::newRow("line end") << Operation([](QtPrinter& p) { return p.end_line(); });
        QTest::newRow("window image") << Operation([](QtPrinter& p) {
            QWidget window;
            window.resize(100, 50);
            return p.print_window_image(window);
        });
    }
    void every_operation_fails_with_no_printer()
    {
        QFETCH(Operation, operation);
        QtPrinter printer;
        QVERIFY(!operation(printer));
        QVERIFY(printer.failed());
        QCOMPARE(printer.failure(), PrinterFailure::no_printer);
        // Only the presence of a text is checked here, not its wording.
        QVERIFY(!printer.failure_text().isEmpty());

        // Nothing more happens until the caller has heard of it; end_doc reports it once.
        QVERIFY(!printer.print_text(QStringLiteral("more")));
        // This call hands the failure over and clears failed(), while the reason can still be read
        // afterwards.
        QVERIFY(!printer.end_doc());
        QVERIFY(!printer.failed());
        QCOMPARE(printer.width(), 0);
        QCOMPARE(printer.failure(), PrinterFailure::no_printer);
    }

    void printer_font_is_set_silently()
    {
        QtPrinter printer;
        // The table above shows that setting the font name or size fails on this system.
        // set_printer_font must leave no pending failure behind, or the first real printout would
        // be refused.
        set_printer_font(printer);
        QVERIFY(!printer.failed());
        // Without an argument the font goes to the program printer, hence the check on that one.
        set_printer_font();
        QVERIFY(!program_printer().failed());
        // Later failures are reported again.
        QVERIFY(!printer.print_text(QStringLiteral("x")));
        QVERIFY(printer.failed());
    }

    void a_chosen_pdf_file_needs_no_printer()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("sheet.pdf"));
        QtPrinter printer;
        // The file is chosen before the font and the width are asked for, as either would
        // otherwise look for a printer and find none.
        printer.select_pdf_file(file);
        set_printer_font(printer);
        QVERIFY(printer.width() > 0);
        QVERIFY(printer.print_text(QStringLiteral("Name:")));
        // The document is finished here, and only then is the file read back. It goes away with
        // the temporary directory.
        QVERIFY(printer.end_doc());
        QVERIFY(test::pdf_layout_text(file).contains(QStringLiteral("Name:")));
    }

    void the_system_printer_is_missing_too()
    {
        // A cast to a reference throws if the system printer is of another type, so this line
        // checks the type as well as the empty queue name.
        QCOMPARE(dynamic_cast<QtPrinter&>(system_printer()).current_queue(), QString());
        QCOMPARE(program_printer().width(), 0);
        QCOMPARE(program_printer().failure(), PrinterFailure::no_printer);
        // The program printer is shared by the whole process, so a failure left pending would show
        // up in other tests that use it.
        program_printer().clear_failure();
    }
};

// The test has its own main because the environment must be set before the application exists and
// before the print system is first asked; QTEST_MAIN leaves no room for that.
int main(int argc, char** argv)
{
    // A print server that does not exist: the print system then knows no printer at all.
    qputenv("CUPS_SERVER", "/nonexistent/skyquill-no-print-server.sock");
    QApplication app(argc, argv);
    TestNoPrinter test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_no_printer.moc"
