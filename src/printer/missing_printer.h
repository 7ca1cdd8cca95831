#pragma once
// The printer when the print module is missing or does not load: every printout fails as on
// a machine without a printer, with the same words for the user.

#include "printer/printer.h"

namespace sq {

class MissingPrinter final : public Printer {
public:
    bool set_font_name(const QString& designed_name) override;
    bool set_font_size(double points) override;
    QString font_name() const override { return font_name_; }
    double font_size() const override { return font_size_; }
    int width() override;
    double current_x() const override { return 0; }
    bool set_current_x(double twips) override;
    bool print_text(const QString& text) override;
    bool print_number(int value) override;
    bool end_line() override;
    bool end_doc() override;
    bool print_window_image(QWidget& window) override;
    bool show_setup_dialog(QWidget* parent) override;

protected:
    void discard_document() override { }

private:
    bool fail_for_no_printer();

    QString font_name_ = QStringLiteral("Courier");
    double font_size_ = 12.0;
};

} // namespace sq
