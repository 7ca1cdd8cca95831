/*
 * Builds a small frameless window of fixed size that shows a message and keeps a button and a
 * picture hidden until its user shows them. Closing it, by timer or button, also deletes it.
 * Drawing done on the surface pixmap is copied in at each paint, so it outlasts repaints.
 */
#include "print/printing_popup.h"

#include "core/font_map.h"
#include "core/picture_loader.h"
#include "core/twips.h"
#include "widgets/program_accessibility.h"
#include "widgets/widget_style.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

namespace sq {

namespace {

const QColor dark_blue(0x00, 0x00, 0xC0);

// Controls are placed in the inner area, inside the single border.
QRect inner_twips_rect(double left, double top, double width, double height)
{
    // The border is added both ways: at 15 twips to the pixel, a left of 1800 twips is 120 pixels,
    // moved to 121.
    return twips_rect(left, top, width, height)
        .translated(PrintingPopup::border_pixels, PrintingPopup::border_pixels);
}

} // namespace

PrintingPopup::PrintingPopup(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , message_label(new QLabel(this))
    , ok_button(new QPushButton(tr("&OK"), this))
    , picture(new QLabel(this))
    , close_timer(new QTimer(this))
{
    // A plain pointer to the window dangles once it has closed; a QPointer turns null instead.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("printing_popup"));
    setFixedSize(twips_to_pixels(designed_width, designed_height));
    setFont(designed_font(QStringLiteral("MS Sans Serif"), 8.25, FontFace::bold));
    set_back_colour(this, QColor::fromRgb(window_grey));

    // A notice that comes by itself: a screen reader tells it as an alert, by its text.
    set_accessible_role(this, QAccessible::AlertMessage);

    // Needs the fixed size set above, as inner_rect() follows rect(): 281 x 113 pixels outside
    // leave 279 x 111. A new pixmap's content is undefined, hence the fill.
    surface_ = QPixmap(inner_rect().size());
    surface_.fill(Qt::transparent);

    message_label->setObjectName(QStringLiteral("message_label"));
    message_label->setGeometry(inner_twips_rect(120, 480, 3975, 255));
    message_label->setAlignment(Qt::AlignCenter);
    message_label->setFont(designed_font(QStringLiteral("MS Sans Serif"), 9.75, FontFace::bold));
    QPalette label_colours = message_label->palette();
    label_colours.setColor(QPalette::WindowText, dark_blue);
    message_label->setPalette(label_colours);

    ok_button->setObjectName(QStringLiteral("ok_button"));
    ok_button->setGeometry(inner_twips_rect(1440, 960, 1215, 495));
    ok_button->setVisible(false);
    connect(ok_button, &QPushButton::clicked, this, &QWidget::close);

    picture->setObjectName(QStringLiteral("picture"));
    // Lies within the button's area (1800 to 2280 of 1440 to 2655 twips across), so the two share
    // one place.
    picture->setGeometry(inner_twips_rect(1800, 960, 480, 480));
    picture->setPixmap(load_icon_picture(QStringLiteral("print_popup.svg"), QSize(32, 32)));
    picture->setVisible(false);
    hide_from_screen_reader(picture);

    close_timer->setObjectName(QStringLiteral("close_timer"));
    close_timer->setSingleShot(true);
    close_timer->setInterval(close_after_ms);
    connect(close_timer, &QTimer::timeout, this, &QWidget::close);
    close_timer->start();
}

void PrintingPopup::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // A fixed single border: one dark line round the window, as the title-less window has
    // no frame from the window manager.
    painter.setPen(Qt::black);
    // drawRect with a one-pixel pen reaches one pixel past the width and height, so both are cut
    // by one to keep the right and bottom lines inside.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.drawPixmap(inner_rect().topLeft(), surface_);
}

QRect PrintingPopup::inner_rect() const
{
    return rect().adjusted(border_pixels, border_pixels, -border_pixels, -border_pixels);
}

} // namespace sq
