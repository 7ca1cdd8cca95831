/*
 * Builds the setup dialog and moves its values between the controls and the settings store. The
 * constructor makes and connects the frames and then fills them from the store, so the bars and
 * labels must exist before fill_from_settings runs. After that a click on a level or a sign is
 * written to the store at once, while moving a bar only rewrites its label. The bar values are
 * written by done, which the exit button, Escape and the caption's close button all reach.
 */
#include "ui/setup_form.h"

#include "core/font_map.h"
#include "core/picture_loader.h"
#include "core/settings_store.h"
#include "core/twips.h"
#include "widgets/window_procedures.h"
#include "widgets/control_names.h"
#include "widgets/owner_window_icon.h"
#include "ui/setup_texts.h"
#include "widgets/widget_style.h"

#include <QCoreApplication>
#include <QButtonGroup>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace sq {

namespace {

// The designed window, frame and caption included, in twips.
constexpr double outer_width = 7830;
constexpr double outer_height = 5235;

// These limit the stored speed, not the shown one: flight_speed_text multiplies by 4, so 5 to 150
// on the bar reads as 20 to 600, and a large step of 10 as 40.
constexpr int speed_minimum = 5;
constexpr int speed_maximum = 150;
constexpr int speed_large_step = 10;
constexpr int questions_minimum = 5;
constexpr int questions_maximum = 50;
constexpr int questions_large_step = 5;

constexpr QRgb bar_end_text = 0xFFFFFF;
constexpr QRgb bar_end_ground = 0x000080;

QLabel* named_label(QWidget* parent, const QString& name, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

// "Slow", "Fast", "Less", "More": white words on dark blue at the ends of a bar.
QLabel* bar_end(QWidget* parent, const char* name, const char* text)
{
    // A free function has no tr() of the class, so the context is spelled out. It has to match the
    // one under which QT_TR_NOOP marks the words inside SetupForm, or no translation is found and
    // the English word stays.
    QLabel* label = named_label(parent, QString::fromLatin1(name),
                                QCoreApplication::translate("sq::SetupForm", text));
    label->setFont(designed_font(QStringLiteral("MS Sans Serif"), 8.25, FontFace::bold));
    label->setAlignment(Qt::AlignCenter);
    label->setContentsMargins(6, 2, 6, 2);
    set_colours(label, QColor::fromRgb(bar_end_ground), QColor::fromRgb(bar_end_text));
    return label;
}

QScrollBar* bar(QWidget* parent, const char* name, int minimum, int maximum, int large_step)
{
    auto* scroll_bar = new QScrollBar(Qt::Horizontal, parent);
    scroll_bar->setObjectName(QString::fromLatin1(name));
    // This also pulls the bar's starting value of 0 up to the minimum, before any signal is
    // connected.
    scroll_bar->setRange(minimum, maximum);
    scroll_bar->setPageStep(large_step);
    scroll_bar->setSingleStep(1);
    scroll_bar->setMinimumWidth(140);
    return scroll_bar;
}

QGroupBox* frame(QWidget* parent, const char* name, const QString& caption = {})
{
    auto* box = new QGroupBox(caption, parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

} // namespace

SetupForm::SetupForm(QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("setup_form"));
    //: %1 is the program's name
    setWindowTitle(tr("%1Setup").arg(QStringLiteral("Skyquill ")));
    setWindowIcon(owner_window_icon(parent));
    setFont(designed_font(QStringLiteral("MS Sans Serif"), 8.25, FontFace::bold));

    but_ = new QPushButton(tr("&Exit"), this);
    but_->setObjectName(QStringLiteral("but"));
    const QSize button_picture = twips_to_pixels(360, 360);
    but_->setIcon(QIcon(load_icon_picture(QStringLiteral("exit2_icon.svg"), button_picture)));
    but_->setIconSize(button_picture);
    but_->setFont(designed_font(QStringLiteral("MS Sans Serif"), 9.75, FontFace::bold));
    but_->setMinimumHeight(twips_to_pixels(0, 555).height());
    but_->setMinimumWidth(twips_to_pixels(1455, 0).width());
    // accept ends in done, so Exit keeps the bar values.
    connect(but_, &QPushButton::clicked, this, &SetupForm::accept);

    auto* left = new QVBoxLayout;
    left->addWidget(build_level_frame());
    left->addStretch();
    left->addWidget(but_, 0, Qt::AlignHCenter);

    auto* right = new QVBoxLayout;
    right->addWidget(build_speed_frame());
    right->addWidget(build_questions_frame());
    right->addWidget(build_sign_frame());
    right->addStretch();

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(10, 8, 10, 10);
    layout->setSpacing(10);
    layout->addLayout(left);
    layout->addLayout(right, 1);

    fill_from_settings();

    // Size first, then place: a later change of size would leave the form off centre.
    fix_designed_size(*this, outer_width, outer_height);
    centre_form(*this);
}

QWidget* SetupForm::build_level_frame()
{
    level_frame_ = new LevelRangeFrame(this);
    // The frame counts its options from 0 and the store its levels from 1: a click on index 0
    // stores level 1.
    connect(level_frame_, &LevelRangeFrame::level_clicked, this,
            [](int index) { settings_store().set_user_level(index + 1); });
    return level_frame_;
}

QWidget* SetupForm::build_speed_frame()
{
    QGroupBox* box = frame(this, "speed_frame");
    flight_speed_ = bar(box, "Flight_speed", speed_minimum, speed_maximum, speed_large_step);
    flight_speed_->setAccessibleName(tr("Flight speed"));
    flight_speed_label_ = named_label(box, QStringLiteral("flight_speed_label"), {});
    flight_speed_label_->setAlignment(Qt::AlignCenter);
    // The label is the context object, so the connection ends with it and the lambda cannot write
    // to a deleted label.
    connect(flight_speed_, &QScrollBar::valueChanged, flight_speed_label_,
            [this](int value) { flight_speed_label_->setText(flight_speed_text(value)); });

    auto* row = new QHBoxLayout;
    row->addWidget(bar_end(box, "country", QT_TR_NOOP("Slow")));
    row->addWidget(flight_speed_, 1);
    row->addWidget(bar_end(box, "fast_label", QT_TR_NOOP("Fast")));
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(flight_speed_label_);
    layout->addLayout(row);
    return box;
}

QWidget* SetupForm::build_questions_frame()
{
    QGroupBox* box = frame(this, "questions_frame");
    questions_ = bar(box, "questions", questions_minimum, questions_maximum, questions_large_step);
    questions_->setAccessibleName(tr("Number of questions"));
    question_count_label_ = named_label(box, QStringLiteral("question_count_label"), {});
    question_count_label_->setAlignment(Qt::AlignCenter);
    connect(questions_, &QScrollBar::valueChanged, question_count_label_,
            [this](int value) { question_count_label_->setText(question_count_text(value)); });

    auto* row = new QHBoxLayout;
    row->addWidget(bar_end(box, "less_label", QT_TR_NOOP("Less")));
    row->addWidget(questions_, 1);
    row->addWidget(bar_end(box, "more_label", QT_TR_NOOP("More")));
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(question_count_label_);
    layout->addLayout(row);
    return box;
}

QWidget* SetupForm::build_sign_frame()
{
    QGroupBox* box = frame(this, "sign_frame");
    sign_group_ = new QButtonGroup(this);
    auto* layout = new QVBoxLayout(box);
    // The position in this list is the number that is stored: 0 positive, 1 negative, 2 both.
    // Another order would change the meaning of settings already saved.
    const char* const texts[sign_option_count] = {QT_TR_NOOP("Positive Numbers"),
                                                  QT_TR_NOOP("Negative Numbers"),
                                                  QT_TR_NOOP("Positive / Negative")};
    for (int i = 0; i < sign_option_count; ++i) {
        auto* option = new QRadioButton(tr(texts[i]), box);
        option->setObjectName(indexed_name("sign_option", i));
        // The index is also the button's id, so idClicked delivers the same number that
        // fill_from_settings uses to find the button.
        sign_group_->addButton(option, i);
        sign_option_[i] = option;
        layout->addWidget(option);
    }
    // idClicked follows a click and not setChecked, so filling the dialog does not write the sign
    // back.
    connect(sign_group_, &QButtonGroup::idClicked, this,
            [](int index) { settings_store().set_sign_option(index); });
    return box;
}

// A stored sign outside 0 to 2 would index past sign_option_, so it is passed over and no sign
// button is checked.
void SetupForm::fill_from_settings()
{
    // The bar clamps the value to its range: a stored speed of 200 becomes 150, and closing the
    // dialog then stores 150 even if nobody touched the bar.
    flight_speed_->setValue(settings_store().values().flight_speed);
    questions_->setValue(settings_store().values().question_count);
    // The labels are written even when the bars kept their first value.
    flight_speed_label_->setText(flight_speed_text(flight_speed_->value()));
    question_count_label_->setText(question_count_text(questions_->value()));
    level_frame_->check_level(settings_store().values().user_level);
    if (const int sign = settings_store().values().sign_option;
        sign >= 0 && sign < sign_option_count)
        sign_option_[sign]->setChecked(true);
}

void SetupForm::store_bar_values()
{
    // done may be called again for the same dialog; only the first call writes the bars.
    if (values_stored_)
        return;
    values_stored_ = true;
    settings_store().set_flight_speed(flight_speed_->value());
    settings_store().set_question_count(questions_->value());
}

// accept and reject both come through here, so no way of closing drops the bar changes. They are
// stored before QDialog::done hides the form and lets exec return, so the caller finds the
// settings up to date.
void SetupForm::done(int result)
{
    store_bar_values();
    QDialog::done(result);
}

bool SetupForm::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::Show)
        show_normal_pointer();
    return QDialog::event(event);
}

void open_setup_dialog(QWidget* parent)
{
    // Declared before the form and therefore destroyed after it. While exec runs, the form's event
    // method brings the normal pointer back.
    const BusyPointer busy;
    SetupForm form(parent);
    form.exec();
}

} // namespace sq
