#pragma once
// The printer every printout writes to: a line printer with a movable horizontal position,
// measured in twips, that breaks pages by itself.
//
// Failures: every operation returns false when it fails (no printer installed, the chosen
// printer gone or stopped, the font missing, the job refused). A failure discards the
// document in progress, so nothing half-printed ever reaches the paper, and the printer stays
// failed: every later operation does nothing and returns false (width() returns 0) until the
// caller acknowledges the failure with end_doc() or clear_failure(). A printout can thus run
// all its steps and check once, or check failed() after any step and stop early; either way
// it finishes with end_doc(), which sends the document or reports the failure, and leaves the
// printer ready for the next printout.

#include <QString>

#include <functional>

class QWidget;

namespace sq {

enum class PrinterFailure {
    none,
    no_printer,          // no printer is installed and no file was chosen
    printer_unavailable, // the printer chosen in the set-up dialog is gone
    printer_stopped,     // the print queue is stopped (the printer is off line)
    font_unavailable,    // no installed font stands for the asked name
    printer_error,       // the printer refused the document
};

// The failure's name as the code spells it ("no_printer"), for the log.
const char* printer_failure_name(PrinterFailure failure);

// A number as printed on a page: the sign's place (a blank, or "-"), the digits, a blank.
// 5 gives " 5 ", -5 gives "-5 ".
QString printed_number_text(int value);

class Printer {
public:
    virtual ~Printer() = default;

    // The font of the text that follows, by its designed name ("Courier") and size in points.
    virtual bool set_font_name(const QString& designed_name) = 0;
    virtual bool set_font_size(double points) = 0;
    virtual QString font_name() const = 0;
    virtual double font_size() const = 0;

    // The printable width of the page in twips; 0 on failure.
    virtual int width() = 0;

    // The horizontal print position in twips from the left edge of the printable area.
    virtual double current_x() const = 0;
    virtual bool set_current_x(double twips) = 0;

    // Prints at the current position and moves it past what was printed. Items printed one
    // after another without a line end stand on the same line. The first item of a document
    // begins it; a line that does not fit on the page goes to the top of a new page.
    virtual bool print_text(const QString& text) = 0;
    // The number as printed_number_text gives it.
    virtual bool print_number(int value) = 0;
    // To the start (x 0) of the next line in the current font; with nothing printed on the
    // line it leaves an empty line.
    virtual bool end_line() = 0;
    // Sends the document to the printer (nothing when nothing was printed). After a failure
    // it sends nothing, returns false and clears the failure.
    virtual bool end_doc() = 0;

    // Prints the image of the window as it looks on the screen, scaled to fit the page, on a
    // page of its own that is sent at once. A text document in progress is not touched.
    virtual bool print_window_image(QWidget& window) = 0;

    // The system's printer set-up dialog; the printer and settings chosen there serve every
    // later printout. False when it was cancelled or could not be shown.
    virtual bool show_setup_dialog(QWidget* parent) = 0;

    // The print queue the set-up dialog chose, for a later start to use again; empty when it
    // chose the system's default printer or a file, and on printers without queues.
    virtual QString chosen_queue() const { return {}; }
    // Sends the printouts to a queue chosen at an earlier start. When a printout finds it no
    // longer installed, that printout and the later ones go to the system's default printer,
    // and the handler of remembered_queue_gone hears it once.
    virtual void use_remembered_queue(const QString& queue_name) { (void)queue_name; }
    void set_remembered_queue_gone_handler(std::function<void(const QString& queue_name)> handler)
    {
        remembered_queue_gone_ = std::move(handler);
    }

    bool failed() const { return failed_; }
    // The last failure and why it happened, in words for a user; both are kept after the
    // failure was cleared (none and empty before the first failure).
    PrinterFailure failure() const { return failure_; }
    QString failure_text() const { return failure_text_; }
    void clear_failure() { failed_ = false; }

protected:
    // Records a failure and discards the document in progress; returns false so that
    // operations can `return fail(...)`.
    bool fail(PrinterFailure failure, const QString& text);
    virtual void discard_document() = 0;
    void tell_remembered_queue_gone(const QString& queue_name);

private:
    std::function<void(const QString&)> remembered_queue_gone_;
    bool failed_ = false;
    PrinterFailure failure_ = PrinterFailure::none;
    QString failure_text_;
};

} // namespace sq
