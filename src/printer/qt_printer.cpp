/*
 * Prints through Qt by collecting a document in memory first: text items are placed on pages in
 * twips, and only end_doc paints them on the device. Before a document begins and again before it
 * is sent, the target (system printer, chosen queue or PDF file) is checked and set on the one
 * QPrinter. Fonts, measurements and painting all depend on that object pointing at the right
 * printer. A failure at any step drops the collected pages, and further text is refused until the
 * failure is cleared.
 */
#include "printer/qt_printer.h"

#include "core/font_map.h"
#include "core/twips.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QPixmap>
#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QPrinterInfo>
#include <QWidget>

namespace sq {

namespace {

const QString document_name = QStringLiteral("Skyquill");

// The queue a printout goes to when the user has not chosen one: the default printer, or
// the only sensible pick when the system names none.
QString system_queue(const QStringList& installed)
{
    const QString default_name = QPrinterInfo::defaultPrinterName();
    // A default that is not among the installed queues is passed over for the first one listed.
    if (!default_name.isEmpty() && installed.contains(default_name))
        return default_name;
    return installed.isEmpty() ? QString() : installed.first();
}

} // namespace

QtPrinter::QtPrinter()
{
    printer_.setDocName(document_name);
}

QtPrinter::~QtPrinter() = default;

// Drops the document in progress, whose items were measured for the earlier target. The name is
// not checked here; point_at_target does that at the next use.
void QtPrinter::select_queue(const QString& queue_name)
{
    discard_document();
    target_ = Target::queue;
    chosen_queue_ = queue_name;
    remembered_ = false;
}

void QtPrinter::use_remembered_queue(const QString& queue_name)
{
    select_queue(queue_name);
    // Has to follow select_queue, which clears the flag.
    remembered_ = true;
}

QString QtPrinter::chosen_queue() const
{
    return target_ == Target::queue ? chosen_queue_ : QString();
}

void QtPrinter::select_pdf_file(const QString& path)
{
    discard_document();
    target_ = Target::pdf_file;
    chosen_queue_.clear();
    remembered_ = false;
    printer_.setOutputFormat(QPrinter::PdfFormat);
    printer_.setOutputFileName(path);
}

void QtPrinter::select_system_printer()
{
    discard_document();
    target_ = Target::system_printer;
    chosen_queue_.clear();
    remembered_ = false;
}

QString QtPrinter::current_queue() const
{
    switch (target_) {
    case Target::pdf_file:
        return {};
    case Target::queue:
        return chosen_queue_;
    case Target::system_printer:
        break;
    }
    return system_queue(QPrinterInfo::availablePrinterNames());
}

// Qt quietly turns an unknown or missing printer into a PDF file or another printer, so the
// queue is checked against the print system before every use.
PrinterFailure QtPrinter::point_at_target(QString* why)
{
    if (target_ == Target::pdf_file)
        return PrinterFailure::none;

    const QStringList installed = QPrinterInfo::availablePrinterNames();
    if (installed.isEmpty()) {
        *why = QCoreApplication::translate("QtPrinter", "No printer is installed.");
        return PrinterFailure::no_printer;
    }
    // Only a queue remembered from an earlier start falls back to the default. One chosen in this
    // run stays the target when it disappears, and the check below reports it as unavailable.
    if (target_ == Target::queue && remembered_ && !installed.contains(chosen_queue_)) {
        // The document in progress, if any, goes on to the default printer.
        const QString gone = chosen_queue_;
        // The target is switched before the handler is called, so the handler already sees the new
        // state, and clearing remembered_ keeps it from being told twice.
        target_ = Target::system_printer;
        chosen_queue_.clear();
        remembered_ = false;
        tell_remembered_queue_gone(gone);
    }
    const QString queue = target_ == Target::queue ? chosen_queue_ : system_queue(installed);
    // Can only be true for a chosen queue, since system_queue picks from the installed ones.
    if (!installed.contains(queue)) {
        *why = QCoreApplication::translate("QtPrinter", "The printer \"%1\" is not available.")
                   .arg(queue);
        return PrinterFailure::printer_unavailable;
    }
    // The setters run only when something differs, so repeated checks leave a printer that is
    // already right untouched.
    if (printer_.outputFormat() != QPrinter::NativeFormat || printer_.printerName() != queue
        || !printer_.outputFileName().isEmpty()) {
        printer_.setOutputFileName(QString());
        printer_.setOutputFormat(QPrinter::NativeFormat);
        printer_.setPrinterName(queue);
    }
    // The setters return nothing, so reading the values back is how a refused queue is noticed.
    if (printer_.outputFormat() != QPrinter::NativeFormat || printer_.printerName() != queue) {
        *why = QCoreApplication::translate("QtPrinter", "The printer \"%1\" cannot be used.")
                   .arg(queue);
        return PrinterFailure::printer_unavailable;
    }
    if (QPrinterInfo::printerInfo(queue).state() == QPrinter::Error) {
        *why =
            QCoreApplication::translate("QtPrinter", "The printer \"%1\" is stopped.").arg(queue);
        return PrinterFailure::printer_stopped;
    }
    return PrinterFailure::none;
}

// Turns a failed check into a recorded failure, which also discards the document in progress.
bool QtPrinter::make_ready()
{
    QString why;
    const PrinterFailure failure = point_at_target(&why);
    return failure == PrinterFailure::none || fail(failure, why);
}

bool QtPrinter::set_font_name(const QString& designed_name)
{
    if (failed() || !make_ready())
        return false;
    const QString family = installed_family(designed_name);
    if (!QFontDatabase::hasFamily(family))
        return fail(PrinterFailure::font_unavailable,
                    QCoreApplication::translate("QtPrinter", "The font \"%1\" is not installed.")
                        .arg(designed_name));
    // The designed name is kept, not the installed family; current_font maps it anew for each
    // item. After a failure the earlier font stays in force.
    font_name_ = designed_name;
    return true;
}

bool QtPrinter::set_font_size(double points)
{
    if (failed() || !make_ready())
        return false;
    // Written as a negation so that NaN is refused along with zero and negative sizes.
    if (!(points > 0.0))
        return fail(
            PrinterFailure::font_unavailable,
            QCoreApplication::translate("QtPrinter", "A font of %1 points cannot be printed.")
                .arg(points));
    font_size_ = points;
    return true;
}

QFont QtPrinter::current_font() const
{
    return designed_font(font_name_, font_size_);
}

// The printable part of the page without its margins. With 20 twips to the point, a width of 540
// points gives 10800 twips.
QRectF QtPrinter::printable_area_twips() const
{
    const QRectF points = printer_.pageLayout().paintRect(QPageLayout::Point);
    return {points.x() * twips_per_point, points.y() * twips_per_point,
            points.width() * twips_per_point, points.height() * twips_per_point};
}

int QtPrinter::width()
{
    // The page layout belongs to the current target, so the target is set before it is measured.
    if (failed() || !make_ready())
        return 0;
    return static_cast<int>(printable_area_twips().width());
}

bool QtPrinter::set_current_x(double twips)
{
    if (failed())
        return false;
    // Neither checks the printer nor begins a document. A position set before the first text is
    // kept, because beginning a document resets only y_.
    x_ = twips;
    return true;
}

bool QtPrinter::begin_document_if_needed()
{
    if (document_open_)
        return true;
    if (!make_ready())
        return false;
    // One empty page is there from the start, so pages_.back() is valid in print_text.
    pages_.assign(1, Page());
    y_ = 0;
    document_open_ = true;
    return true;
}

bool QtPrinter::print_text(const QString& text)
{
    if (failed() || !begin_document_if_needed())
        return false;
    const QFont font = current_font();
    // Measured on the printer itself, so the results are in its dots and must be converted: at 600
    // dots to the inch, 100 dots are 240 twips.
    const QFontMetricsF metrics(font, &printer_);
    const int dpi = printer_.resolution();
    const double line_height = dots_to_twips(metrics.height(), dpi);
    // On a page 15000 twips high, a line of 270 at 14800 would end at 15070 and so moves to a new
    // page. The test for y_ above 0 keeps a line taller than the page from leaving an empty page
    // before it. x_ is unchanged by the break.
    if (y_ > 0 && y_ + line_height > printable_area_twips().height()) {
        pages_.emplace_back();
        y_ = 0;
    }
    // Stores the baseline, not the top of the line, because drawText at a point places text by its
    // baseline. Empty text stores nothing but still begins the document.
    if (!text.isEmpty())
        pages_.back().push_back({x_, y_ + dots_to_twips(metrics.ascent(), dpi), font, text});
    x_ += dots_to_twips(metrics.horizontalAdvance(text), dpi);
    return true;
}

bool QtPrinter::print_number(int value)
{
    return print_text(printed_number_text(value));
}

bool QtPrinter::end_line()
{
    if (failed() || !begin_document_if_needed())
        return false;
    const QFontMetricsF metrics(current_font(), &printer_);
    // No page is begun here, so empty lines at the end of a document add no blank page; the next
    // print_text decides on the break.
    y_ += dots_to_twips(metrics.lineSpacing(), printer_.resolution());
    x_ = 0;
    return true;
}

// Resets the pages and the position but leaves the font, the target and the failure as they are.
void QtPrinter::discard_document()
{
    pages_.clear();
    document_open_ = false;
    x_ = 0;
    y_ = 0;
}

bool QtPrinter::end_doc()
{
    if (failed()) {
        clear_failure();
        return false;
    }
    if (!document_open_)
        return true;
    // The pages are taken out first because a failure in make_ready or send calls
    // discard_document, and because the printer must be empty for the next document whether or not
    // this one is sent.
    const std::vector<Page> pages = std::move(pages_);
    discard_document();
    // The target is checked again, since the queue can have stopped or gone while the pages were
    // being collected.
    const bool sent = make_ready() && send(pages);
    // Clears only the failed state; failure() and failure_text() still tell the caller what
    // happened.
    clear_failure();
    return sent;
}

bool QtPrinter::send(const std::vector<Page>& pages)
{
    QPainter painter;
    if (!painter.begin(&printer_))
        return fail(
            PrinterFailure::printer_error,
            QCoreApplication::translate("QtPrinter", "The printer did not accept the document."));
    const int dpi = printer_.resolution();
    for (std::size_t i = 0; i < pages.size(); ++i) {
        // Painting starts on the first page, so a new one is asked for only before the second and
        // later pages.
        if (i > 0 && !printer_.newPage()) {
            painter.end();
            return fail(PrinterFailure::printer_error,
                        QCoreApplication::translate("QtPrinter",
                                                    "The printer could not start a new page."));
        }
        for (const TextItem& item : pages[i]) {
            painter.setFont(item.font);
            // Converts the stored twips back to the dots the painter uses, at the same resolution
            // that measured them.
            painter.drawText(QPointF(twips_to_dots(item.x, dpi), twips_to_dots(item.baseline, dpi)),
                             item.text);
        }
    }
    if (!painter.end())
        return fail(
            PrinterFailure::printer_error,
            QCoreApplication::translate("QtPrinter", "The printer could not finish the document."));
    return true;
}

// Bypasses the collected pages, so a text document in progress survives a success, but a failure
// discards it. A failure here lasts until the caller clears it or calls end_doc.
bool QtPrinter::print_window_image(QWidget& window)
{
    if (failed() || !make_ready())
        return false;
    const QPixmap picture = window.grab();
    if (picture.isNull())
        return fail(PrinterFailure::printer_error,
                    QCoreApplication::translate("QtPrinter",
                                                "The window could not be captured for printing."));
    return send_image(picture);
}

bool QtPrinter::send_image(const QPixmap& picture)
{
    QPainter painter;
    if (!painter.begin(&printer_))
        return fail(
            PrinterFailure::printer_error,
            QCoreApplication::translate("QtPrinter", "The printer did not accept the document."));
    // As large as the page allows, proportions kept, centred across the top of the page.
    const QRectF page = printer_.pageRect(QPrinter::DevicePixel);
    // On a page of 4800 by 6400 dots, a picture of 400 by 800 grows eightfold to 3200 by 6400 and
    // starts 800 dots from the left.
    const QSizeF size = QSizeF(picture.size()).scaled(page.size(), Qt::KeepAspectRatio);
    const QRectF target(QPointF((page.width() - size.width()) / 2.0, 0.0), size);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(target, picture, QRectF(picture.rect()));
    if (!painter.end())
        return fail(
            PrinterFailure::printer_error,
            QCoreApplication::translate("QtPrinter", "The printer could not finish the document."));
    return true;
}

bool QtPrinter::show_setup_dialog(QWidget* parent)
{
    // The dialog opens on the printer the next printout would use.
    QString ignored;
    // The result is dropped on purpose: without a usable printer the dialog still opens, where a
    // file can be chosen, and no failure is recorded.
    point_at_target(&ignored);

    QPrintDialog dialog(&printer_, parent);
    dialog.setWindowTitle(QCoreApplication::translate("QtPrinter", "Printer Setup"));
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    // Choosing a printer prints nothing: the dialog's confirming button says "OK", not "Print".
    for (auto* buttons : dialog.findChildren<QDialogButtonBox*>())
        if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok))
            ok->setText(QCoreApplication::translate("QtPrinter", "OK"));
    if (dialog.exec() != QDialog::Accepted)
        return false;

    // A choice made now is no longer a remembered one, so if its queue disappears the printout
    // fails instead of moving to the default printer.
    remembered_ = false;
    // The file is tested first, so that a PDF choice is not stored as a queue. An empty printer
    // name stands for the system's default.
    if (printer_.outputFormat() == QPrinter::PdfFormat && !printer_.outputFileName().isEmpty()) {
        target_ = Target::pdf_file;
        chosen_queue_.clear();
    } else if (printer_.printerName().isEmpty()) {
        target_ = Target::system_printer;
        chosen_queue_.clear();
    } else {
        target_ = Target::queue;
        chosen_queue_ = printer_.printerName();
    }
    // An earlier failure concerned the earlier choice and must not block printing on the new one.
    clear_failure();
    return true;
}

} // namespace sq
