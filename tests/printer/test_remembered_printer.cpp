// The printer chosen in Printer Setup serves the next start, through real print queues: a
// queue of the test's own is chosen and remembered, a new printer (the next start) prints on
// it; once the queue is removed, the printout goes to the default printer, the user is told
// once, and the name is forgotten. The remembering file lives in a configuration folder of
// the test's own.

#include "printer/qt_printer.h"
#include "printer/remembered_printer.h"
#include "support/cups_test_queue.h"
#include "support/required_service.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QPrinterInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>
#include <unistd.h>

using namespace sq;
using test::CupsTestQueue;

namespace {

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

// A queue that writes each job to file; true once the print system lists it.
bool make_queue(const QString& name, const QString& file)
{
    QFile::remove(file);
    return run(QStringLiteral("lpadmin"),
               {QStringLiteral("-p"), name, QStringLiteral("-E"), QStringLiteral("-v"),
                QStringLiteral("file://") + file, QStringLiteral("-m"),
                QStringLiteral("lsb/usr/cupsfilters/Generic-PDF_Printer-PDF.ppd")})
        && QTest::qWaitFor([&] { return QPrinterInfo::availablePrinterNames().contains(name); },
                           10000);
}

bool print_marker(Printer& printer, const QString& marker)
{
    return printer.print_text(marker) && printer.end_line() && printer.end_doc();
}

QString new_marker(const char* what)
{
    return QStringLiteral("%1%2").arg(QLatin1String(what)).arg(QDateTime::currentMSecsSinceEpoch());
}

} // namespace

class TestRememberedPrinter : public QObject {
    Q_OBJECT

    QTemporaryDir config_home_;
    QStringList notes_;

private slots:
    void initTestCase()
    {
        QVERIFY(config_home_.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config_home_.path()));
        set_printer_note_handler([this](const QString& text) { notes_ << text; });
    }

    void init()
    {
        notes_.clear();
        remember_printer(QString());
    }

    void the_name_is_kept_in_a_file_of_its_own()
    {
        QVERIFY(remembered_printer_file().startsWith(config_home_.path() + QLatin1Char('/')));
        QCOMPARE(QFileInfo(remembered_printer_file()).fileName(), QStringLiteral("printer.conf"));
        remember_printer(QStringLiteral("Office Laser"));
        QCOMPARE(remembered_printer(), QStringLiteral("Office Laser"));
        QVERIFY(QFile::exists(remembered_printer_file()));
        remember_printer(QString());
        QCOMPARE(remembered_printer(), QString());
    }

    // What the set-up dialog chose is what is kept: a queue, or nothing for the default
    // printer and a file.
    void the_set_up_choice_is_remembered()
    {
        QtPrinter printer;
        printer.select_queue(QStringLiteral("Chosen"));
        remember_chosen_printer(printer);
        QCOMPARE(remembered_printer(), QStringLiteral("Chosen"));
        printer.select_pdf_file(config_home_.filePath(QStringLiteral("out.pdf")));
        remember_chosen_printer(printer);
        QCOMPARE(remembered_printer(), QString());
        printer.select_queue(QStringLiteral("Chosen"));
        remember_chosen_printer(printer);
        printer.select_system_printer();
        remember_chosen_printer(printer);
        QCOMPARE(remembered_printer(), QString());
    }

    void without_a_remembered_name_the_default_serves()
    {
        QtPrinter printer;
        use_remembered_printer(printer);
        QCOMPARE(printer.chosen_queue(), QString());
    }

    void the_next_start_prints_on_the_remembered_queue_until_it_is_gone()
    {
        SQ_REQUIRE_SERVICE(geteuid() == 0 && CupsTestQueue::exists(),
                           "Print queues of the test's own need root and the test services.");
        // Two queues of the test's own, so that no other test's printout comes between: the
        // one chosen, and the default printer of this test.
        const QString queue = QStringLiteral("SkyquillRemembered%1").arg(getpid());
        const QString fallback = QStringLiteral("SkyquillFallback%1").arg(getpid());
        // Beside the services' own output, where the print system may write.
        const QDir output_folder = QFileInfo(CupsTestQueue::output_file()).dir();
        const QString output = output_folder.filePath(queue + QStringLiteral(".pdf"));
        const QString fallback_output = output_folder.filePath(fallback + QStringLiteral(".pdf"));
        const QByteArray default_before = qgetenv("PRINTER");
        auto remove_queues = qScopeGuard([&] {
            for (const QString& name : {queue, fallback})
                run(QStringLiteral("lpadmin"), {QStringLiteral("-x"), name});
            QFile::remove(output);
            QFile::remove(fallback_output);
            qputenv("PRINTER", default_before);
            qputenv("LPDEST", default_before);
        });
        for (const QString& name : {queue, fallback})
            QVERIFY(make_queue(name, output_folder.filePath(name + QStringLiteral(".pdf"))));
        qputenv("PRINTER", fallback.toUtf8());
        qputenv("LPDEST", fallback.toUtf8());
        QCOMPARE(QPrinterInfo::defaultPrinterName(), fallback);

        {
            QtPrinter this_start;
            this_start.select_queue(queue);
            remember_chosen_printer(this_start);
        }
        QCOMPARE(remembered_printer(), queue);

        QtPrinter next_start;
        use_remembered_printer(next_start);
        QCOMPARE(next_start.current_queue(), queue);
        const QString on_remembered = new_marker("Remembered");
        QVERIFY(print_marker(next_start, on_remembered));
        QVERIFY2(CupsTestQueue::wait_for_printout_on(queue, output, on_remembered, 90000),
                 qPrintable(output));
        QVERIFY(notes_.isEmpty());

        QVERIFY(run(QStringLiteral("lpadmin"), {QStringLiteral("-x"), queue}));
        QTRY_VERIFY_WITH_TIMEOUT(!QPrinterInfo::availablePrinterNames().contains(queue), 10000);

        // The printer of this start falls back and tells once; the name is forgotten, so a
        // later start tells nothing.
        const QString on_default = new_marker("Default");
        QVERIFY(print_marker(next_start, on_default));
        QVERIFY(!next_start.failed());
        QCOMPARE(notes_,
                 QStringList{QStringLiteral("The printer \"%1\" chosen in Printer Setup is no "
                                            "longer installed, so printing goes to the default "
                                            "printer.")
                                 .arg(queue)});
        QVERIFY2(CupsTestQueue::wait_for_printout_on(fallback, fallback_output, on_default, 90000),
                 qPrintable(fallback_output));
        QCOMPARE(remembered_printer(), QString());
        QCOMPARE(next_start.current_queue(), fallback);

        const QString again = new_marker("Again");
        QVERIFY(print_marker(next_start, again));
        QVERIFY(CupsTestQueue::wait_for_printout_on(fallback, fallback_output, again, 90000));
        QtPrinter later_start;
        use_remembered_printer(later_start);
        QCOMPARE(later_start.current_queue(), fallback);
        QCOMPARE(notes_.size(), 1);
    }
};

QTEST_MAIN(TestRememberedPrinter)
#include "test_remembered_printer.moc"
