/*
 * Operations log themselves through record, which also decides whether they fail; the setters and
 * print calls change state only when it returns true. Text collects in pages_, where the last line
 * of the last page is the line in progress. end_doc moves the pages into documents_ and resets the
 * position, but the font, the log and fail_from_ carry over to the next document.
 */
#include "support/recording_printer.h"

#include <QWidget>
#include <cmath>

namespace sq::test {

RecordingPrinter::RecordingPrinter(int width_twips, int lines_per_page)
    : width_(width_twips)
    , lines_per_page_(lines_per_page)
{
}

void RecordingPrinter::fail_from(int operation_index, PrinterFailure failure)
{
    fail_from_ = operation_index;
    failure_kind_ = failure;
}

// The index is the operation's place in the whole log, so fail_from(2) lets operations 0 and 1
// through. Once failed() holds, later operations are logged as failed without a new call to fail,
// until end_doc clears the state.
bool RecordingPrinter::record(PrinterOperation::Kind kind, const QString& text, double value)
{
    const int index = static_cast<int>(operations_.size());
    operations_.push_back({kind, text, value, true});
    if (failed()) {
        operations_.back().ok = false;
        return false;
    }
    if (fail_from_ >= 0 && index >= fail_from_) {
        operations_.back().ok = false;
        return fail(failure_kind_, QStringLiteral("Failure made by the test."));
    }
    return true;
}

bool RecordingPrinter::set_font_name(const QString& designed_name)
{
    if (!record(PrinterOperation::Kind::font_name, designed_name))
        return false;
    font_name_ = designed_name;
    return true;
}

bool RecordingPrinter::set_font_size(double points)
{
    if (!record(PrinterOperation::Kind::font_size, {}, points))
        return false;
    font_size_ = points;
    return true;
}

int RecordingPrinter::width()
{
    if (!record(PrinterOperation::Kind::width, {}, width_))
        return 0;
    return width_;
}

bool RecordingPrinter::set_current_x(double twips)
{
    if (!record(PrinterOperation::Kind::set_x, {}, twips))
        return false;
    x_ = twips;
    return true;
}

bool RecordingPrinter::begin_if_needed()
{
    if (!open_) {
        // One page holding one empty line, so that the back() calls in place and end_line have
        // something to reach.
        pages_ = {PrintedPage{PrintedLine{}}};
        open_ = true;
    }
    return true;
}

void RecordingPrinter::place(const QString& text)
{
    begin_if_needed();
    // A line below the last line of the page goes to the top of a new one.
    if (pages_.back().size() > lines_per_page_) {
        // With two lines a page, two end_line calls leave three lines; the next print drops the
        // empty third and opens a page. Breaking only then keeps a document that ends on a full
        // page from gaining a blank one.
        while (pages_.back().size() > lines_per_page_)
            pages_.back().removeLast();
        pages_.append(PrintedPage{PrintedLine{}});
    }
    if (!text.isEmpty())
        pages_.back().back().append({x_, text});
    x_ += text.size() * char_width_;
}

bool RecordingPrinter::print_text(const QString& text)
{
    if (!record(PrinterOperation::Kind::print_text, text))
        return false;
    place(text);
    return true;
}

bool RecordingPrinter::print_number(int value)
{
    if (!record(PrinterOperation::Kind::print_number, printed_number_text(value), value))
        return false;
    place(printed_number_text(value));
    return true;
}

bool RecordingPrinter::end_line()
{
    if (!record(PrinterOperation::Kind::line_end))
        return false;
    begin_if_needed();
    pages_.back().append(PrintedLine{});
    x_ = 0;
    return true;
}

bool RecordingPrinter::end_doc()
{
    // Remembered and then cleared, so that record judges end_doc by its own index; a document with
    // an earlier failure is still dropped.
    const bool was_failed = failed();
    clear_failure();
    if (!record(PrinterOperation::Kind::end_doc) || was_failed) {
        operations_.back().ok = false;
        clear_failure();
        discard_document();
        return false;
    }
    // When nothing was printed no document is added, yet the result is true.
    if (open_) {
        // The line in progress counts only when something stands on it.
        if (pages_.back().back().isEmpty())
            pages_.back().removeLast();
        documents_.append(pages_);
    }
    discard_document();
    return true;
}

void RecordingPrinter::discard_document()
{
    pages_.clear();
    open_ = false;
    x_ = 0;
}

bool RecordingPrinter::print_window_image(QWidget& window)
{
    if (!record(PrinterOperation::Kind::window_image, window.objectName()))
        return false;
    ++images_printed_;
    return true;
}

bool RecordingPrinter::show_setup_dialog(QWidget*)
{
    // A failure set by fail_from marks this entry in the log but does not change the dialog's
    // answer.
    record(PrinterOperation::Kind::setup_dialog, {}, setup_accepted_ ? 1 : 0);
    return setup_accepted_;
}

QStringList RecordingPrinter::document_lines(int document) const
{
    QStringList lines;
    if (document < 0 || document >= documents_.size())
        return lines;
    const QList<PrintedPage>& pages = documents_.at(document);
    for (int p = 0; p < pages.size(); ++p) {
        if (p > 0)
            lines << QStringLiteral("<page>");
        for (const PrintedLine& printed : pages.at(p)) {
            QString line;
            for (const PrintedItem& item : printed) {
                // At 144 twips a character, x = 1440 gives column 10. A line already longer than
                // that gets the item appended without a gap. The current character width is used,
                // so it must be the one the document was printed with.
                const int column = static_cast<int>(std::lround(item.x / char_width_));
                if (line.size() < column)
                    line += QString(column - line.size(), QLatin1Char(' '));
                line += item.text;
            }
            lines << line;
        }
    }
    return lines;
}

} // namespace sq::test
