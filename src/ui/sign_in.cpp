#include "ui/sign_in.h"

#include "core/font_map.h"
#include "core/picture_loader.h"
#include "core/shared_state.h"
#include "core/twips.h"
#include "widgets/window_procedures.h"
#include "ui/student_name_validator.h"
#include "sound/main_players.h"
#include "sound/playback.h"
#include "widgets/program_accessibility.h"
#include "widgets/text_fitting.h"
#include "widgets/widget_style.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace sq {

namespace {

// The controls are placed on a logical grid of 9600 by 6915 units laid over the inner area.
constexpr double logical_width = 9600;
constexpr double logical_height = 6915;

// Inner area of the designed 7365 by 4110 twips window, without its border and caption.
const QSize inner_size = twips_to_pixels(7245, 3735);

// Designed sizes, in logical units.
constexpr double picture_side_x = 1150;
constexpr double text_width = 7200;
constexpr double button_width = 2600;
constexpr double button_height = 1500;
constexpr double margin = 240;

const QColor magenta(0x80, 0x00, 0x80);
const QColor blue(0x00, 0x00, 0xFF);

} // namespace

SignIn::SignIn(const QPixmap& ok_picture, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("sign_in"));
    setModal(true);
    // Load step: caption, place, pictures, greeting.
    setWindowTitle(QStringLiteral("Skyquill ") + tr(" -  Sign-In"));
    setFixedSize(inner_size);
    set_back_colour(this, Qt::white);

    label1_ = new QLabel(tr("Name Please!"), this);
    label1_->setObjectName(QStringLiteral("Label1"));
    label1_->setFont(designed_font(QStringLiteral("Arial"), 24, true, true));
    label1_->setAlignment(Qt::AlignCenter);
    set_text_colour(label1_, magenta);
    label1_->adjustSize();

    text1_ = new QLineEdit(this);
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->setMaxLength(max_student_name_length);
    text1_->setValidator(new StudentNameValidator(text1_));
    name_font_ = designed_font(QStringLiteral("Arial"), 24, true);
    text1_->setFont(name_font_);
    text1_->setAlignment(Qt::AlignCenter);
    set_text_colour(text1_, blue);
    text1_->setAccessibleName(tr("Name"));

    command3d1_ = new QPushButton(tr("&OK"), this);
    command3d1_->setObjectName(QStringLiteral("Command3D1"));
    command3d1_->setIcon(QIcon(ok_picture));
    command3d1_->setIconSize(ok_picture.isNull() ? QSize() : ok_picture.deviceIndependentSize().toSize());
    command3d1_->setFont(designed_font(QStringLiteral("Arial"), 12, true));
    command3d1_->setAutoDefault(false);

    const QPixmap decoration = load_icon_picture(QStringLiteral("signin_deco.svg"));
    image1_ = new QLabel(this);
    image1_->setObjectName(QStringLiteral("Image1"));
    image1_->setScaledContents(true);
    image1_->setPixmap(decoration);
    image2_ = new QLabel(this);
    image2_->setObjectName(QStringLiteral("Image2"));
    image2_->setScaledContents(true);
    image2_->setPixmap(decoration);
    hide_from_screen_reader(image1_);
    hide_from_screen_reader(image2_);

    label4_ = new QLabel(this);
    label4_->setObjectName(QStringLiteral("Label4"));
    label4_->setText(tr(
        "Skyquill is protected by copyright. You may copy and share it unchanged,\n"
        "with its pictures, voices and this notice; it comes without any warranty."));
    label4_->setFont(designed_font(QStringLiteral("MS Sans Serif"), 8.25));
    label4_->setAlignment(Qt::AlignCenter);

    // Hidden until the window is placed and laid out.
    for (QWidget* control : {static_cast<QWidget*>(label1_), static_cast<QWidget*>(text1_),
                             static_cast<QWidget*>(command3d1_), static_cast<QWidget*>(image1_),
                             static_cast<QWidget*>(image2_), static_cast<QWidget*>(label4_)})
        control->hide();

    // A long name gets smaller type, so that the whole of it can be read while typing.
    connect(text1_, &QLineEdit::textChanged, this, &SignIn::fit_name);

    // Enter in the name box is a click on OK; the name box never takes a line break.
    connect(text1_, &QLineEdit::returnPressed, command3d1_, &QPushButton::click);
    connect(command3d1_, &QPushButton::clicked, this, &SignIn::ok_clicked);

    place_on_screen();
    play_greeting(program_state.file_in_program_folder(QStringLiteral("signin.wav")));
}

void SignIn::place_on_screen()
{
    const QScreen* screen = parentWidget() && parentWidget()->screen()
                                ? parentWidget()->screen()
                                : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const QSize outer = frameGeometry().size().expandedTo(size());
    move(area.x() + (area.width() - outer.width()) / 2,
         area.y() + static_cast<int>(area.height() * 0.15));
}

void SignIn::place_controls()
{
    const double sx = width() / logical_width;
    const double sy = height() / logical_height;
    auto x = [sx](double units) { return static_cast<int>(units * sx + 0.5); };
    auto y = [sy](double units) { return static_cast<int>(units * sy + 0.5); };

    const int picture_side = x(picture_side_x);
    image1_->setGeometry(x(margin), y(margin), picture_side, picture_side);
    image2_->setGeometry(width() - x(margin) - picture_side, y(margin), picture_side,
                         picture_side);

    label1_->adjustSize();
    label1_->move((width() - label1_->width()) / 2, y(margin));

    const int text_height = text1_->sizeHint().height();
    text1_->setGeometry((width() - x(text_width)) / 2, y(1800), x(text_width), text_height);
    fit_name();

    const int button_w = qMax(x(button_width), command3d1_->sizeHint().width());
    const int button_h = qMax(y(button_height), command3d1_->sizeHint().height());
    command3d1_->setGeometry((width() - button_w) / 2, y(4200), button_w, button_h);

    const int notice_height = qMax(label4_->sizeHint().height(), height() - y(6100));
    label4_->setGeometry(0, y(6100), width(), notice_height);
}

void SignIn::fit_name()
{
    // The box keeps its height; the room for the text is its width less frame and margins.
    const int room = text1_->width() - 2 * text1_->fontMetrics().averageCharWidth();
    text1_->setFont(fitted_font(name_font_, text1_->text(), room, least_name_points));
}

void SignIn::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    place_controls();
    for (QWidget* control : {static_cast<QWidget*>(label4_), static_cast<QWidget*>(image1_),
                             static_cast<QWidget*>(image2_), static_cast<QWidget*>(text1_),
                             static_cast<QWidget*>(command3d1_), static_cast<QWidget*>(label1_)})
        control->show();
    text1_->setFocus(Qt::OtherFocusReason);
}

void SignIn::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    place_controls();
}

bool SignIn::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        show_normal_pointer();
    return QDialog::event(event);
}

void SignIn::ok_clicked()
{
    const QString name = accepted_student_name(text1_->text());
    if (name.isEmpty()) {
        system_beep();
        text1_->setFocus(Qt::OtherFocusReason);
        emit name_refused();
        return;
    }
    program_state.student_name = name;
    accept();
}

void SignIn::reject()
{
}

} // namespace sq
