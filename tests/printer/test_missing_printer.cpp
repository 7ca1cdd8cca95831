// The printer that stands in when the print module is missing: every printout fails as on a
// machine without a printer, with the system printer's own words, and end_doc reports the
// failure once.

#include "printer/missing_printer.h"

#include <QApplication>
#include <QWidget>
#include <QtTest>
#include <functional>

using namespace sq;

using Operation = std::function<bool(Printer&)>;
// A column of a test table can only hold types known to Qt's meta-type system, and this makes the
// function type one of them.
Q_DECLARE_METATYPE(Operation)

class TestMissingPrinter : public QObject {
    Q_OBJECT

private slots:
    void every_operation_fails_with_no_printer_data()
    {
        QTest::addColumn<Operation>("operation");
        // The width is a number, not a success flag, so the row turns it into one: a width of 0
        // counts as failure.
        QTest::newRow("width") << Operation([](Printer& p) { return p.width() > 0; });
        QTest::newRow("font name")
            << Operation([](Printer& p) { return p.set_font_name(QStringLiteral("Courier")); });
        QTest::newRow("font size") << Operation([](Printer& p) { return p.set_font_size(12); });
        QTest::newRow("text") << Operation(
            [](Printer& p) { return p.print_text(QStringLiteral("1 + 1 =")); });
        QTest::newRow("number") << Operation([](Printer& p) { return p.print_number(7); });
        QTest::newRow("line end") << Operation([](Printer& p) { return p.end_line(); });
        // The window is made inside the function and so exists only while its row runs.
        QTest::newRow("window image") << Operation([](Printer& p) {
            QWidget window;
            return p.print_window_image(window);
        });
        QTest::newRow("set-up dialog")
            << Operation([](Printer& p) { return p.show_setup_dialog(nullptr); });
    }
    void every_operation_fails_with_no_printer()
    {
        QFETCH(Operation, operation);
        // Each row gets a new printer, so the failure seen comes from that one operation.
        MissingPrinter printer;
        QVERIFY(!operation(printer));
        QVERIFY(printer.failed());
        QCOMPARE(printer.failure(), PrinterFailure::no_printer);
        QCOMPARE(printer.failure_text(), QStringLiteral("No printer is installed."));

        QVERIFY(!printer.print_text(QStringLiteral("more")));
        // end_doc returns false and ends the failed state, but failure() keeps its reason, so a
        // caller can still show why nothing was printed.
        QVERIFY(!printer.end_doc());
        QVERIFY(!printer.failed());
        QCOMPARE(printer.failure(), PrinterFailure::no_printer);
    }

    void nothing_printed_is_nothing_to_report()
    {
        // Without an attempt to print there is no failure, so end_doc succeeds even here.
        MissingPrinter printer;
        QVERIFY(printer.end_doc());
        QCOMPARE(printer.failure(), PrinterFailure::none);
    }
};

// The window row needs a QApplication, which this main creates.
QTEST_MAIN(TestMissingPrinter)
#include "test_missing_printer.moc"
