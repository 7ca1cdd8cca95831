#pragma once
// The report card window: the run's result drawn on the screen (the questions answered right
// at the first try and the others, the score and the name), printable through the printer,
// with a tune while it is open. The run's data log line is written before the card opens; the
// card tells once when that failed.

#include "core/day_clock.h"
#include "records/record_message.h"
#include "records/report_card_layout.h"
#include "core/run_result.h"
#include "widgets/announcer.h"
#include "widgets/yes_no_question.h"

#include <QDialog>
#include <QTransform>

#include <optional>

#include <array>
#include <functional>

class QToolButton;

namespace sq {

class PaintedItems;
class Printer;
struct PaintedItem;

inline constexpr char report_tune[] = "report.mid";
inline constexpr char reprint_question_text[] = QT_TRANSLATE_NOOP(
    "sq::ReportCard", "You have already printed a report card. Do you want to print another?");
inline constexpr char exit_unprinted_question_text[] =
    QT_TRANSLATE_NOOP("sq::ReportCard", "Do you want to exit before printing a report card?");
inline constexpr char print_failure_text[] =
    QT_TRANSLATE_NOOP("sq::ReportCard", "Unable to print to current printer!");

// "Skyquill - Addition - Report Card "; a game's caption stands after "Skyquill ".
QString report_card_caption(const RunResult& run);

class ReportCard final : public QDialog {
    Q_OBJECT
public:
    // The card of run, printed on printer, dated by day_clock.
    explicit ReportCard(const RunResult& run, QWidget* parent = nullptr, Printer* printer = nullptr,
                        DayClock& day_clock = program_clock());
    ~ReportCard() override;

    // Tests answer the questions and see the messages; the pop-up before printing can be
    // replaced by one that does not wait.
    void set_question(YesNoQuestion question);
    void set_message(RecordMessage message);
    void set_printing_popup(std::function<void()> popup);
    // Writing the run's data log line ended with this file error number (0: written, or
    // logging off); the card tells an error once it stands.
    void set_log_error(int log_error);

    const RunResult& run() const { return run_; }
    const Announcer* announcer() const { return announcer_; }
    const ReportCardLayout& card() const { return card_; }
    bool card_drawn() const { return card_drawn_; }
    bool report_printed() const { return report_printed_; }

    // "&Print" and "&Exit".
    void print_clicked();
    void exit_clicked();

    QToolButton* print_button() const { return print_button_; }
    QToolButton* exit_button() const { return exit_button_; }

public slots:
    void done(int result) override;

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void draw_card();
    void lay_out_card();
    void tell_log_error();
    QToolButton* make_button(const char* name, const QString& caption, const QPixmap& picture);
    // Where the card's frame stands in the window, in the window's own pixels.
    QTransform card_to_window() const;
    // The card's texts where they are painted, for a screen reader.
    QList<PaintedItem> painted_lines() const;

    RunResult run_;
    Printer& printer_;
    DayClock& day_clock_;
    YesNoQuestion reprint_question_;
    YesNoQuestion exit_question_;
    RecordMessage message_;
    std::function<void()> printing_popup_;
    ReportCardLayout card_;
    bool card_drawn_ = false;
    int log_error_ = 0;
    bool report_printed_ = false;
    std::array<QString, 2> button_pictures_;
    QToolButton* print_button_ = nullptr;
    QToolButton* exit_button_ = nullptr;
    PaintedItems* card_read_ = nullptr;
    Announcer* announcer_ = nullptr;
};

// Shows the report card of run, modally; writing its log line ended with log_error (see
// ReportCard::set_log_error).
void show_report_card(QWidget* parent, const RunResult& run, int log_error);

} // namespace sq
