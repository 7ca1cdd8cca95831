// The system printer layer with its output sent to a PDF file (the set-up dialog's "print to
// file"), its failures, and the set-up dialog itself.

#include "printer/printer_setup.h"
#include "printer/qt_printer.h"
#include "support/pdf_reader.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QPrinterInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>

using namespace sq;

namespace {

// Runs the action on the first modal window that opens (or gives up after 10 s, closing it,
// so that a dialog can never hang the test).
class ModalHandler {
public:
    // Create the handler before the call that opens the dialog. That call blocks in the dialog's
    // own event loop, which still delivers this timer's ticks, and so the action runs while the
    // call is waiting.
    explicit ModalHandler(std::function<void(QWidget*)> action)
        : action_(std::move(action))
    {
        poll_.setInterval(20);
        // The lambda keeps a pointer to this object, so the handler must not be moved. The timer
        // is a member, and destroying the handler ends the polling with it.
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            // The flag limits the action to one window: later ticks that find the same dialog
            // still open, or another one after it, leave it alone.
            if (modal && !handled_) {
                handled_ = true;
                // The class name is read before the action runs, since the action may close the
                // window.
                class_name_ = QString::fromLatin1(modal->metaObject()->className());
                action_(modal);
            }
            // Ticks count from construction, with or without a window. At 20 ms each, 500 ticks
            // make about 10 s; from the 501st on, whatever modal window is active gets closed and
            // the time-out is noted for the test to check.
            if (++ticks_ > 500 && modal) {
                timed_out_ = true;
                modal->close();
            }
        });
        poll_.start();
    }
    QString class_name() const { return class_name_; }
    bool timed_out() const { return timed_out_; }

private:
    std::function<void(QWidget*)> action_;
    QTimer poll_;
    bool handled_ = false;
    bool timed_out_ = false;
    int ticks_ = 0;
    QString class_name_;
};

// The first page drawn small, to look at its colours.
QImage first_page_image(const QString& pdf, const QString& folder)
{
    // With -singlefile pdftoppm writes one page and adds just ".png" to this name, with no page
    // number. At 36 dots per inch an A4 page comes out about 298 by 421 pixels.
    const QString base = folder + QStringLiteral("/page");
    QProcess render;
    render.start(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-r"), QStringLiteral("36"), QStringLiteral("-png"),
                  QStringLiteral("-singlefile"), pdf, base});
    // A false result covers a program that could not be started as well as one that ran too long.
    // The caller gets a null image either way.
    if (!render.waitForFinished(30000)) {
        render.kill();
        render.waitForFinished(1000);
        return {};
    }
    // If no picture was written, loading fails and the image is null as well, so a single isNull()
    // check serves the caller for each kind of failure.
    return QImage(base + QStringLiteral(".png"));
}

// Visibility is asked for because a message box that was closed but not yet deleted is still among
// the top-level widgets.
bool has_message_box()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.cbegin(), windows.cend(),
                       [](QWidget* w) { return qobject_cast<QMessageBox*>(w) && w->isVisible(); });
}

} // namespace

// One object runs all the tests, so they share this folder. Each test therefore uses file names of
// its own; a check that a file does not exist would otherwise meet one left by an earlier test.
class TestQtPrinter : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString file(const QString& name) const { return dir_.filePath(name); }

private slots:
    void number_text_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        // The first character is the place of the sign, blank for zero and above, and one blank
        // follows the digits: 87 takes four characters, -120 takes five.
        QTest::newRow("5") << 5 << " 5 ";
        QTest::newRow("0") << 0 << " 0 ";
        QTest::newRow("87") << 87 << " 87 ";
        QTest::newRow("-5") << -5 << "-5 ";
        QTest::newRow("-120") << -120 << "-120 ";
    }
    void number_text()
    {
        QFETCH(int, value);
        QFETCH(QString, text);
        QCOMPARE(printed_number_text(value), text);
    }

    void prints_to_a_chosen_pdf_file()
    {
        QtPrinter printer;
        printer.select_pdf_file(file(QStringLiteral("card.pdf")));
        set_printer_font(printer);
        QVERIFY(printer.print_text(QStringLiteral("Score =")));
        QVERIFY(printer.print_number(87));
        QVERIFY(printer.print_text(QStringLiteral("%")));
        QVERIFY(printer.end_line());
        QVERIFY(printer.end_doc());
        QVERIFY(!printer.failed());
        // "Score =  87 %" in a fixed-pitch font: the number's blanks keep their places.
        const auto words = test::pdf_words(file(QStringLiteral("card.pdf")));
        const test::PdfWord score = test::find_pdf_word(words, QStringLiteral("Score"));
        const test::PdfWord number = test::find_pdf_word(words, QStringLiteral("87"));
        const test::PdfWord percent = test::find_pdf_word(words, QStringLiteral("%"));
        // A Courier character is 0.6 of the font size wide: 0.6 * 12 points = 7.2 points.
        const double char_width = 7.2; // points, Courier 12
        // The words have to be found before their positions can be compared.
        QVERIFY(!score.text.isEmpty() && !number.text.isEmpty() && !percent.text.isEmpty());
        // "Score =" fills places 0 to 6 and " 87 " places 7 to 10, so the digit 8 stands at place
        // 8 and the percent sign at place 11, counted from the S.
        QVERIFY(qAbs(number.x - score.x - 8 * char_width) < 0.5);
        QVERIFY(qAbs(percent.x - score.x - 11 * char_width) < 0.5);
    }

    void nothing_printed_sends_nothing()
    {
        QtPrinter printer;
        printer.select_pdf_file(file(QStringLiteral("empty.pdf")));
        // Asking for the width and moving the position must not begin a document. end_doc then
        // succeeds with nothing to send, and the file is not created.
        QVERIFY(printer.width() > 0);
        QVERIFY(printer.set_current_x(300));
        QVERIFY(printer.end_doc());
        QVERIFY(!QFileInfo::exists(file(QStringLiteral("empty.pdf"))));
    }

    void current_x_moves_past_the_text()
    {
        QtPrinter printer;
        printer.select_pdf_file(file(QStringLiteral("x.pdf")));
        set_printer_font(printer);
        QVERIFY(printer.set_current_x(500));
        QVERIFY(printer.print_text(QStringLiteral("ABCD")));
        // Courier (Liberation Mono) 12 points: every character is 0.6 em = 144 twips wide.
        QVERIFY(qAbs(printer.current_x() - (500 + 4 * 144)) < 2);
        QVERIFY(printer.print_number(-3));
        // "-3 " adds three characters, the sign, the digit and the blank after it: 500 + 7 * 144 =
        // 1508 twips. The end of the line takes the position back to 0.
        QVERIFY(qAbs(printer.current_x() - (500 + 7 * 144)) < 2);
        QVERIFY(printer.end_line());
        QCOMPARE(printer.current_x(), 0.0);
        QVERIFY(printer.end_doc());
    }

    void width_is_the_printable_width_in_twips()
    {
        QtPrinter printer;
        printer.select_pdf_file(file(QStringLiteral("w.pdf")));
        const int width = printer.width();
        // Any paper from A5 to A3 across: between 5 and 12 inches.
        QVERIFY2(width > 5 * 1440 && width < 12 * 1440, qPrintable(QString::number(width)));
    }

    void a_missing_queue_fails_until_told()
    {
        QtPrinter printer;
        printer.select_queue(QStringLiteral("NoSuchSkyquillQueue"));
        // Selecting a queue does not check it: the name is accepted as given, and the failure
        // shows when the width is asked for, which then comes back as 0.
        QCOMPARE(printer.current_queue(), QStringLiteral("NoSuchSkyquillQueue"));
        QCOMPARE(printer.width(), 0);
        // The kind of failure depends on the machine running the test, as a system without
        // printers is told apart from one that merely lacks this queue.
        QCOMPARE(printer.failure(),
                 QPrinterInfo::availablePrinterNames().isEmpty()
                     ? PrinterFailure::no_printer
                     : PrinterFailure::printer_unavailable);
        QVERIFY(!printer.set_current_x(100));
        QVERIFY(!printer.print_text(QStringLiteral("lost")));
        QVERIFY(!printer.end_line());
        // end_doc passes the failure on through its false result and clears it, so failed() is
        // false afterwards. The calls before it change nothing about the failure.
        QVERIFY(!printer.end_doc());
        QVERIFY(!printer.failed());
    }

    void a_file_that_cannot_be_written_is_a_printer_error()
    {
        QtPrinter printer;
        printer.select_pdf_file(QStringLiteral("/nonexistent-skyquill-folder/sheet.pdf"));
        // Printing the text succeeds although the folder does not exist; the error comes out at
        // end_doc.
        QVERIFY(printer.print_text(QStringLiteral("1.   7 + 5 =")));
        QVERIFY(!printer.end_doc());
        // The kind can still be read after end_doc has cleared the failed state, so a caller can
        // end the document first and then say what went wrong.
        QCOMPARE(printer.failure(), PrinterFailure::printer_error);
        QVERIFY(!printer.failed());

        // Ready for the next printout once the failure has been reported.
        printer.select_pdf_file(file(QStringLiteral("after.pdf")));
        QVERIFY(printer.print_text(QStringLiteral("Again")));
        QVERIFY(printer.end_doc());
        QVERIFY(test::pdf_layout_text(file(QStringLiteral("after.pdf")))
                    .contains(QStringLiteral("Again")));
    }

    void a_failure_discards_the_half_printed_document()
    {
        QtPrinter printer;
        printer.select_pdf_file(file(QStringLiteral("half.pdf")));
        QVERIFY(printer.print_text(QStringLiteral("First")));
        // The refused font puts the printer into the failed state in the middle of a document.
        // "Second" is then refused, and end_doc drops "First" too, so no file appears.
        QVERIFY(!printer.set_font_name(QStringLiteral("No Such Skyquill Font")));
        QCOMPARE(printer.failure(), PrinterFailure::font_unavailable);
        QVERIFY(!printer.print_text(QStringLiteral("Second")));
        QVERIFY(!printer.end_doc());
        QVERIFY(!QFileInfo::exists(file(QStringLiteral("half.pdf"))));
    }

    void printer_font_ignores_failures()
    {
        QtPrinter printer;
        printer.select_queue(QStringLiteral("NoSuchSkyquillQueue"));
        // The missing queue makes the font calls fail, but set_printer_font leaves no failure
        // behind for the next printout to trip over.
        set_printer_font(printer);
        QVERIFY(!printer.failed());
    }

    void window_image_fills_the_page_width()
    {
        QWidget window;
        // The window is four times as wide as it is high and is never shown, so its picture has to
        // come from the widget itself, not from the screen.
        window.resize(400, 100);
        QPalette colours = window.palette();
        colours.setColor(QPalette::Window, Qt::red);
        window.setPalette(colours);
        window.setAutoFillBackground(true);

        QtPrinter printer;
        const QString pdf = file(QStringLiteral("window.pdf"));
        printer.select_pdf_file(pdf);
        QVERIFY(printer.print_window_image(window));
        const QImage page = first_page_image(pdf, dir_.path());
        QVERIFY(!page.isNull());
        // Red across the width near the top, white paper below the picture.
        const int top = page.height() / 20;
        // On an A4 page the sampled row is 421 / 20 = 21 pixels down, inside a picture up to about
        // 74 pixels high. The outer samples lie an eighth of the width in from the edges, clear of
        // the margins. The middle of the page, row 210, is far below the picture.
        for (int x : {page.width() / 8, page.width() / 2, page.width() * 7 / 8}) {
            const QColor colour = page.pixelColor(x, top);
            QVERIFY2(colour.red() > 240 && colour.green() < 16 && colour.blue() < 16,
                     qPrintable(colour.name()));
        }
        QCOMPARE(page.pixelColor(page.width() / 2, page.height() / 2), QColor(Qt::white));
    }

    void cancelled_set_up_changes_nothing_and_shows_nothing()
    {
        QtPrinter printer;
        printer.select_pdf_file(file(QStringLiteral("kept.pdf")));
        // The cast relies on the modal window being a dialog, which the class name check below
        // confirms.
        ModalHandler handler([](QWidget* dialog) { static_cast<QDialog*>(dialog)->reject(); });
        QVERIFY(!printer.show_setup_dialog(nullptr));
        QVERIFY(!handler.timed_out());
        QCOMPARE(handler.class_name(), QStringLiteral("QPrintDialog"));
        QVERIFY(!has_message_box());
        // The file selected before the cancelled dialog is still the target, which printing to it
        // proves.
        QVERIFY(printer.print_text(QStringLiteral("Kept")));
        QVERIFY(printer.end_doc());
        QVERIFY(test::pdf_layout_text(file(QStringLiteral("kept.pdf")))
                    .contains(QStringLiteral("Kept")));
    }

    void set_up_choice_serves_later_printouts()
    {
        const QString pdf = file(QStringLiteral("chosen.pdf"));
        QtPrinter printer;
        QStringList confirm_captions;
        ModalHandler handler([&pdf, &confirm_captions](QWidget* modal) {
            auto* dialog = qobject_cast<QPrintDialog*>(modal);
            // These are the object names inside Qt's own print dialog. If a lookup finds nothing,
            // the dialog is closed and the test fails instead of using a null pointer.
            auto* printers = modal->findChild<QComboBox*>(QStringLiteral("printers"));
            auto* name = modal->findChild<QLineEdit*>(QStringLiteral("filename"));
            auto* buttons = modal->findChild<QDialogButtonBox*>();
            if (!dialog || !printers || !name || !buttons) {
                modal->close();
                return;
            }
            confirm_captions << buttons->button(QDialogButtonBox::Ok)->text();
            printers->setCurrentIndex(printers->count() - 1); // "Print to File (PDF)"
            name->setText(pdf);
            // The caption is read a second time because switching to another printer could make
            // the dialog change it.
            confirm_captions << buttons->button(QDialogButtonBox::Ok)->text();
            dialog->accept();
        });
        QVERIFY(printer.show_setup_dialog(nullptr));
        QVERIFY(!handler.timed_out());
        // The set-up prints nothing, so its button says so, whatever printer is chosen.
        QCOMPARE(confirm_captions, (QStringList{QStringLiteral("OK"), QStringLiteral("OK")}));
        // A file is no queue, so the queue name is empty once the file entry is chosen.
        QCOMPARE(printer.current_queue(), QString());
        // Two documents in a row show that the choice outlives end_doc: the second goes to the
        // same file without another set-up.
        for (int i = 0; i < 2; ++i) {
            QVERIFY(printer.print_text(QStringLiteral("Chosen%1").arg(i)));
            QVERIFY(printer.end_doc());
            QVERIFY(test::pdf_layout_text(pdf).contains(QStringLiteral("Chosen%1").arg(i)));
        }
    }
};

QTEST_MAIN(TestQtPrinter)
#include "test_qt_printer.moc"
