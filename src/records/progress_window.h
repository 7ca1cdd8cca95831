#pragma once
// The Progress window for parents and teachers: a child's runs read back from the data log,
// as a chart of the scores over time (from the chart module, or in tables without it), the
// runs and questions of each week, and the facts most often missed, with a grid of the
// multiplication and division facts. A teacher adds the logs of other computers; the view
// prints, saves as a picture, and prints a worksheet of the facts to practise.

#include "core/day_clock.h"
#include "core/random_source.h"
#include "records/data_log_reader.h"
#include "records/progress_chart_loader.h"
#include "records/progress_figures.h"
#include "records/record_message.h"

#include <QDialog>
#include <QList>
#include <QStringList>

#include <functional>

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QVBoxLayout;

namespace sq {

class DataLogLoading;
class FactGridTable;
class FigureTable;
class Printer;

// The choosers of the window's files: the logs to open, and the file to save the view in.
using LogFilesChooser = std::function<QStringList(QWidget* parent)>;
using SaveFileChooser = std::function<QString(QWidget* parent, const QString& suggested)>;

class ProgressWindow final : public QDialog {
    Q_OBJECT
public:
    // Reads the program folder's data log at once, off the window's thread.
    explicit ProgressWindow(QWidget* parent = nullptr, Printer* printer = nullptr,
                            ChartMaker chart_maker = load_progress_chart,
                            DayClock& day_clock = program_clock(),
                            RandomSource& random = program_random());
    ~ProgressWindow() override;

    // The child shown first, when the logs name it (the signed-in student); else the first
    // name found.
    void prefer_child(const Text& name);

    // Tests see the messages, skip the "Printing..." pop-up and choose the files.
    void set_message(RecordMessage message) { message_ = std::move(message); }
    void set_printing_popup(std::function<void()> popup) { printing_popup_ = std::move(popup); }
    void set_log_files_chooser(LogFilesChooser chooser) { choose_logs_ = std::move(chooser); }
    void set_save_file_chooser(SaveFileChooser chooser) { choose_save_file_ = std::move(chooser); }

    // The buttons' actions.
    void print_clicked();
    void save_clicked();
    void worksheet_clicked();
    void open_logs_clicked();

    // Whether the logs are still being read.
    bool reading() const;
    const DataLogReading& log_reading() const { return reading_; }

    QComboBox* child_box() const { return child_box_; }
    QComboBox* activity_box() const { return activity_box_; }
    QLabel* summary_label() const { return summary_label_; }
    QProgressBar* progress_bar() const { return progress_bar_; }
    // The chart, or nullptr where it could not be made; then chart_note says so.
    QWidget* chart() const { return chart_; }
    QLabel* chart_note() const { return chart_note_; }
    FigureTable* runs_table() const { return runs_table_; }
    FigureTable* weeks_table() const { return weeks_table_; }
    FigureTable* facts_table() const { return facts_table_; }
    FactGridTable* grid_table() const { return grid_table_; }
    QWidget* view() const { return view_; }
    QPushButton* worksheet_button() const { return worksheet_button_; }

signals:
    // The figures of the chosen child and activity are shown (after every reading and choice).
    void figures_shown();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* build_choices();
    QWidget* build_reading_row();
    QWidget* build_view();
    QLayout* build_buttons();
    void read_logs();
    void logs_read(const QList<DataLogReading>& readings);
    void fill_children();
    void fill_activities();
    void show_figures();
    void show_chart(const QList<LoggedRun>& runs, const QList<WeekCount>& weeks);
    QString chosen_child() const;
    QString chosen_activity() const;

    Printer& printer_;
    ChartMaker chart_maker_;
    DayClock& day_clock_;
    RandomSource& random_;
    RecordMessage message_;
    std::function<void()> printing_popup_;
    LogFilesChooser choose_logs_;
    SaveFileChooser choose_save_file_;

    DataLogLoading* loading_ = nullptr;
    QStringList log_paths_; // the program folder's log first, then those opened
    DataLogReading reading_;
    bool filling_ = false;
    QString preferred_child_;
    QString reading_text_;
    ChartTexts chart_texts_; // translated once; the tables' headings share them

    QComboBox* child_box_ = nullptr;
    QComboBox* activity_box_ = nullptr;
    QLabel* summary_label_ = nullptr;
    QWidget* reading_row_ = nullptr;
    QProgressBar* progress_bar_ = nullptr;
    QWidget* view_ = nullptr;
    QVBoxLayout* chart_layout_ = nullptr;
    QWidget* chart_ = nullptr;
    QLabel* chart_note_ = nullptr;
    FigureTable* runs_table_ = nullptr;
    FigureTable* weeks_table_ = nullptr;
    FigureTable* facts_table_ = nullptr;
    QLabel* grid_title_ = nullptr;
    FactGridTable* grid_table_ = nullptr;
    QPushButton* print_button_ = nullptr;
    QPushButton* save_button_ = nullptr;
    QPushButton* worksheet_button_ = nullptr;
    QPushButton* open_button_ = nullptr;
    QPushButton* close_button_ = nullptr;
};

// Options, "P&rogress": the window, modally, over parent, showing student_name's runs first.
// The caller asks for the password first where the data log is protected.
void open_progress_window(QWidget* parent, const Text& student_name);

} // namespace sq
