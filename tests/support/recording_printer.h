#pragma once
// A printer that records every operation instead of printing, for exact checks of the
// layout of printouts. It lays text out as a fixed-pitch line printer: every character
// advances the position by char_width twips, a page holds lines_per_page lines.

#include "printer/printer.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

namespace sq::test {

struct PrinterOperation {
    enum class Kind {
        font_name,
        font_size,
        width,
        set_x,
        print_text,
        print_number,
        line_end,
        end_doc,
        window_image,
        setup_dialog
    };
    Kind kind;
    QString text;     // font name, printed text (a number as printed), window object name
    double value = 0; // font size, x, number, width returned
    bool ok = true;   // what the operation returned
};

// One printed item as it stands on the page.
struct PrintedItem {
    double x = 0; // twips
    QString text;
    bool operator==(const PrintedItem&) const = default;
};
using PrintedLine = QList<PrintedItem>;
using PrintedPage = QList<PrintedLine>;

class RecordingPrinter : public Printer {
public:
    // Letter paper with quarter-inch margins, Courier 12.
    static constexpr int default_width = 11520;
    static constexpr double courier_12_char_width = 144;

    explicit RecordingPrinter(int width_twips = default_width, int lines_per_page = 60);

    // Operations from the given index on (0: all) fail as the given failure would.
    void fail_from(int operation_index, PrinterFailure failure = PrinterFailure::no_printer);
    // What the set-up dialog answers.
    void set_setup_result(bool accepted) { setup_accepted_ = accepted; }
    void set_char_width(double twips) { char_width_ = twips; }

    bool set_font_name(const QString& designed_name) override;
    bool set_font_size(double points) override;
    QString font_name() const override { return font_name_; }
    double font_size() const override { return font_size_; }
    int width() override;
    double current_x() const override { return x_; }
    bool set_current_x(double twips) override;
    bool print_text(const QString& text) override;
    bool print_number(int value) override;
    bool end_line() override;
    bool end_doc() override;
    bool print_window_image(QWidget& window) override;
    bool show_setup_dialog(QWidget* parent) override;

    const std::vector<PrinterOperation>& operations() const { return operations_; }
    // The documents sent so far, page by page, line by line.
    const QList<QList<PrintedPage>>& documents() const { return documents_; }
    // A sent document as plain lines, each item at column x / char_width, pages separated
    // by a line "<page>".
    QStringList document_lines(int document = 0) const;
    int images_printed() const { return images_printed_; }

protected:
    void discard_document() override;

private:
    bool record(PrinterOperation::Kind kind, const QString& text = {}, double value = 0);
    bool begin_if_needed();
    void place(const QString& text);

    std::vector<PrinterOperation> operations_;
    int width_;
    int lines_per_page_;
    double char_width_ = courier_12_char_width;
    int fail_from_ = -1;
    PrinterFailure failure_kind_ = PrinterFailure::no_printer;
    bool setup_accepted_ = false;
    QString font_name_ = QStringLiteral("Courier");
    double font_size_ = 12;
    double x_ = 0;
    bool open_ = false;
    bool line_started_ = false;
    QList<PrintedPage> pages_;
    QList<QList<PrintedPage>> documents_;
    int images_printed_ = 0;
};

} // namespace sq::test
