/*
 * Shows the modal dialog in which a student sets the focus number of a run. The constructor builds
 * the controls, enables the options that the stored user level allows and checks the one matching
 * the run's record. A click then goes from the frame through option_clicked to choose_focus, and
 * the outcome is written straight into the same record. The close button therefore has nothing to
 * save; it only ends the dialog.
 */
#include "activity/focus_form.h"

#include "activity/focus_choice.h"
#include "core/font_map.h"
#include "core/line_breaks.h"
#include "core/picture_loader.h"
#include "core/settings_store.h"
#include "core/twips.h"
#include "widgets/window_procedures.h"
#include "widgets/icon_store.h"
#include "widgets/program_message_box.h"
#include "widgets/program_accessibility.h"
#include "widgets/text_fitting.h"
#include "widgets/widget_style.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace sq {

namespace {

// In twips, a third of an inch; the edge pictures and the close button's icon share it.
constexpr double picture_side = 480;

// Activity indexes of the pictures along the bottom edge.
constexpr int addition_picture = 2;
constexpr int multiplication_picture = 1;
constexpr int subtraction_picture = 4;
constexpr int division_picture = 3;

QLabel* picture(QWidget* parent, const char* name, int activity)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    const QSize side = twips_to_pixels(picture_side, picture_side);
    label->setFixedSize(side);
    label->setPixmap(load_icon_picture(IconStore::activity_file(activity), side));
    // The pictures along the edge only decorate.
    hide_from_screen_reader(label);
    return label;
}

} // namespace

FocusForm::FocusForm(RunRecord& run, QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowCloseButtonHint)
    , run_(run)
{
    setObjectName(QStringLiteral("focus_form"));
    setWindowTitle(tr(focus_form_caption));
    const QPixmap focus_picture = load_icon_picture(QStringLiteral("focus_icon.svg"));
    if (!focus_picture.isNull())
        setWindowIcon(QIcon(focus_picture));
    set_back_colour(this, QColor::fromRgb(window_grey));

    // Must come before the lines below: until it has run, frame_ and layout() are null.
    build_controls();

    const int highest = highest_focus_number(settings_store().values().user_level);
    frame_->offer_up_to(highest);
    const int current = run_.focus_number;
    // A focus that the level does not offer is shown as none: with a highest of 12, a stored 14
    // checks option 16.
    const bool offered = current >= 0 && current <= highest;
    frame_->check(offered ? current : no_focus);

    // Wide enough for the whole caption in the title bar.
    const QMargins margins = layout()->contentsMargins();
    // The label sits inside the layout's margins, so these are taken off the width the caption
    // needs.
    explanation_label_->setMinimumWidth(caption_width(windowTitle()) - margins.left()
                                        - margins.right());
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // Settles the size before centring, which depends on it.
    adjustSize();
    centre_form(*this);
}

void FocusForm::build_controls()
{
    frame_ = new FocusFrame(this, tr("Set / Remove Focus"), "focus_option");
    frame_->setObjectName(QStringLiteral("focus_frame"));
    frame_->setFont(designed_font(QStringLiteral("MS Sans Serif"), 9.75, FontFace::bold));
    connect(frame_, &FocusFrame::option_clicked, this, &FocusForm::option_clicked);

    explanation_label_ = new QLabel(this);
    explanation_label_->setObjectName(QStringLiteral("explanation_label"));
    explanation_label_->setFont(designed_font(QStringLiteral("MS Sans Serif"), 9.75));
    explanation_label_->setAlignment(Qt::AlignCenter);
    //: %1 is a line break
    const QString explanation =
        tr("Available Focus Dependent On%1Options / Setup / User Level").arg(line_break);
    explanation_label_->setText(message_display_text(explanation));

    but_ = new QPushButton(this);
    but_->setObjectName(QStringLiteral("but"));
    but_->setToolTip(tr("Close"));
    but_->setAccessibleName(tr("Close"));
    const QSize button_picture = twips_to_pixels(picture_side, picture_side);
    but_->setIcon(QIcon(load_icon_picture(QStringLiteral("exit2_icon.svg"), button_picture)));
    but_->setIconSize(button_picture);
    // Push buttons in a dialog are auto-default, so without this Enter could press Close.
    but_->setAutoDefault(false);
    connect(but_, &QPushButton::clicked, this, &FocusForm::accept);

    // The two stretches share the spare width equally, which keeps the button midway between the
    // two pairs of pictures.
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(picture(this, "add", addition_picture));
    bottom->addWidget(picture(this, "times", multiplication_picture));
    bottom->addStretch();
    bottom->addWidget(but_);
    bottom->addStretch();
    bottom->addWidget(picture(this, "minus", subtraction_picture));
    bottom->addWidget(picture(this, "divide", division_picture));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->addWidget(frame_);
    layout->addWidget(explanation_label_);
    layout->addLayout(bottom);
}

void FocusForm::option_clicked(int index)
{
    const FocusChoice choice = choose_focus(run_.current_activity, index);
    if (choice.refused) {
        show_program_message_box(this, QMessageBox::Critical,
                                 division_by_zero_message(double_line_break));
        // Moves the check mark off the refused 0. A change made in code emits no click, so
        // option_clicked is not entered again; the record receives no_focus below.
        frame_->choose_no_focus();
    }
    run_.focus_number = choice.focus_number;
}

bool FocusForm::event(QEvent* event)
{
    // show_focus_form opens the dialog with a busy pointer object that lives until exec returns,
    // so the normal pointer is asked for here, and again whenever the window becomes active.
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::Show)
        show_normal_pointer();
    return QDialog::event(event);
}

void show_focus_form(QWidget* parent, RunRecord& run)
{
    const BusyPointer busy;
    FocusForm form(run, parent);
    form.exec();
}

} // namespace sq
