#pragma once
// The arithmetic help table window: the addition, subtraction, multiplication or division
// table over the whole screen. Clicking numbers shows a worked example; the print button
// prints a picture of the window in paper colours.

#include "print/math_table.h"
#include "print/math_table_layout.h"
#include "printer/program_printer.h"
#include "widgets/yes_no_question.h"

#include <QDialog>

#include <array>

class QLabel;
class QPushButton;

namespace sq {

class ClickableLabel;
class TablePanel;

inline constexpr char print_table_title[] =
    QT_TRANSLATE_NOOP("sq::MathTableForm", "Print Math Table");
inline constexpr char print_table_failure_text[] =
    QT_TRANSLATE_NOOP("sq::MathTableForm", "Cannot Print: Printer error.");
inline constexpr int table_exit_button = 0;
inline constexpr int table_print_button = 1;

class MathTableForm final : public QDialog {
    Q_OBJECT
public:
    // The table of kind (0..3, see TableKind); the question before printing and the printer
    // are the program's unless a test gives its own.
    explicit MathTableForm(int kind, QWidget* parent = nullptr, YesNoQuestion question = ask_yes_no,
                           Printer& printer = program_printer());
    ~MathTableForm() override;

    // Places everything for the window's size; done when the window is first shown and
    // again whenever its size changes.
    void lay_out_table();
    // A click on cell 0..255.
    void click_cell(int cell);
    // Asks, then prints the window's picture in paper colours and puts the screen colours
    // back, without a selection.
    void print_table();

    TableKind kind() const { return kind_; }
    const TableSelection& selection() const { return selection_; }
    bool layout_pending() const { return layout_pending_; }
    const TableGeometry& geometry() const { return geometry_; }

    ClickableLabel* cell(int i) const { return letter_.at(i); }
    TablePanel* panel() const { return panel_; }
    QLabel* title_label() const { return title_label_; }
    QLabel* instruct_label() const { return instruct_label_; }
    QLabel* answer_label() const { return answer_label_; }
    QLabel* caption_copy() const { return caption_copy_; }
    QPushButton* button(int index) const { return but_.at(index); }

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void build_controls();
    QPushButton* build_button(int index, const QPixmap& picture, const QString& name);
    TableLayoutInput layout_input() const;
    void paint_cell(int cell, CellColours colours);
    void show_screen_look();
    void show_paper_look();
    void report_print_failure();

    TableKind kind_;
    YesNoQuestion question_;
    Printer& printer_;
    TableSelection selection_;
    bool layout_pending_ = true;
    TableGeometry geometry_;

    TablePanel* panel_ = nullptr;
    std::array<ClickableLabel*, table_cell_count> letter_{};
    QLabel* title_label_ = nullptr;
    QLabel* instruct_label_ = nullptr;
    QLabel* answer_label_ = nullptr;
    QLabel* caption_copy_ = nullptr;
    std::array<QPushButton*, 2> but_{};
};

// Help, "&Addition Table" and the other three: the busy pointer, then the table window of
// index 0..3, modally; returns when it has closed.
void math_table(QWidget* parent, int index);

} // namespace sq
