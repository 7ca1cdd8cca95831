/*
 * Builds a dialog with one text label and an OK button, sized from the screen rather than from the
 * text. The constructor creates the widgets and then calls lay_out, which places them, fetches the
 * words for the kind and shrinks the type until they fit. The pointer is part of the sequence: the
 * caller sets it busy, showing or activating the window makes it normal, and OK sets it busy again
 * before closing.
 */
#include "sound/message_form.h"

#include "core/font_map.h"
#include "core/twips.h"
#include "widgets/window_procedures.h"
#include "sound/long_message.h"
#include "widgets/owner_window_icon.h"
#include "widgets/program_message_box.h"
#include "widgets/widget_style.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace sq {

namespace {

const QColor text_blue(0x00, 0x00, 0xFF);
// The button, in twips.
constexpr double button_width = 1215;
constexpr double button_height = 420;
// The least size the text starts from, so that a tiny screen still reads.
constexpr double least_text_points = 8.25;

QRect screen_area(const QWidget* window)
{
    // The primary screen stands in for a window that has none, and a fixed area for a session
    // without screens, so the layout has a size to work from.
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect(0, 0, 1024, 768);
}

} // namespace

MessageForm::MessageForm(int kind, QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                  | Qt::WindowCloseButtonHint)
    , kind_(kind)
{
    setObjectName(QStringLiteral("message_form"));
    setWindowTitle(QString::fromLatin1(program_message_title));
    setWindowIcon(owner_window_icon(parent));
    set_back_colour(this, Qt::white);

    message_label_ = new QLabel(this);
    message_label_->setObjectName(QStringLiteral("message_label"));
    // Plain text keeps characters such as < in a message from being read as markup.
    message_label_->setTextFormat(Qt::PlainText);
    message_label_->setWordWrap(true);
    message_label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    set_text_colour(message_label_, text_blue);

    ok_button_ = new QPushButton(tr("&OK"), this);
    ok_button_->setObjectName(QStringLiteral("ok_button"));
    ok_button_->setFont(designed_font(QStringLiteral("MS Sans Serif"), 9.75, FontFace::bold));
    ok_button_->setDefault(true);
    connect(ok_button_, &QPushButton::clicked, this, &MessageForm::ok_clicked);

    // This comes last because it uses both widgets and kind_.
    lay_out();
}

void MessageForm::lay_out()
{
    const QRect screen = screen_area(this);
    const double screen_width = pixels_to_twips(screen.width());
    const double screen_height = pixels_to_twips(screen.height());
    const double h = screen_height * 0.85;
    const double w = screen_width * 0.75;
    // The window's outer size; the frame the window manager adds is small beside it.
    resize(twips_to_pixels(w, h));
    centre_form(*this);

    // The type starts in proportion to the screen: 15360 twips of width give 13.056 points, while
    // 9600 would give 8.16 and is raised to 8.25.
    double points = std::max(least_text_points, screen_width * 0.00085);
    message_label_->setText(message_display_text(long_message_text(kind_)));

    const double button_top = h * 0.85;
    const double label_top = h * 0.03;
    // The text ends above the button, which stays clickable.
    const double label_height = std::max(0.0, button_top - label_top - h * 0.02);
    message_label_->setGeometry(twips_rect(w * 0.05, label_top, w * 0.9, label_height));
    // A longer language gets smaller type, so that the whole page stays readable.
    message_label_->setFont(designed_font(QStringLiteral("MS Sans Serif"), points));
    // heightForWidth depends on the text, font and width set above, so those must come first. The
    // test on points - 0.5 keeps the size from falling under the least: from 13.056 the last size
    // tried is 8.556, as another step would give 8.056. Text still too tall then stays at that
    // size.
    while (points - 0.5 >= least_text_points
           && message_label_->heightForWidth(message_label_->width()) > message_label_->height()) {
        points -= 0.5;
        message_label_->setFont(designed_font(QStringLiteral("MS Sans Serif"), points));
    }
    const QSize button = twips_to_pixels(button_width, button_height);
    // The button is centred on the window's width in pixels, and grows taller than designed when
    // its caption's font needs it.
    ok_button_->setGeometry((width() - button.width()) / 2, twips_to_pixels(button_top),
                            button.width(),
                            std::max(button.height(), ok_button_->sizeHint().height()));
}

void MessageForm::ok_clicked()
{
    show_busy_pointer();
    accept();
}

bool MessageForm::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::Show)
        show_normal_pointer();
    return QDialog::event(event);
}

} // namespace sq
