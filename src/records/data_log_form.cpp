/*
 * Shows the data log dialog, where the user picks a viewer, turns logging on or off, opens the log
 * or starts it afresh. The two frames load their state from settings_store() and write a change
 * back at once, so nothing is gathered when the dialog closes. Viewing reads the choice from the
 * store, not from the widgets, and its outcomes meet in view_with. Questions, messages, program
 * starts and the desktop are reached through members that the constructor sets to the real ones.
 */
#include "records/data_log_form.h"

#include "core/font_map.h"
#include "core/line_breaks.h"
#include "core/program_folder.h"
#include "core/settings_store.h"
#include "core/twips.h"
#include "records/data_log.h"
#include "core/stored_text.h"
#include "records/storable_text_validator.h"
#include "widgets/control_names.h"
#include "widgets/owner_window_icon.h"
#include "widgets/program_message_box.h"
#include "widgets/window_procedures.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

namespace sq {

namespace {

// These numbers are at once the button ids, the indexes into ssoption1_ and the values kept in the
// settings; renumbering them would change what a stored choice means.
constexpr int text_editor_option = 0;
constexpr int specify_option = 1;

// The designed inner area, twips.
constexpr double designed_width = 6000;
constexpr double designed_height = 3900;

QString log_path()
{
    return file_in_program_folder(QString::fromLatin1(data_log_file_name));
}

QPushButton* command_button(QWidget* parent, const char* name, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    // A minimum and not a fixed size, so that a longer translated caption can widen the button.
    button->setMinimumSize(twips_to_pixels(1335, 420));
    return button;
}

} // namespace

// CustomizeWindowHint switches off the default window decorations, so the title, system menu and
// close button are asked for by name, and there is no minimise or maximise button.
DataLogForm::DataLogForm(QWidget* parent, DayClock& day_clock)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowCloseButtonHint)
    , day_clock_(day_clock)
    , question_(ask_yes_no_default_no)
    , message_(show_record_message)
    , start_program_(start_detached_program)
    , desktop_(system_desktop())
{
    setObjectName(QStringLiteral("data_log_form"));
    setWindowTitle(tr("Data Log"));
    setWindowIcon(owner_window_icon(parent));
    // Set before the child widgets are made: they inherit it, and build_viewer_frame measures the
    // command box's hint in it.
    setFont(designed_font(QStringLiteral("MS Sans Serif"), 8.25, FontFace::bold));

    save_as_text_label_ = new QLabel(tr("Data log *must* be saved as a Text / Ascii file if using "
                                        "an editor other than the Text Editor."),
                                     this);
    save_as_text_label_->setObjectName(QStringLiteral("save_as_text_label"));
    save_as_text_label_->setWordWrap(true);

    refresh_button_ = command_button(this, "refresh_button", tr("&Refresh Log"));
    view_button_ = command_button(this, "view_button", tr("&View Log"));
    ok_button_ = command_button(this, "ok_button", tr("&OK"));
    // Enter presses OK unless another of the buttons has the focus.
    ok_button_->setDefault(true);
    connect(refresh_button_, &QPushButton::clicked, this, &DataLogForm::refresh_clicked);
    connect(view_button_, &QPushButton::clicked, this, &DataLogForm::view_clicked);
    connect(ok_button_, &QPushButton::clicked, this, &DataLogForm::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(refresh_button_);
    buttons->addWidget(view_button_);
    buttons->addStretch();
    buttons->addWidget(ok_button_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 12);
    layout->setSpacing(10);
    layout->addWidget(build_viewer_frame());
    layout->addWidget(save_as_text_label_);
    layout->addWidget(build_logging_frame());
    layout->addLayout(buttons);

    // Takes the larger of the two sizes in each direction: a design of 400 by 260 pixels and a
    // layout asking for 430 by 240 give 430 by 260. The layout must be filled by now, since
    // sizeHint() comes from it, and the size must be settled before the form is centred.
    setFixedSize(twips_to_pixels(designed_width, designed_height).expandedTo(sizeHint()));
    centre_form(*this);
}

QGroupBox* DataLogForm::build_viewer_frame()
{
    auto* frame = new QGroupBox(tr("View Data Log Using"), this);
    frame->setObjectName(QStringLiteral("viewer_frame"));
    viewer_group_ = new QButtonGroup(this);
    // On this system the log opens in the desktop's text editor, where the program was
    // designed to use Notepad.
    const QString captions[2] = {tr(text_editor_caption), tr("Specify")};
    for (int i = 0; i < 2; ++i) {
        ssoption1_[i] = new QRadioButton(captions[i], frame);
        ssoption1_[i]->setObjectName(indexed_name("viewer_option", i));
        // The id equals the index, so the id that idClicked reports can go into the settings as it
        // is.
        viewer_group_->addButton(ssoption1_[i], i);
    }
    command_box_ = new QLineEdit(frame);
    command_box_->setObjectName(QStringLiteral("command_box"));
    command_box_->setValidator(new StorableTextValidator(false, command_box_));
    command_box_->setPlaceholderText(tr("a program and its options, such as: mousepad"));
    command_box_->setAccessibleName(tr("Viewer command"));
    // Wide enough for its hint in a longer language too.
    const int hint_width =
        command_box_->fontMetrics().horizontalAdvance(command_box_->placeholderText())
        + 2 * command_box_->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 6;
    // The hint's width counts the frame on both sides and 6 pixels to spare: a hint of 280 pixels
    // with a frame of 2 needs 280 + 4 + 6 = 290, which wins over a designed width of 240.
    command_box_->setMinimumWidth(std::max(twips_to_pixels(3600, 0).width(), hint_width));
    // Filled in before textChanged is connected, so that opening the form does not write the
    // command back to the settings.
    command_box_->setText(storable_text(settings_store().values().log_viewer_command));

    // A stored value other than 1 falls back to the text editor, which keeps the index inside the
    // array. view_clicked makes the same comparison, so the button shown and the viewer used
    // agree.
    const int chosen = settings_store().values().log_viewer_option == specify_option
        ? specify_option
        : text_editor_option;
    ssoption1_[chosen]->setChecked(true);
    connect(viewer_group_, &QButtonGroup::idClicked, this,
            [](int i) { settings_store().set_log_viewer_option(i); });
    // Stored at each change of the text, without blanks at the ends; the box itself keeps them, so
    // typing a space between words is not disturbed. Typing does not select "Specify".
    connect(command_box_, &QLineEdit::textChanged, this,
            [](const QString& text) { settings_store().set_log_viewer_command(text.trimmed()); });

    auto* specify_row = new QHBoxLayout;
    specify_row->addWidget(ssoption1_[specify_option]);
    specify_row->addWidget(command_box_, 1);
    auto* layout = new QVBoxLayout(frame);
    layout->addWidget(ssoption1_[text_editor_option]);
    layout->addLayout(specify_row);
    return frame;
}

QGroupBox* DataLogForm::build_logging_frame()
{
    auto* frame = new QGroupBox(tr("Logging"), this);
    frame->setObjectName(QStringLiteral("logging_frame"));
    logging_group_ = new QButtonGroup(this);
    const QString captions[2] = {tr("Enable Logging "), tr(" Disable Logging")};
    auto* layout = new QHBoxLayout(frame);
    for (int i = 0; i < 2; ++i) {
        ssoption2_[i] = new QRadioButton(captions[i], frame);
        ssoption2_[i]->setObjectName(indexed_name("logging_option", i));
        logging_group_->addButton(ssoption2_[i], i);
        layout->addWidget(ssoption2_[i]);
    }
    layout->addStretch();
    // 0 stands for logging and 1 for no logging, in the order of the captions. A stored value
    // other than 1 shows as enabled.
    ssoption2_[settings_store().values().data_log_option == 1 ? 1 : 0]->setChecked(true);
    connect(logging_group_, &QButtonGroup::idClicked, this,
            [](int i) { settings_store().set_data_log_option(i); });
    return frame;
}

bool DataLogForm::event(QEvent* event)
{
    // The BusyPointer in open_data_log_form lives until exec() returns, so the normal pointer is
    // brought back here, when the form becomes active. The event still goes on to QDialog.
    if (event->type() == QEvent::WindowActivate)
        show_normal_pointer();
    return QDialog::event(event);
}

void DataLogForm::refresh_clicked()
{
    // Two separate questions must both be answered yes before the file is touched, because the
    // refresh drops the lines logged so far.
    const QString title = QString::fromLatin1(program_message_title);
    if (!question_(this, QMessageBox::Question, title, tr(refresh_first_question_text)))
        return;
    if (!question_(this, QMessageBox::Warning, title, tr(refresh_second_question_text)))
        return;
    // QTime takes 0 to 86,399,999 milliseconds, and the remainder keeps the value below a full
    // day: 50709.5 seconds become 50,709,500 and give 14:05:09, while 86400 seconds wrap to
    // 00:00:00.
    const QTime now = QTime::fromMSecsSinceStartOfDay(
        static_cast<int>(day_clock_.seconds_since_midnight() * 1000) % (24 * 3600 * 1000));
    const int error = refresh_data_log(log_path(), day_clock_.today(), now);
    if (error != 0)
        message_(this, QMessageBox::Critical, data_log_error_text(error), {});
}

void DataLogForm::view_clicked()
{
    const QString path = log_path();
    if (settings_store().values().log_viewer_option == specify_option) {
        view_with(specified_viewer(settings_store().values().log_viewer_command, path),
                  settings_store().values().log_viewer_command, {});
        return;
    }
    // Two failures are told apart: with no editor found, the message shows the general caption and
    // the search text as its reason; with one found that does not start, it names that program and
    // gives no reason.
    const std::optional<ViewerCommand> editor = text_editor_viewer(desktop_, path);
    view_with(editor, editor ? editor->program : tr(text_editor_caption),
              editor ? QString() : text_editor_search_text());
}

void DataLogForm::view_with(const std::optional<ViewerCommand>& command,
                            const QString& shown_command, const QString& reason)
{
    // The viewer goes its own way; this window does not wait for it.
    if (command && start_program_ && start_program_(command->program, command->arguments))
        return;
    // Reached when there is no command, no start function or a failed start. The three values go
    // in with one arg() call, so a "%1" inside the command or path is not taken for a place to
    // fill.
    message_(this, QMessageBox::Warning,
             tr(viewer_failure_text).arg(double_line_break, shown_command, log_path()), reason);
}

void open_data_log_form(QWidget* parent)
{
    // Declared before the form, so it covers the time the form takes to build and is released
    // after the form is destroyed.
    const BusyPointer busy;
    DataLogForm form(parent);
    form.exec();
}

} // namespace sq
