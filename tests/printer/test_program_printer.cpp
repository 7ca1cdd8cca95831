// The program printer is made on its first use, not at start-up: what the start asks of it
// (the printer font) waits and reaches it as it is made, before anything is printed. The
// print system is pointed at a print server that does not exist, so that the font step's
// silent failure shows that it ran.

#include "printer/printer_setup.h"
#include "printer/program_printer.h"
#include "printer/qt_printer.h"
#include "support/recording_printer.h"
#include "support/scoped_program_printer.h"

#include <QApplication>
#include <QtTest>

using namespace sq;
using Kind = sq::test::PrinterOperation::Kind;

class TestProgramPrinter : public QObject {
    Q_OBJECT

private slots:
    // First in this process: nothing has made the system's printer yet.
    void start_up_font_waits_for_the_printer_and_comes_first()
    {
        QVERIFY(!system_printer_made());
        set_printer_font();
        QStringList seen;
        with_program_printer([&seen](Printer& printer) {
            // A step queued after the font finds it already tried: with no printer the font
            // step failed, silently.
            seen << QStringLiteral("%1 %2 failure %3 failed %4")
                        .arg(printer.font_name())
                        .arg(printer.font_size())
                        .arg(int(printer.failure()))
                        .arg(printer.failed() ? QStringLiteral("true") : QStringLiteral("false"));
        });
        QVERIFY2(!system_printer_made(), "the font step made the printer");
        QVERIFY(seen.isEmpty());

        Printer& printer = program_printer();
        QVERIFY(system_printer_made());
        QCOMPARE(&printer, static_cast<Printer*>(&system_printer()));
        QCOMPARE(seen,
                 QStringList{QStringLiteral("Courier 12 failure %1 failed false")
                                 .arg(int(PrinterFailure::no_printer))});
        // The steps ran once.
        program_printer();
        QCOMPARE(seen.size(), 1);
    }

    // Once the printer is made, and on a stand-in, a step runs at once.
    void steps_run_at_once_on_a_made_or_stand_in_printer()
    {
        program_printer();
        int runs = 0;
        with_program_printer([&runs](Printer&) { ++runs; });
        QCOMPARE(runs, 1);

        test::RecordingPrinter recording;
        test::ScopedProgramPrinter use(recording);
        set_printer_font();
        QCOMPARE(recording.operations().size(), std::size_t(2));
        QCOMPARE(recording.operations().at(0).kind, Kind::font_name);
        QCOMPARE(recording.operations().at(1).kind, Kind::font_size);
    }
};

int main(int argc, char** argv)
{
    // A print server that does not exist: the print system then knows no printer at all.
    qputenv("CUPS_SERVER", "/nonexistent/skyquill-no-print-server.sock");
    QApplication app(argc, argv);
    TestProgramPrinter test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_program_printer.moc"
