#pragma once
// The system's printer through Qt Print Support. The document is gathered page by page and
// handed to the print system whole by end_doc(), so a failure on the way never leaves half a
// printout on paper. Until the set-up dialog chooses otherwise, each printout goes to the
// system's current default printer.

#include "printer/printer.h"

#include <QFont>
#include <QPrinter>
#include <vector>

namespace sq {

class QtPrinter final : public Printer {
public:
    QtPrinter();
    ~QtPrinter() override;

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
    QString chosen_queue() const override;
    void use_remembered_queue(const QString& queue_name) override;

    // The choices the set-up dialog makes, for callers that choose without it: a print queue
    // by name (checked when it is used), a PDF file, or the system's default printer again.
    void select_queue(const QString& queue_name);
    void select_pdf_file(const QString& path);
    void select_system_printer();
    // The print queue that the next printout goes to; empty when none is installed.
    QString current_queue() const;

protected:
    void discard_document() override;

private:
    struct TextItem {
        double x = 0;        // twips from the left edge of the printable area
        double baseline = 0; // twips from its top
        QFont font;
        QString text;
    };
    using Page = std::vector<TextItem>;
    enum class Target { system_printer, queue, pdf_file };

    PrinterFailure point_at_target(QString* why);
    bool make_ready();
    bool begin_document_if_needed();
    QFont current_font() const;
    QRectF printable_area_twips() const;
    bool send(const std::vector<Page>& pages);
    bool send_image(const QPixmap& picture);

    QPrinter printer_{QPrinter::HighResolution};
    Target target_ = Target::system_printer;
    QString chosen_queue_;
    // chosen_queue_ came from an earlier start and gives way to the default when it is gone.
    bool remembered_ = false;
    QString font_name_ = QStringLiteral("Courier");
    double font_size_ = 12.0;
    bool document_open_ = false;
    std::vector<Page> pages_;
    double x_ = 0; // twips
    double y_ = 0; // twips: top of the current line
};

} // namespace sq
