/*
 * Asks for the student's name in a modal dialog that the user can leave only with a name that
 * accepted_student_name takes. The constructor builds the controls, hides them, sizes the window
 * from their texts, places it and starts the greeting; showEvent then lays the controls out and
 * shows them. Each change of the text runs fit_name, which picks the type size. Enter and the OK
 * button both lead to ok_clicked, which either refuses and keeps the dialog open or keeps the name
 * and accepts.
 */
#include "ui/sign_in.h"

#include "core/font_map.h"
#include "core/picture_loader.h"
#include "core/program_folder.h"
#include "core/twips.h"
#include "widgets/window_procedures.h"
#include "ui/student_name_validator.h"
#include "sound/system_beep.h"
#include "audio/playback.h"
#include "widgets/program_accessibility.h"
#include "widgets/text_fitting.h"
#include "widgets/widget_style.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace sq {

namespace {

// The controls are placed on a logical grid of 9600 by 6915 units laid over the inner area.
constexpr double logical_width = 9600;
constexpr double logical_height = 6915;

// Inner area of the designed 7365 by 4110 twips window, without its border and caption.
const QSize inner_size = twips_to_pixels(7245, 3735);

// Designed sizes, in logical units.
constexpr double picture_side_x = 1150;
// Three quarters of the designed inner width: 7200 of 9600 units.
constexpr double text_width = 7200;
constexpr double button_width = 2600;
constexpr double button_height = 1500;
constexpr double margin = 240;

const QColor magenta(0x80, 0x00, 0x80);
const QColor blue(0x00, 0x00, 0xFF);

} // namespace

// The window flags leave out the close button and the system menu, in keeping with the empty
// reject below. ok_picture may be null; the button then shows its text alone.
SignIn::SignIn(const QPixmap& ok_picture, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("sign_in"));
    setModal(true);
    // Load step: caption, place, pictures, greeting.
    //: %1 is the program's name
    setWindowTitle(tr("%1 -  Sign-In").arg(QStringLiteral("Skyquill ")));
    set_back_colour(this, Qt::white);

    name_please_label_ = new QLabel(tr("Name Please!"), this);
    name_please_label_->setObjectName(QStringLiteral("name_please_label"));
    name_please_label_->setFont(designed_font(QStringLiteral("Arial"), 24, FontFace::bold_italic));
    name_please_label_->setAlignment(Qt::AlignCenter);
    set_text_colour(name_please_label_, magenta);
    name_please_label_->adjustSize();

    name_box_ = new QLineEdit(this);
    name_box_->setObjectName(QStringLiteral("name_box"));
    name_box_->setMaxLength(max_student_name_length);
    name_box_->setValidator(new StudentNameValidator(name_box_));
    // Kept at full size as the starting point for fit_name, which changes the font of the box
    // itself.
    name_font_ = designed_font(QStringLiteral("Arial"), 24, FontFace::bold);
    name_box_->setFont(name_font_);
    name_box_->setAlignment(Qt::AlignCenter);
    set_text_colour(name_box_, blue);
    name_box_->setAccessibleName(tr("Name"));

    ok_button_ = new QPushButton(tr("&OK"), this);
    ok_button_->setObjectName(QStringLiteral("ok_button"));
    ok_button_->setIcon(QIcon(ok_picture));
    // The size in device-independent pixels keeps a high-resolution picture from being drawn too
    // large.
    ok_button_->setIconSize(ok_picture.isNull() ? QSize()
                                                : ok_picture.deviceIndependentSize().toSize());
    ok_button_->setFont(designed_font(QStringLiteral("Arial"), 12, FontFace::bold));
    // returnPressed already clicks this button. As an automatic default it could be clicked by the
    // dialog for the same Enter, and a refused name would beep twice.
    ok_button_->setAutoDefault(false);

    const QPixmap decoration = load_icon_picture(QStringLiteral("signin_deco.svg"));
    left_decoration_ = new QLabel(this);
    left_decoration_->setObjectName(QStringLiteral("left_decoration"));
    left_decoration_->setScaledContents(true);
    left_decoration_->setPixmap(decoration);
    right_decoration_ = new QLabel(this);
    right_decoration_->setObjectName(QStringLiteral("right_decoration"));
    right_decoration_->setScaledContents(true);
    right_decoration_->setPixmap(decoration);
    hide_from_screen_reader(left_decoration_);
    hide_from_screen_reader(right_decoration_);

    notice_label_ = new QLabel(this);
    notice_label_->setObjectName(QStringLiteral("notice_label"));
    notice_label_->setText(
        tr("Skyquill is protected by copyright. You may copy and share it unchanged,\n"
           "with its pictures, voices and this notice; it comes without any warranty."));
    notice_label_->setFont(designed_font(QStringLiteral("MS Sans Serif"), 8.25));
    notice_label_->setAlignment(Qt::AlignCenter);
    // window_size reads the size hints of the notice and the heading, so their texts and fonts
    // must be set before this, and place_on_screen needs the resulting size.
    setFixedSize(window_size());

    // Hidden until the window is placed and laid out.
    for (QWidget* control :
         {static_cast<QWidget*>(name_please_label_), static_cast<QWidget*>(name_box_),
          static_cast<QWidget*>(ok_button_), static_cast<QWidget*>(left_decoration_),
          static_cast<QWidget*>(right_decoration_), static_cast<QWidget*>(notice_label_)})
        control->hide();

    // A long name gets smaller type, so that the whole of it can be read while typing.
    connect(name_box_, &QLineEdit::textChanged, this, &SignIn::fit_name);

    // Enter in the name box is a click on OK; the name box never takes a line break.
    connect(name_box_, &QLineEdit::returnPressed, ok_button_, &QPushButton::click);
    connect(ok_button_, &QPushButton::clicked, this, &SignIn::ok_clicked);

    place_on_screen();
    play_greeting(file_in_program_folder(QStringLiteral("signin.wav")));
}

void SignIn::place_on_screen()
{
    // The parent's screen is preferred, so that the dialog opens where the program is on a desk
    // with several screens.
    const QScreen* screen = parentWidget() && parentWidget()->screen()
        ? parentWidget()->screen()
        : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    // Before the window is shown its frame may not be known yet; the result is never smaller than
    // the window itself.
    const QSize outer = frameGeometry().size().expandedTo(size());
    // Centred across, with the top 15 percent down: on a screen 1000 pixels high it sits 150 below
    // the screen's top edge. area.x() and area.y() matter on a screen that does not start at 0, 0.
    move(area.x() + (area.width() - outer.width()) / 2,
         area.y() + static_cast<int>(area.height() * 0.15));
}

QSize SignIn::window_size() const
{
    // A longer language widens the window so that the notice and the heading between the
    // pictures are whole; English keeps the designed size.
    const double sx = inner_size.width() / logical_width;
    const int notice = notice_label_->sizeHint().width() + static_cast<int>(2 * margin * sx);
    // On each side of the heading there is room for a margin, the picture and another margin: 2 *
    // (480 + 1150) = 3260 units in all.
    const int heading = name_please_label_->sizeHint().width()
        + static_cast<int>(2 * (2 * margin + picture_side_x) * sx);
    return QSize(std::max({inner_size.width(), notice, heading}), inner_size.height());
}

void SignIn::place_controls()
{
    // The controls keep their designed sizes in a window widened for a longer language.
    const double sx = inner_size.width() / logical_width;
    // The height is never widened for a language, so scaling by the real height still gives the
    // designed sizes.
    const double sy = height() / logical_height;
    // Adding 0.5 before the cut to int rounds to the nearest pixel; the units passed in are all
    // positive.
    auto x = [sx](double units) { return static_cast<int>(units * sx + 0.5); };
    auto y = [sy](double units) { return static_cast<int>(units * sy + 0.5); };

    const int picture_side = x(picture_side_x);
    left_decoration_->setGeometry(x(margin), y(margin), picture_side, picture_side);
    // Measured from the real right edge, so the picture moves outwards with a widened window.
    right_decoration_->setGeometry(width() - x(margin) - picture_side, y(margin), picture_side,
                                   picture_side);

    name_please_label_->adjustSize();
    name_please_label_->move((width() - name_please_label_->width()) / 2, y(margin));

    const int text_height = name_box_->sizeHint().height();
    // The width must be set before fit_name, which works out the room for the text from it.
    name_box_->setGeometry((width() - x(text_width)) / 2, y(1800), x(text_width), text_height);
    fit_name();

    // The designed size is the least; a longer word or larger type makes the button grow instead
    // of being cut off.
    const int button_w = qMax(x(button_width), ok_button_->sizeHint().width());
    const int button_h = qMax(y(button_height), ok_button_->sizeHint().height());
    ok_button_->setGeometry((width() - button_w) / 2, y(4200), button_w, button_h);

    // The label reaches at least to the bottom of the window, 6915 - 6100 = 815 units, and the
    // text is centred in it.
    const int notice_height = qMax(notice_label_->sizeHint().height(), height() - y(6100));
    notice_label_->setGeometry(0, y(6100), width(), notice_height);
}

void SignIn::fit_name()
{
    // The box keeps its height; the room for the text is its width less frame and margins.
    const int room = name_box_->width() - 2 * name_box_->fontMetrics().averageCharWidth();
    // Fitting starts from name_font_ and not from the box's present font, so the type grows again
    // when a long name is shortened. least_name_points is the lower limit handed to the fitting.
    name_box_->setFont(fitted_font(name_font_, name_box_->text(), room, least_name_points));
}

void SignIn::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    place_controls();
    for (QWidget* control :
         {static_cast<QWidget*>(notice_label_), static_cast<QWidget*>(left_decoration_),
          static_cast<QWidget*>(right_decoration_), static_cast<QWidget*>(name_box_),
          static_cast<QWidget*>(ok_button_), static_cast<QWidget*>(name_please_label_)})
        control->show();
    // The focus comes last, when the box is visible, so that the student can type at once.
    name_box_->setFocus(Qt::OtherFocusReason);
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

// An empty result means the name is refused: student_name_ stays as it was, the dialog stays open
// and name_refused tells whoever is connected.
void SignIn::ok_clicked()
{
    const QString name = accepted_student_name(name_box_->text());
    if (name.isEmpty()) {
        system_beep();
        name_box_->setFocus(Qt::OtherFocusReason);
        emit name_refused();
        return;
    }
    // Set before accept, so the name is ready when exec returns to the caller.
    student_name_ = name;
    accept();
}

// QDialog sends Escape and a close request here. Doing nothing keeps the dialog open; accept does
// not pass through reject and still works.
void SignIn::reject() { }

} // namespace sq
