/*
 * Lets the user choose level, focus number, activity, sign and number of questions for a
 * worksheet, and hands the choices back whether or not printing was asked for. The constructor
 * builds the controls and then loads the remembered choices through the choose_ methods, which set
 * an option and do what a click on it would. These methods and the click handlers write into
 * choices_, where one choice can bear on another: the level limits the focus numbers, and division
 * can refuse a focus on zero. The number of questions stays in the scroll bar until done() reads
 * it.
 */
#include "print/worksheet_dialog.h"

#include "activity/focus_choice.h"
#include "activity/focus_frame.h"
#include "core/font_map.h"
#include "core/line_breaks.h"
#include "core/number_text.h"
#include "core/settings_store.h"
#include "core/twips.h"
#include "print/worksheet_questions.h"
#include "widgets/clickable_label.h"
#include "widgets/control_names.h"
#include "widgets/icon_store.h"
#include "widgets/level_range_frame.h"
#include "widgets/owner_window_icon.h"
#include "widgets/program_message_box.h"
#include "widgets/program_accessibility.h"
#include "widgets/widget_style.h"
#include "widgets/window_procedures.h"

#include <QCoreApplication>
#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace sq {

namespace {

// The designed window, frame and caption included, in twips.
constexpr double outer_width = 9315;
constexpr double outer_height = 6675;

constexpr int questions_large_step = 5;
// Taken when the remembered count is out of range, as the initial -1 is.
constexpr int first_opening_questions = 25;
constexpr double activity_picture_side = 480;
constexpr double button_width = 1212;
constexpr double button_height = 492;
constexpr double button_picture_side = 300;

constexpr QRgb range_text = 0x800000;

// The activity number ties a row's parts together: it is the button's id in the group, the index
// of its option and picture, and the key of its icon. picture_name only names the widget. The
// caption is kept untranslated and is translated when the controls are made.
struct ActivityRow {
    int activity;
    const char* picture_name;
    const char* caption;
};
// Left column, then right column, top to bottom.
constexpr std::array<ActivityRow, 4> left_activities{{
    {activity_addition, "add_activity", QT_TRANSLATE_NOOP("sq::WorksheetDialog", "Addition")},
    {activity_subtraction, "minus_activity",
     QT_TRANSLATE_NOOP("sq::WorksheetDialog", "Subtraction")},
    {activity_multiplication, "times_activity",
     QT_TRANSLATE_NOOP("sq::WorksheetDialog", "Multiplication")},
    {activity_division, "divide_activity", QT_TRANSLATE_NOOP("sq::WorksheetDialog", "Division")},
}};
constexpr std::array<ActivityRow, 3> right_activities{{
    {activity_addition_subtraction, "add_sub",
     QT_TRANSLATE_NOOP("sq::WorksheetDialog", "Addition / Subtraction")},
    {activity_multiplication_division, "mult_div",
     QT_TRANSLATE_NOOP("sq::WorksheetDialog", "Multiplication / Division")},
    {activity_mix_up, "mix", QT_TRANSLATE_NOOP("sq::WorksheetDialog", "Mix-Up")},
}};

// A caption's index is the sign_option value it stands for, so the order matters to the choices
// kept by the caller.
constexpr std::array<const char*, worksheet_sign_options> sign_captions{
    QT_TRANSLATE_NOOP("sq::WorksheetDialog", "Positive Numbers"),
    QT_TRANSLATE_NOOP("sq::WorksheetDialog", "Negative Numbers"),
    QT_TRANSLATE_NOOP("sq::WorksheetDialog", "Positive / Negative")};

QFont option_font()
{
    return designed_font(QStringLiteral("MS Sans Serif"), 12);
}

QRadioButton* option_button(QWidget* parent, const QString& name, const QString& caption)
{
    auto* option = new QRadioButton(caption, parent);
    option->setObjectName(name);
    option->setFont(option_font());
    return option;
}

QPushButton* command_button(QWidget* parent, int index, const QString& caption,
                            const QPixmap& picture)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(indexed_name("but", index));
    button->setFont(designed_font(QStringLiteral("MS Sans Serif"), 9.75, FontFace::bold));
    const QSize picture_size = twips_to_pixels(button_picture_side, button_picture_side);
    // Scaled to fit a square of 300 twips, 20 pixels at 15 twips each, without distortion.
    button->setIcon(
        QIcon(picture.scaled(picture_size, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    button->setIconSize(picture_size);
    button->setMinimumSize(twips_to_pixels(button_width, button_height));
    return button;
}

// The picture of an activity, which chooses it when clicked.
ClickableLabel* make_activity_picture(QWidget* parent, const ActivityRow& row)
{
    auto* picture = new ClickableLabel(parent);
    picture->setObjectName(QString::fromLatin1(row.picture_name));
    picture->setFixedSize(twips_to_pixels(activity_picture_side, activity_picture_side));
    picture->setScaledContents(true);
    picture->setPixmap(program_icons().activity_icon(row.activity));
    picture->setCursor(Qt::PointingHandCursor);
    picture->setToolTip(QCoreApplication::translate("sq::WorksheetDialog", row.caption));
    // The option button beside it reads and chooses the same activity: a screen reader meets
    // the activity once.
    hide_from_screen_reader(picture);
    return picture;
}

// A remembered choice that is out of its range counts as never made.
int within(int value, int lowest, int highest, int otherwise)
{
    // Both ends belong to the range: with bounds 0 and 2, a 2 is kept and a -1 gives the fallback.
    // The fallback itself is not checked.
    return value >= lowest && value <= highest ? value : otherwise;
}

} // namespace

// Works on its own copy of the choices, so the caller's stay as they were until it takes the
// result.
WorksheetDialog::WorksheetDialog(const WorksheetChoices& choices, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , choices_(choices)
{
    setObjectName(QStringLiteral("worksheet_dialog"));
    setWindowTitle(tr(worksheet_caption));
    setWindowIcon(owner_window_icon(parent));
    setFont(designed_font(QStringLiteral("MS Sans Serif"), 8.25, FontFace::bold));
    set_back_colour(this, QColor::fromRgb(window_grey));

    level_frame_ = new LevelRangeFrame(this, QColor::fromRgb(range_text));
    connect(level_frame_, &LevelRangeFrame::level_clicked, this, &WorksheetDialog::level_clicked);

    auto* top = new QHBoxLayout;
    top->addWidget(level_frame_);
    top->addWidget(build_focus_frame(), 1);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(build_activity_frame(), 1);
    bottom->addLayout(build_count_and_buttons());

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 8, 10, 10);
    layout->setSpacing(8);
    layout->addLayout(top);
    layout->addLayout(bottom);

    // The size is fixed before centring, so that the window is centred at its final size.
    fix_designed_size(*this, outer_width, outer_height);
    centre_form(*this);
    // Comes last, as it sets options, scroll bar and label, all of which must exist by then.
    load_choices();
}

QRadioButton* WorksheetDialog::level_option(int index) const
{
    return level_frame_->option(index);
}

QRadioButton* WorksheetDialog::focus_option(int index) const
{
    return focus_frame_->option(index);
}

QWidget* WorksheetDialog::build_focus_frame()
{
    focus_frame_ = new FocusFrame(this, tr("Focus"), "focus_option");
    focus_frame_->setObjectName(QStringLiteral("focus_frame"));
    // Until the level is chosen only "Remove / No Focus" can be.
    focus_frame_->offer_up_to(-1);
    connect(focus_frame_, &FocusFrame::option_clicked, this, &WorksheetDialog::focus_clicked);
    return focus_frame_;
}

QWidget* WorksheetDialog::build_activity_frame()
{
    auto* frame = new QGroupBox(tr("Activity"), this);
    frame->setObjectName(QStringLiteral("activity_frame"));
    activity_group_ = new QButtonGroup(this);

    auto* grid = new QGridLayout(frame);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(2);
    // Adds one activity as a picture with its option button in the next grid column: pictures
    // stand in columns 0 and 2, options in 1 and 3.
    const auto add_row = [&](const ActivityRow& row, int grid_row, int grid_column) {
        ClickableLabel* picture = make_activity_picture(frame, row);
        // A click on the picture does not check the option by itself, so it goes through
        // choose_activity_option. The handler outlives this function and therefore holds the
        // activity by value.
        connect(picture, &ClickableLabel::clicked, this,
                [this, activity = row.activity] { choose_activity_option(activity); });
        activity_pictures_[row.activity] = picture;

        QRadioButton* option =
            option_button(frame, indexed_name("activity_option", row.activity), tr(row.caption));
        activity_group_->addButton(option, row.activity);
        activity_options_[row.activity] = option;

        grid->addWidget(picture, grid_row, grid_column);
        grid->addWidget(option, grid_row, grid_column + 1);
    };
    for (int i = 0; i < int(left_activities.size()); ++i)
        add_row(left_activities[i], i, 0);
    for (int i = 0; i < int(right_activities.size()); ++i)
        add_row(right_activities[i], i, 2);
    // Wider than the picture needs, to set the two halves apart: 480 twips are 32 pixels, and 16
    // more make 48.
    grid->setColumnMinimumWidth(2, twips_to_pixels(activity_picture_side) + 16);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    // idClicked comes from a user's click and not from setChecked, so options set by the code do
    // not run the handler twice.
    connect(activity_group_, &QButtonGroup::idClicked, this, &WorksheetDialog::activity_clicked);
    return frame;
}

QLayout* WorksheetDialog::build_count_and_buttons()
{
    but_[print_button] =
        command_button(this, print_button, tr("&Print"), program_icons().print_icon());
    but_[cancel_button] =
        command_button(this, cancel_button, tr("&Cancel"), program_icons().exit_icon());
    // The Enter key prints, unless another button has the keyboard focus.
    but_[print_button]->setDefault(true);
    // Both buttons end in done(), which accept() and reject() call with their own result.
    connect(but_[print_button], &QPushButton::clicked, this, &QDialog::accept);
    connect(but_[cancel_button], &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(but_[cancel_button]);
    buttons->addWidget(but_[print_button]);

    count_label_ = new QLabel(this);
    count_label_->setObjectName(QStringLiteral("count_label"));
    count_label_->setFont(designed_font(QStringLiteral("MS Sans Serif"), 8.25, FontFace::bold));
    count_label_->setAlignment(Qt::AlignCenter);
    count_label_->setFrameStyle(QFrame::Box | QFrame::Plain);
    count_label_->setContentsMargins(4, 2, 4, 2);
    set_colours(count_label_, palette_colour(palette_blue), palette_colour(palette_yellow));

    questions_ = new QScrollBar(Qt::Horizontal, this);
    questions_->setObjectName(QStringLiteral("questions"));
    questions_->setAccessibleName(tr("Number of questions"));
    questions_->setRange(fewest_worksheet_questions, most_worksheet_questions);
    questions_->setPageStep(questions_large_step);
    questions_->setSingleStep(1);
    // Only the label follows the bar; choices_ gets the number in done().
    connect(questions_, &QScrollBar::valueChanged, count_label_,
            [this](int value) { count_label_->setText(question_count_text(value)); });

    sign_group_ = new QButtonGroup(this);
    auto* signs = new QVBoxLayout;
    signs->setSpacing(2);
    for (int i = 0; i < worksheet_sign_options; ++i) {
        QRadioButton* option =
            option_button(this, indexed_name("sign_option", i), tr(sign_captions[i]));
        sign_group_->addButton(option, i);
        sign_option_[i] = option;
        signs->addWidget(option);
    }
    // No other choice depends on the sign, so it is stored without further checks.
    connect(sign_group_, &QButtonGroup::idClicked, this,
            [this](int index) { choices_.sign_option = static_cast<Integer>(index); });

    auto* column = new QVBoxLayout;
    column->setSpacing(6);
    column->addSpacing(6);
    column->addLayout(buttons);
    column->addWidget(count_label_);
    column->addWidget(questions_);
    column->addLayout(signs);
    column->addStretch();
    return column;
}

void WorksheetDialog::load_choices()
{
    // Read as each choice is made: a level may take back the focus remembered.
    const WorksheetChoices& remembered = choices_;
    // A remembered -1 becomes 0, the first caption.
    choose_sign_option(within(remembered.sign_option, 0, worksheet_sign_options - 1, 0));
    questions_->setValue(within(remembered.question_count, fewest_worksheet_questions,
                                most_worksheet_questions, first_opening_questions));
    // Written even when the bar kept its first value.
    count_label_->setText(question_count_text(questions_->value()));
    // Pictures are in place since the frames were built; the level goes first, as it decides
    // which focus numbers can be chosen.
    choose_level_option(within(remembered.level, lowest_user_level, highest_user_level,
                               settings_store().values().user_level)
                        - lowest_user_level);
    // Set before the focus, because focus_clicked() judges a focus number by the activity in
    // choices_.
    choose_activity_option(
        within(remembered.activity, 0, arithmetic_activity_count - 1, activity_addition));
    // no_focus is both the top of the range and the fallback. The level chosen above may already
    // have put it in place of a remembered number that is too high.
    choose_focus_option(within(remembered.focus_number, 0, no_focus, no_focus));
}

void WorksheetDialog::choose_level_option(int index)
{
    // The user level from the settings reaches this point without a range check, so the index is
    // held to the options that exist.
    index = std::clamp(index, 0, user_level_count - 1);
    level_frame_->option(index)->setChecked(true);
    level_clicked(index);
}

void WorksheetDialog::choose_activity_option(int activity)
{
    // setChecked does not raise idClicked, so the handler is called by hand to record the choice
    // and apply its rules.
    activity_options_[activity]->setChecked(true);
    activity_clicked(activity);
}

void WorksheetDialog::choose_focus_option(int index)
{
    // The option is checked first, so that a refusal in focus_clicked() can still move the check
    // to no_focus afterwards.
    focus_frame_->check(index);
    focus_clicked(index);
}

void WorksheetDialog::choose_sign_option(int index)
{
    sign_option_[index]->setChecked(true);
    choices_.sign_option = static_cast<Integer>(index);
}

void WorksheetDialog::level_clicked(int index)
{
    // Options count from 0 and levels from lowest_user_level; load_choices() takes the same offset
    // off. The level is stored before set_focus(), which reads it from choices_.
    choices_.level = static_cast<Integer>(index + lowest_user_level);
    set_focus();
}

// Offers the focus numbers that the level allows and drops a chosen one that is now too high. With
// a highest of 9, a chosen 9 stays and a higher number gives way to no_focus. An unset focus of -1
// passes untouched, and load_choices() settles it later.
void WorksheetDialog::set_focus()
{
    const int highest = highest_focus_number(choices_.level);
    focus_frame_->offer_up_to(highest);
    const int focus = choices_.focus_number;
    // no_focus is the top index, so it is left out of the comparison; it is allowed at each level.
    if (focus > highest && focus != no_focus)
        choose_focus_option(no_focus);
}

void WorksheetDialog::activity_clicked(int activity)
{
    // Stored before the check, since the refusal leads back through focus_clicked(), which reads
    // the activity. Division stays chosen, and it is the focus on zero that goes.
    choices_.activity = static_cast<Integer>(activity);
    if (activity == activity_division && focus_frame_->option(0)->isChecked())
        refuse_focus_on_zero();
}

// Records a focus number, unless choose_focus() refuses it for the current activity. After a
// refusal, refuse_focus_on_zero() calls back in here with no_focus.
void WorksheetDialog::focus_clicked(int index)
{
    const FocusChoice choice = choose_focus(choices_.activity, index);
    if (choice.refused) {
        refuse_focus_on_zero();
        // Without this return, the refused choice would be written over what the nested call has
        // stored.
        return;
    }
    choices_.focus_number = choice.focus_number;
}

void WorksheetDialog::refuse_focus_on_zero()
{
    // The message comes before the change, so the refused option is still checked when it appears.
    show_program_message_box(this, QMessageBox::Critical,
                             division_by_zero_message(double_line_break));
    choose_focus_option(no_focus);
    focus_frame_->choose_no_focus();
}

// Every way out that goes through accept() or reject() passes here, the Escape key included. The
// number of questions is therefore kept after a cancel too, and only print_confirmed_ tells the
// two apart.
void WorksheetDialog::done(int result)
{
    print_confirmed_ = result == QDialog::Accepted;
    choices_.question_count = static_cast<Integer>(questions_->value());
    QDialog::done(result);
}

// open_worksheet_dialog() holds a busy pointer for as long as the dialog runs, so the normal one
// is put back whenever the window is shown or becomes active. The event still goes on to QDialog.
bool WorksheetDialog::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::Show)
        show_normal_pointer();
    return QDialog::event(event);
}

WorksheetResult open_worksheet_dialog(QWidget* parent, const WorksheetChoices& choices)
{
    const BusyPointer busy;
    // Lives on the stack, so the choices can still be read after exec() has returned.
    WorksheetDialog form(choices, parent);
    form.exec();
    // The choices go back after a cancel as well, so the caller must look at the print flag before
    // it prints.
    return {form.choices(), form.print_confirmed()};
}

} // namespace sq
