// The recording printer that printout tests check layouts with, and the printer set-up
// procedures on the program printer.

#include "printer/printer_setup.h"
#include "printer/program_printer.h"
#include "support/recording_printer.h"
#include "support/scoped_program_printer.h"

#include <QtTest>

using namespace sq;
using test::PrinterOperation;
using test::RecordingPrinter;
using Kind = PrinterOperation::Kind;

// Needed to carry the enum through a test data column and QFETCH. The macro has to stand outside
// any namespace and before the type's first use there.
Q_DECLARE_METATYPE(sq::PrinterFailure)

class TestRecordingPrinter : public QObject {
    Q_OBJECT

private slots:
    void lays_out_columns_by_their_x()
    {
        RecordingPrinter printer(11520);
        // 0.04 * 11520 is 460.8, and the cast drops the fraction.
        const int margin = static_cast<int>(0.04 * printer.width());
        QCOMPARE(margin, 460);
        // Ending a line before anything is printed gives the empty first line of the expected
        // text.
        printer.end_line();
        printer.set_current_x(margin);
        printer.print_text(QStringLiteral("A"));
        printer.set_current_x(printer.width() / 2);
        printer.print_text(QStringLiteral("B ="));
        printer.print_number(-4);
        printer.end_line();
        printer.print_text(QStringLiteral("Score = "));
        printer.print_number(87);
        printer.print_text(QStringLiteral("%"));
        QVERIFY(printer.end_doc());
        // 460 twips is column 3 (of 144 twips), 5760 column 40.
        QCOMPARE(printer.document_lines(),
                 QStringList({QString(),
                              QStringLiteral("   A") + QString(36, QLatin1Char(' '))
                                  + QStringLiteral("B =-4 "),
                              QStringLiteral("Score =  87 %")}));
        const auto& operations = printer.operations();
        // This finds the first number printed, -4, and not the later 87. The result can be
        // dereferenced unchecked because numbers were printed above.
        const auto number = *std::find_if(operations.begin(), operations.end(), [](const auto& op) {
            return op.kind == Kind::print_number;
        });
        QCOMPARE(number.value, -4.0);
        QCOMPARE(number.text, QStringLiteral("-4 "));
    }

    void a_full_page_goes_on_at_the_top_of_the_next()
    {
        // Pages of three lines, and each round ends two. The third line holds " 2"; the blank line
        // after it is swallowed by the page change, so " 3" stands at the very top of the next
        // page.
        RecordingPrinter printer(11520, 3);
        for (int i = 1; i <= 4; ++i) {
            printer.set_current_x(144);
            printer.print_text(QString::number(i));
            printer.end_line();
            printer.end_line();
        }
        QVERIFY(printer.end_doc());
        QCOMPARE(printer.document_lines(),
                 QStringList({QStringLiteral(" 1"), QStringLiteral(""), QStringLiteral(" 2"),
                              QStringLiteral("<page>"), QStringLiteral(" 3"), QStringLiteral(""),
                              QStringLiteral(" 4"), QStringLiteral("")}));
        // A page change stays within the document; only one is recorded.
        QCOMPARE(printer.documents().size(), 1);
    }

    void a_failure_stops_the_printout_until_reported()
    {
        RecordingPrinter printer;
        // Operations count from 0: the text "one" is 0, the line end 1 and the text "two" 2, the
        // first to fail.
        printer.fail_from(2, PrinterFailure::printer_error);
        QVERIFY(printer.print_text(QStringLiteral("one")));
        QVERIFY(printer.end_line());
        QVERIFY(!printer.print_text(QStringLiteral("two")));
        QVERIFY(printer.failed());
        QCOMPARE(printer.failure(), PrinterFailure::printer_error);
        QVERIFY(!printer.end_doc());
        QVERIFY(!printer.failed());
        // The failed document is not kept, not even its first line, while the log of operations
        // still ends with the refused end_doc.
        QVERIFY(printer.documents().isEmpty());
        QCOMPARE(printer.operations().back().kind, Kind::end_doc);
        QVERIFY(!printer.operations().back().ok);
    }

    // The log names the failure as the code does, with the words the user is shown.
    void a_failure_is_logged_by_name_data()
    {
        QTest::addColumn<PrinterFailure>("failure");
        QTest::addColumn<QString>("name");
        QTest::newRow("no printer") << PrinterFailure::no_printer << QStringLiteral("no_printer");
        QTest::newRow("printer unavailable")
            << PrinterFailure::printer_unavailable << QStringLiteral("printer_unavailable");
        QTest::newRow("printer stopped")
            << PrinterFailure::printer_stopped << QStringLiteral("printer_stopped");
        QTest::newRow("font unavailable")
            << PrinterFailure::font_unavailable << QStringLiteral("font_unavailable");
        QTest::newRow("printer error")
            << PrinterFailure::printer_error << QStringLiteral("printer_error");
    }
    void a_failure_is_logged_by_name()
    {
        QFETCH(PrinterFailure, failure);
        QFETCH(QString, name);
        RecordingPrinter printer;
        printer.fail_from(0, failure);
        // The message must be announced before the call that logs it. QtTest fails the test if it
        // does not arrive word for word, so this is the actual check.
        QTest::ignoreMessage(
            QtWarningMsg,
            qPrintable(
                QStringLiteral("printing failed: %1 \"Failure made by the test.\"").arg(name)));
        QVERIFY(!printer.print_text(QStringLiteral("one")));
        printer.end_doc();
    }

    void printer_font_tries_both_steps_and_reports_nothing_data()
    {
        QTest::addColumn<int>("fail_from");
        // The value is the index of the first failing operation: 0 refuses the font name, 1 the
        // font size, and -1 refuses nothing.
        QTest::newRow("printer works") << -1;
        QTest::newRow("no printer") << 0;
        QTest::newRow("size refused") << 1;
    }
    void printer_font_tries_both_steps_and_reports_nothing()
    {
        QFETCH(int, fail_from);
        RecordingPrinter printer;
        printer.fail_from(fail_from, PrinterFailure::no_printer);
        test::ScopedProgramPrinter use(printer);
        set_printer_font();
        // Two operations in every row: the size is tried even after the name was refused, and
        // clearing the failure adds no entry of its own.
        QCOMPARE(printer.operations().size(), std::size_t(2));
        QCOMPARE(printer.operations().at(0).kind, Kind::font_name);
        QCOMPARE(printer.operations().at(0).text, QStringLiteral("Courier"));
        QCOMPARE(printer.operations().at(1).kind, Kind::font_size);
        QCOMPARE(printer.operations().at(1).value, 12.0);
        QVERIFY(!printer.failed());
    }

    void printer_set_up_goes_to_the_program_printer()
    {
        // The printer lives outside the block so that its operations can be read after the
        // replacement has ended. The inner block is needed to show that the program printer is a
        // different one again afterwards.
        RecordingPrinter printer;
        {
            test::ScopedProgramPrinter use(printer);
            // Both sides are compared as pointers to the base class, since QCOMPARE wants the same
            // type on each side.
            QCOMPARE(&program_printer(), static_cast<Printer*>(&printer));
            show_printer_setup();
        }
        QCOMPARE(printer.operations().size(), std::size_t(1));
        QCOMPARE(printer.operations().at(0).kind, Kind::setup_dialog);
        QVERIFY(&program_printer() != static_cast<Printer*>(&printer));
    }
};

QTEST_MAIN(TestRecordingPrinter)
#include "test_recording_printer.moc"
