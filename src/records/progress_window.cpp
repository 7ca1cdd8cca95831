/*
 * Shows a child's progress from the data logs in a dialog, with a chart, tables and a practice
 * worksheet. Reading starts in the constructor: read_logs hands log_paths_ to loading_, and
 * logs_read merges the results into reading_. From there each step leads to the next:
 * fill_children, fill_activities, show_figures, show_chart. A new choice in a box enters that
 * chain at its own step, and filling_ holds back the boxes' signals while they are being filled.
 * Print and save take their picture from view_, while the worksheet gathers its facts anew from
 * reading_ and the two choices.
 */
#include "records/progress_window.h"

#include "core/activity_catalogue.h"
#include "core/program_folder.h"
#include "core/settings_store.h"
#include "printer/printer.h"
#include "printer/program_printer.h"
#include "print/status_popup.h"
#include "records/data_log.h"
#include "records/data_log_loading.h"
#include "records/fact_grid_table.h"
#include "records/facts_worksheet.h"
#include "records/figure_table.h"
#include "records/progress_chart_points.h"
#include "records/progress_figures.h"
#include "records/progress_picture.h"
#include "widgets/owner_window_icon.h"
#include "widgets/widget_style.h"
#include "widgets/window_procedures.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace sq {

namespace {

// The facts the table lists, most missed first.
constexpr int listed_fact_count = 20;
// A log read within this time shows no progress bar, which would only flicker.
constexpr int progress_delay_ms = 200;

QString own_log_path()
{
    return file_in_program_folder(QString::fromLatin1(data_log_file_name));
}

// "Addition", "Addition-Game" as the log keeps them, in the user's language.
QString shown_logged_activity(const QString& logged)
{
    // The mark is cut off for the lookup and comes back as a translated "(game)": "Addition-Game"
    // is looked up as "- Addition".
    static const QString game_mark = QStringLiteral("-Game");
    const bool game = logged.endsWith(game_mark);
    const QString activity = game ? logged.chopped(game_mark.size()) : logged;
    // The lookup is given the title with "- " in front; where the result still starts with it, it
    // is cut off again.
    QString shown = shown_activity_title(QStringLiteral("- ") + activity);
    if (shown.startsWith(QStringLiteral("- ")))
        shown.remove(0, 2);
    //: %1 is an activity's name, played as a game
    return game ? QCoreApplication::translate("sq::ProgressWindow", "%1 (game)").arg(shown) : shown;
}

// Whether the logged activity asks multiplication or division questions (all activities
// may).
bool asks_multiplication(const QString& logged)
{
    if (logged.isEmpty())
        return true;
    for (int index = 0; index < arithmetic_activity_count; ++index) {
        if (activity_title_for(index) == QStringLiteral("- ") + logged)
            return activity_uses_operator(index, Operator::multiply)
                || activity_uses_operator(index, Operator::divide);
    }
    return false;
}

// A bold title for a table. Its text also becomes the table's accessible name, so that a screen
// reader says on the table what the eye reads above it.
QLabel* heading(const QString& text, QWidget* buddy, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    label->setBuddy(buddy);
    buddy->setAccessibleName(text);
    return label;
}

QString short_date(const QDate& date)
{
    return QLocale().toString(date, QLocale::ShortFormat);
}

} // namespace

// Without a printer the program's own is used. The messages, the pop-up and the two file dialogs
// are kept as callables; the pop-up and the dialogs are tested before use, but message_ is called
// untested and must hold a function. The members are filled first, then the widgets are built, and
// the reading starts last.
ProgressWindow::ProgressWindow(QWidget* parent, Printer* printer, ChartMaker chart_maker,
                               DayClock& day_clock, RandomSource& random)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint)
    , printer_(printer ? *printer : program_printer())
    , chart_maker_(std::move(chart_maker))
    , day_clock_(day_clock)
    , random_(random)
    , message_(show_record_message)
    , printing_popup_([] {
        show_status_popup(QCoreApplication::translate("sq::ProgressWindow", "Printing..."),
                          {.modal = true, .show_picture = true});
    })
    , choose_logs_([](QWidget* owner) {
        return QFileDialog::getOpenFileNames(
            owner, tr("Open Data Logs"), QString(),
            tr("Data logs (*.log *.LOG *.txt *.TXT);;All files (*)"));
    })
    , choose_save_file_([](QWidget* owner, const QString& suggested) {
        return QFileDialog::getSaveFileName(owner, tr("Save the Progress"), suggested,
                                            tr("PNG picture (*.png);;PDF document (*.pdf)"));
    })
{
    setObjectName(QStringLiteral("progress_window"));
    setWindowTitle(tr("Progress"));
    setWindowIcon(owner_window_icon(parent));
    // This text and chart_texts_ must be set before the build functions below, which put them into
    // labels and table headings.
    reading_text_ = tr("Reading the data log...");
    chart_texts_ = {
        .scores_title = tr("Score of every run"),
        .score_axis = tr("Score (%)"),
        .date_axis = tr("Date"),
        //: %1 is a user level, 1 to 7
        .level_name = tr("Level %1"),
        .weeks_title = tr("Runs and questions per week"),
        .runs_name = tr("Runs"),
        .questions_name = tr("Questions"),
        .accessible_name = tr("Chart of the scores"),
        //: %1 is the number of runs; their dates, scores and levels are in the table of the runs
        .accessible_description =
            tr("%1 runs; the table of the runs lists each one's date, activity, score and level."),
    };

    // The bar that the first handler sets does not exist yet; that holds because the reading is
    // not started before the end of the constructor.
    loading_ = new DataLogLoading(this);
    connect(loading_, &DataLogLoading::progressed, this,
            [this](int percent) { progress_bar_->setValue(percent); });
    connect(loading_, &DataLogLoading::finished, this, &ProgressWindow::logs_read);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(build_choices());
    layout->addWidget(build_reading_row());
    layout->addWidget(build_view(), 1);
    layout->addLayout(build_buttons());

    // As large as the screen allows: the chart and the tables share it.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // The available area leaves out the desktop's panels; nine tenths of 1920 by 1040 give a
        // window of 1728 by 936.
        const QRect area = screen->availableGeometry();
        resize(area.size() * 0.9);
    }
    centre_form(*this);

    // The program's own log has to stay first in the list: logs_read skips index 0 when it reports
    // logs that could not be read.
    log_paths_ = {own_log_path()};
    read_logs();
}

ProgressWindow::~ProgressWindow() = default;

// Builds the row with the two boxes and the summary. The boxes stay empty here and get their
// entries from fill_children and fill_activities once a log is read.
QWidget* ProgressWindow::build_choices()
{
    auto* row = new QWidget(this);
    child_box_ = new QComboBox(row);
    child_box_->setObjectName(QStringLiteral("progress_child"));
    // The names arrive after the window is laid out, so the box may widen with its entries; the
    // minimum of 16 characters keeps it from being tiny while it is empty.
    child_box_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    child_box_->setMinimumContentsLength(16);
    activity_box_ = new QComboBox(row);
    activity_box_->setObjectName(QStringLiteral("progress_activity"));
    activity_box_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    activity_box_->setMinimumContentsLength(16);
    auto* child_label = new QLabel(tr("C&hild:"), row);
    child_label->setBuddy(child_box_);
    // Given apart from the label, whose text carries a shortcut mark and a colon that do not
    // belong in a spoken name.
    child_box_->setAccessibleName(tr("Child"));
    auto* activity_label = new QLabel(tr("&Activity:"), row);
    activity_label->setBuddy(activity_box_);
    activity_box_->setAccessibleName(tr("Activity"));
    // Until the log is read, what the window does; then the chosen runs in a few words.
    summary_label_ = new QLabel(reading_text_, row);
    summary_label_->setObjectName(QStringLiteral("progress_summary"));
    summary_label_->setTextFormat(Qt::PlainText);

    // A new child changes which activities there are, so this refills the second box, and
    // fill_activities then shows the figures. The guard is needed because clearing and filling a
    // box also changes its index, which would start the chain on a half-filled list.
    connect(child_box_, &QComboBox::currentIndexChanged, this, [this] {
        if (!filling_)
            fill_activities();
    });
    // A new activity leaves both lists as they are, so the figures alone are redone.
    connect(activity_box_, &QComboBox::currentIndexChanged, this, [this] {
        if (!filling_)
            show_figures();
    });

    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(child_label);
    layout->addWidget(child_box_);
    layout->addSpacing(16);
    layout->addWidget(activity_label);
    layout->addWidget(activity_box_);
    layout->addSpacing(16);
    layout->addWidget(summary_label_, 1);
    return row;
}

QWidget* ProgressWindow::build_reading_row()
{
    reading_row_ = new QWidget(this);
    auto* label = new QLabel(reading_text_, reading_row_);
    progress_bar_ = new QProgressBar(reading_row_);
    progress_bar_->setRange(0, 100);
    progress_bar_->setAccessibleName(label->text());
    label->setBuddy(progress_bar_);
    auto* layout = new QHBoxLayout(reading_row_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(label);
    layout->addWidget(progress_bar_, 1);
    // Hidden from the start; the timer in read_logs shows the row and logs_read hides it again.
    reading_row_->hide();
    return reading_row_;
}

// Builds the part of the window that is printed and saved, so a widget that belongs in the picture
// has to be a child of view_, and the buttons and the choices stay out of it.
QWidget* ProgressWindow::build_view()
{
    view_ = new QWidget(this);
    view_->setObjectName(QStringLiteral("progress_view"));
    // The view is also painted apart from its window, so it fills its own background instead of
    // relying on the window's.
    view_->setAutoFillBackground(true);

    // The chart and the note that replaces it share this area. The note is made once and is shown
    // or hidden, while show_chart puts a new chart beside it for each choice.
    auto* chart_area = new QWidget(view_);
    chart_layout_ = new QVBoxLayout(chart_area);
    chart_layout_->setContentsMargins(0, 0, 0, 0);
    chart_note_ =
        new QLabel(tr("The chart could not be shown: its figures are in the tables."), chart_area);
    chart_note_->setObjectName(QStringLiteral("progress_chart_note"));
    chart_note_->setWordWrap(true);
    chart_note_->setAlignment(Qt::AlignCenter);
    chart_note_->hide();
    chart_layout_->addWidget(chart_note_);

    const QString activity_heading = tr("Activity");
    // The flags go with the headings by position, so a column added to one list needs its entry in
    // the other, and in the rows show_figures makes.
    runs_table_ =
        new FigureTable({chart_texts_.date_axis, activity_heading, tr("Score"), tr("Level")},
                        {false, false, true, true}, view_);
    runs_table_->setObjectName(QStringLiteral("progress_runs"));
    weeks_table_ =
        new FigureTable({tr("Week of"), chart_texts_.runs_name, chart_texts_.questions_name},
                        {false, true, true}, view_);
    weeks_table_->setObjectName(QStringLiteral("progress_weeks"));
    facts_table_ = new FigureTable(
        {tr("Question"), tr("Answer"), tr("Times missed"), tr("With help"), activity_heading},
        {false, true, true, true, false}, view_);
    facts_table_->setObjectName(QStringLiteral("progress_facts"));
    grid_table_ = new FactGridTable(view_);
    grid_table_->setObjectName(QStringLiteral("progress_grid"));

    auto* layout = new QGridLayout(view_);
    layout->setContentsMargins(0, 0, 0, 0);
    // The chart spans rows 0 to 3, beside the headings and tables of the runs and the weeks; the
    // facts and the grid lie below in rows 4 and 5.
    layout->addWidget(chart_area, 0, 0, 4, 1);
    layout->addWidget(heading(chart_texts_.runs_name, runs_table_, view_), 0, 1);
    layout->addWidget(runs_table_, 1, 1);
    layout->addWidget(heading(chart_texts_.weeks_title, weeks_table_, view_), 2, 1);
    layout->addWidget(weeks_table_, 3, 1);
    layout->addWidget(heading(tr("Facts to practise"), facts_table_, view_), 4, 0);
    layout->addWidget(facts_table_, 5, 0);
    // Kept in a member because show_figures hides the heading together with its table.
    grid_title_ = heading(tr("Multiplication and division facts missed"), grid_table_, view_);
    layout->addWidget(grid_title_, 4, 1);
    layout->addWidget(grid_table_, 5, 1);
    // The columns share the width 3 to 2, so 1000 pixels give about 600 and 400 where the minimum
    // sizes allow it. The table rows share the height 3 to 2 to 4, and the heading rows, without a
    // stretch, take no part in it.
    layout->setColumnStretch(0, 3);
    layout->setColumnStretch(1, 2);
    layout->setRowStretch(1, 3);
    layout->setRowStretch(3, 2);
    layout->setRowStretch(5, 4);
    return view_;
}

QLayout* ProgressWindow::build_buttons()
{
    print_button_ = new QPushButton(tr("&Print"), this);
    save_button_ = new QPushButton(tr("&Save..."), this);
    worksheet_button_ = new QPushButton(tr("Practise &Worksheet"), this);
    open_button_ = new QPushButton(tr("&Open Data Log..."), this);
    close_button_ = new QPushButton(tr("&Close"), this);
    // Buttons in a dialog are auto-default from the start, and the one with the focus would take
    // over the Enter key; with that turned off, Close remains the default button.
    for (QPushButton* button :
         {print_button_, save_button_, worksheet_button_, open_button_, close_button_})
        button->setAutoDefault(false);
    close_button_->setDefault(true);
    connect(print_button_, &QPushButton::clicked, this, &ProgressWindow::print_clicked);
    connect(save_button_, &QPushButton::clicked, this, &ProgressWindow::save_clicked);
    connect(worksheet_button_, &QPushButton::clicked, this, &ProgressWindow::worksheet_clicked);
    connect(open_button_, &QPushButton::clicked, this, &ProgressWindow::open_logs_clicked);
    // Goes through close() and so through closeEvent, which stops a reading still under way.
    connect(close_button_, &QPushButton::clicked, this, &ProgressWindow::close);

    auto* layout = new QHBoxLayout;
    layout->addWidget(print_button_);
    layout->addWidget(save_button_);
    layout->addWidget(worksheet_button_);
    layout->addWidget(open_button_);
    layout->addStretch();
    layout->addWidget(close_button_);
    return layout;
}

// Reading ---------------------------------------------------------------------------------------

bool ProgressWindow::reading() const
{
    return loading_->running();
}

// Reads the whole list again, logs read before included, and the merged result then replaces
// reading_. It needs the progress bar and loading_ to exist.
void ProgressWindow::read_logs()
{
    // A second reading would otherwise begin with the bar where the first one left it.
    progress_bar_->setValue(0);
    // A log read at once shows no bar; a large one shows it while it reads.
    QTimer::singleShot(progress_delay_ms, this, [this] {
        // The reading may be over by the time the timer fires; the row shown then would stay,
        // since logs_read has already run.
        if (loading_->running())
            reading_row_->show();
    });
    loading_->start(log_paths_);
}

// Takes the finished readings, one for a path and in the order of log_paths_. Logs that failed are
// listed by name and the runs of the rest are still shown.
void ProgressWindow::logs_read(const QList<DataLogReading>& readings)
{
    reading_row_->hide();
    // The program folder's own log may not exist yet: no run was logged. A log the teacher
    // opened must be read.
    QStringList unread;
    // Reading i belongs to path i, and the loop ends with the shorter list so that both lookups
    // stay in range.
    for (int i = 1; i < readings.size() && i < log_paths_.size(); ++i) {
        if (readings.at(i).error_number != 0)
            unread.append(QStringLiteral("%1  %2").arg(
                QDir::toNativeSeparators(log_paths_.at(i)),
                data_log_read_error_text(readings.at(i).error_number)));
    }
    reading_ = merged_readings(readings);
    fill_children();
    // Comes after the lists are filled, so that the window already shows the runs that were read
    // when the message appears.
    if (!unread.isEmpty())
        //: %1 is the list of files, one a line
        message_(this, QMessageBox::Warning,
                 tr("These data logs could not be read:%1")
                     .arg(QLatin1Char('\n') + unread.join(QLatin1Char('\n'))),
                 {});
}

// Chooses the child by name if the box has it. The name is also kept, because the box may still be
// empty while the log is read; fill_children then looks for it.
void ProgressWindow::prefer_child(const Text& name)
{
    // The log keeps a name cut to its column.
    preferred_child_ = fixed_columns(name, log_name_width).trimmed();
    // The search is for the exact name, so without the same cut a long name would not be found.
    // Setting the index starts the refill through the box's signal.
    const int index = child_box_->findText(preferred_child_);
    if (index >= 0)
        child_box_->setCurrentIndex(index);
}

void ProgressWindow::fill_children()
{
    // The child chosen before a new reading wins over the preferred one, so opening another log
    // does not switch children. It has to be read before the box is cleared.
    const QString before = chosen_child().isEmpty() ? preferred_child_ : chosen_child();
    const QStringList names = child_names(reading_);
    filling_ = true;
    child_box_->clear();
    child_box_->addItems(names);
    // A name that is not in the list gives -1, which becomes 0, the first child. With no names at
    // all the index is set to -1, no choice.
    const int index = std::max(0, static_cast<int>(names.indexOf(before)));
    child_box_->setCurrentIndex(names.isEmpty() ? -1 : index);
    child_box_->setEnabled(!names.isEmpty());
    filling_ = false;
    // Called directly, as the box's own signal was held back by filling_.
    fill_activities();
}

// Lists the activities the chosen child has runs of, keeps the former choice where it can, and
// shows the figures.
void ProgressWindow::fill_activities()
{
    const QString before = chosen_activity();
    QStringList activities;
    for (const LoggedRun& run : runs_of(reading_, chosen_child(), {})) {
        if (!activities.contains(run.activity))
            activities.append(run.activity);
    }
    std::sort(activities.begin(), activities.end());
    filling_ = true;
    activity_box_->clear();
    // An entry shows the translated title and carries the logged name as its data. Here the data
    // is an empty text, which runs_of takes as no limit on the activity.
    activity_box_->addItem(tr("All activities"), QString());
    for (const QString& activity : activities)
        activity_box_->addItem(shown_logged_activity(activity), activity);
    // Looks for the logged name and not the shown one. If the new child has no runs of that
    // activity, the result is -1 and the choice falls back to all activities at index 0.
    const int index = activity_box_->findData(before);
    activity_box_->setCurrentIndex(std::max(0, index));
    activity_box_->setEnabled(!activities.isEmpty());
    filling_ = false;
    show_figures();
}

QString ProgressWindow::chosen_child() const
{
    return child_box_->currentText();
}

QString ProgressWindow::chosen_activity() const
{
    // The data of an empty box turns into an empty text, the same value that stands for all
    // activities.
    return activity_box_->currentData().toString();
}

// The figures -----------------------------------------------------------------------------------

void ProgressWindow::show_figures()
{
    // No chosen child gives no runs at once; the empty text is not looked up as if it were a name.
    const QList<LoggedRun> runs = chosen_child().isEmpty()
        ? QList<LoggedRun>{}
        : runs_of(reading_, chosen_child(), chosen_activity());
    // Asked anew at each showing, so a changed setting counts from the next choice on.
    const int question_guess = static_cast<int>(settings_store().values().question_count);

    QList<QStringList> run_rows;
    int score_sum = 0;
    for (const LoggedRun& run : runs) {
        //: %1 is a score in percent
        run_rows.append({short_date(run.date), shown_logged_activity(run.activity),
                         tr("%1%").arg(run.score), QString::number(run.level)});
        score_sum += run.score;
    }
    runs_table_->set_rows(run_rows);
    // The runs stand in the order of the reading, so the last ones are at the bottom and are
    // brought into sight.
    runs_table_->scrollToBottom();

    const QList<WeekCount> weeks = weekly_counts(runs, question_guess);
    // Every run is in its week, so the weeks' questions are all the runs' questions.
    int questions = 0;
    QList<QStringList> week_rows;
    for (const WeekCount& week : weeks) {
        week_rows.append({short_date(week.week_start), QString::number(week.runs),
                          QString::number(week.questions)});
        questions += week.questions;
    }
    weeks_table_->set_rows(week_rows);
    weeks_table_->scrollToBottom();

    QList<QStringList> fact_rows;
    for (const PractiseFact& fact : facts_to_practise(runs, listed_fact_count))
        fact_rows.append({fact.question, fact.answer, QString::number(fact.misses),
                          QString::number(fact.misses_with_help),
                          shown_logged_activity(fact.activity)});
    facts_table_->set_rows(fact_rows);

    // The grid and its heading go together; when they are hidden, the grid is not worked out and
    // keeps its old figures out of sight.
    const bool grid_shown = asks_multiplication(chosen_activity());
    grid_title_->setVisible(grid_shown);
    grid_table_->setVisible(grid_shown);
    if (grid_shown)
        grid_table_->show_grid(multiplication_grid(runs));

    // An empty list has two causes, told apart by the whole reading: nothing is logged at all, or
    // nothing fits the two choices.
    if (runs.isEmpty()) {
        summary_label_->setText(reading_.runs.isEmpty() ? tr("No runs are logged yet.")
                                                        : tr("No runs of this activity."));
    } else {
        //: %1 runs, %2 questions in all, %3 the average score in percent
        summary_label_->setText(tr("%1 runs, %2 questions, average score %3%")
                                    .arg(QString::number(runs.size()), QString::number(questions),
                                         QString::number(score_sum / runs.size())));
    }
    // Without a missed question that could be read there is nothing to practise, so the button
    // goes by the same list as the table.
    worksheet_button_->setEnabled(!fact_rows.isEmpty());
    show_chart(runs, weeks);
    // Sent last, when the tables, the summary and the chart have all been brought up to date.
    emit figures_shown();
}

// Makes a new chart for the runs and weeks given and puts it in place of the old one; without a
// chart the note is shown, and the tables still hold the figures.
void ProgressWindow::show_chart(const QList<LoggedRun>& runs, const QList<WeekCount>& weeks)
{
    ProgressChartData data;
    ChartPoints points = chart_points(runs);
    // Takes the vector out of points; the grouping beside it is untouched and is still read below
    // for the title.
    data.runs = std::move(points.points);
    for (const WeekCount& week : weeks)
        data.weeks.push_back({week.week_start, week.runs, week.questions});
    data.date_format = QLocale().dateFormat(QLocale::ShortFormat);
    // A copy is changed, so that chart_texts_ keeps its title for single runs and the place mark
    // in its description for the next chart.
    data.texts = chart_texts_;
    if (points.grouping == ChartGrouping::days)
        data.texts.scores_title = tr("Average score of each day");
    else if (points.grouping == ChartGrouping::weeks)
        data.texts.scores_title = tr("Average score of each week");
    // Counts the runs and not the points: 900 runs drawn as weekly points are still announced as
    // 900.
    data.texts.accessible_description =
        chart_texts_.accessible_description.arg(QString::number(runs.size()));

    // The old chart goes first, so two are not in the layout together; as a deleted child it
    // leaves its parent and the layout by itself. The first time there is nothing to delete.
    delete chart_;
    // A missing maker and a maker that returns null end the same way, with the note shown. The
    // parent passed is the chart area, which then owns the chart.
    chart_ = chart_maker_ ? chart_maker_(data, chart_layout_->parentWidget()) : nullptr;
    chart_note_->setVisible(!chart_);
    if (chart_)
        chart_layout_->addWidget(chart_, 1);
}

// Buttons ---------------------------------------------------------------------------------------

void ProgressWindow::print_clicked()
{
    bool printed = false;
    {
        // The inner block ends the life of busy before a message can come up; save_clicked does
        // the same.
        const BusyPointer busy;
        if (printing_popup_)
            printing_popup_();
        printed = printer_.print_window_image(*view_);
    }
    if (printed)
        return;
    printer_.clear_failure();
    message_(this, QMessageBox::Critical, tr("The progress could not be printed."),
             printer_.failure_text());
}

void ProgressWindow::save_clicked()
{
    const QString suggested = tr("Progress of %1.png").arg(chosen_child()).trimmed();
    // An empty path, as from a cancelled dialog, ends the saving without a message.
    QString path = choose_save_file_ ? choose_save_file_(this, suggested) : QString();
    if (path.isEmpty())
        return;
    // The suffix decides the format in save_view_picture, so a name typed without one is given
    // .png whatever filter was chosen in the dialog.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".png");
    bool saved = false;
    {
        const BusyPointer busy;
        saved = save_view_picture(*view_, path);
    }
    if (!saved)
        //: the file's path is shown under the message
        message_(this, QMessageBox::Critical, tr("The progress could not be saved."),
                 QDir::toNativeSeparators(path));
}

void ProgressWindow::worksheet_clicked()
{
    const QList<LoggedRun> runs = runs_of(reading_, chosen_child(), chosen_activity());
    // Asks for up to 12 * 12 = 144 facts, not just the 20 the table lists, so the worksheet has
    // more to choose from. The level is the highest among the chosen runs.
    const WorksheetContent content = facts_worksheet_content(
        facts_to_practise(runs, fact_grid_size * fact_grid_size), chosen_activity(),
        highest_level(runs), day_clock_.today(),
        static_cast<int>(settings_store().values().question_count), random_);
    // The worksheet's own printing: its pop-up, and its message when it fails.
    print_facts_worksheet(this, content, printer_);
}

void ProgressWindow::open_logs_clicked()
{
    const QStringList chosen = choose_logs_ ? choose_logs_(this) : QStringList();
    bool added = false;
    for (const QString& path : chosen) {
        // Made absolute before it is compared, so that a log chosen a second time is found in the
        // list and is not read twice.
        const QString full = QFileInfo(path).absoluteFilePath();
        if (!log_paths_.contains(full)) {
            log_paths_.append(full);
            added = true;
        }
    }
    // The logs are read again only for a path that is new; one reading covers all the files chosen
    // together.
    if (added)
        read_logs();
}

void ProgressWindow::closeEvent(QCloseEvent* event)
{
    // Closing stops a reading under way; the window does not wait for the rest of the log.
    loading_->stop();
    // The base class still has to handle the event, as it does the dialog's own part of closing.
    QDialog::closeEvent(event);
}

// Runs the window until it is closed; it lives on the stack and is gone, with its widgets, on
// return. The reading has already been started by the constructor, and prefer_child copes with
// names that are there as well as with names still to come.
void open_progress_window(QWidget* parent, const Text& student_name)
{
    ProgressWindow window(parent);
    window.prefer_child(student_name);
    window.exec();
}

} // namespace sq
