/*
 * Fills a fixed-size dialog with texts that are handed in, so the dialog itself asks neither the
 * clock nor the system; about_texts gathers those beforehand. The constructor places the child
 * widgets at positions in twips and then centres the box on the primary screen. The dashed line is
 * no widget: paintEvent draws it on the dialog's own surface.
 */
#include "ui/help_about.h"

#include "core/font_map.h"
#include "core/line_breaks.h"
#include "core/os_version.h"
#include "core/twips.h"
#include "widgets/window_procedures.h"
#include "widgets/owner_window_icon.h"
#include "widgets/program_accessibility.h"
#include "widgets/program_message_box.h"
#include "widgets/widget_style.h"

#include <QDate>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSysInfo>

namespace sq {

namespace {

// These values carry no alpha part; QColor::fromRgb ignores it and gives opaque colours.
constexpr QRgb title_colour = 0xFFFF00;
constexpr QRgb product_colour = 0x800000;
constexpr QRgb info_colour = 0x000000;

// The box's inner area in twips; the outer design is 5535 by 4815 with its border and title.
constexpr double inner_width = 5400;
constexpr double inner_height = 4410;
constexpr double icon_size = 510;
constexpr double icon_margin = 120;
constexpr double line_left = 240;
constexpr double line_right = 5160;
constexpr double line_top = 3240;
// In pixels, unlike the twips above, so the thickness does not go through the twips conversion.
constexpr int line_width_pixels = 5;

} // namespace

AboutTexts about_texts(const QDate& today)
{
    return {QStringLiteral("Copyright \u00A9 ") + QString::number(today.year()) + QLatin1Char(' '),
            QStringLiteral("the Skyquill team"), operating_system_text()};
}

QString about_product_text(const AboutTexts& texts)
{
    return QStringLiteral("Skyquill ") + QString::fromLatin1(program_version_text) + line_break
        + texts.notice + texts.maker;
}

// WordSize belongs to the build and not to the machine: a 32-bit build on a 64-bit system says 32.
QString about_word_size_text()
{
    //: %1 is 32 or 64
    return QCoreApplication::translate("sq::HelpAbout", "%1 Bit").arg(QSysInfo::WordSize);
}

// CustomizeWindowHint drops the default title bar buttons and only the title is asked for again,
// so the box is left by OK or Escape.
HelpAbout::HelpAbout(const AboutTexts& texts, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    //: %1 is the program's name
    setWindowTitle(tr("About %1").arg(QStringLiteral("Skyquill ")));
    set_back_colour(this, QColor::fromRgb(window_grey));
    setFixedSize(twips_to_pixels(inner_width, inner_height));

    const QIcon icon = owner_window_icon(parent);
    setWindowIcon(icon);
    const QSize icon_pixels = twips_to_pixels(icon_size, icon_size);
    // The right and lower icons keep the same margin as the others: 5400 - 120 - 510 = 4770 across
    // and 4410 - 120 - 510 = 3780 down.
    const double far_left = inner_width - icon_margin - icon_size;
    const double far_top = inner_height - icon_margin - icon_size;
    const QPoint corners[] = {twips_point(icon_margin, icon_margin),
                              twips_point(far_left, icon_margin), twips_point(icon_margin, far_top),
                              twips_point(far_left, far_top)};
    for (int i = 0; i < 4; ++i) {
        auto* note_icon = new QLabel(this);
        note_icon->setObjectName(QStringLiteral("note_icon_%1").arg(i));
        note_icon->setPixmap(icon.pixmap(icon_pixels));
        note_icon->setScaledContents(true);
        note_icon->setGeometry(QRect(corners[i], icon_pixels));
        // The four icons are one decoration repeated and would tell a listener nothing.
        hide_from_screen_reader(note_icon);
    }

    QLabel* title_label =
        make_label("title_label", QStringLiteral("Skyquill "),
                   designed_font(QStringLiteral("Arial"), 30, FontFace::bold_italic), title_colour);
    set_back_colour(title_label, QColor::fromRgb(title_ground));
    title_label->setGeometry(twips_rect(720, 150, 3960, 720));

    QLabel* product_label = make_label(
        "product_label", message_display_text(about_product_text(texts)),
        designed_font(QStringLiteral("MS Sans Serif"), 12, FontFace::bold), product_colour);
    product_label->setWordWrap(true);
    product_label->setGeometry(twips_rect(line_left, 960, line_right - line_left, 1680));

    QLabel* word_size_label = make_label(
        "word_size_label", about_word_size_text(),
        designed_font(QStringLiteral("Arial"), 11.25, FontFace::bold_italic), product_colour);
    word_size_label->setGeometry(twips_rect(line_left, 2700, line_right - line_left, 360));

    QLabel* info = make_label("Lbl_Info", texts.system,
                              designed_font(QStringLiteral("Arial"), 11.25, FontFace::bold_italic),
                              info_colour);
    info->setGeometry(twips_rect(line_left, 3360, line_right - line_left, 360));

    auto* ok_button = new QPushButton(tr("&OK"), this);
    ok_button->setObjectName(QStringLiteral("ok_button"));
    ok_button->setDefault(true);
    // Centred in the inner width: (5400 - 1215) / 2 puts the left edge at 2092.5 twips.
    ok_button->setGeometry(twips_rect((inner_width - 1215) / 2, 3840, 1215, 375));
    connect(ok_button, &QPushButton::clicked, this, &HelpAbout::accept);

    // Centring reads the dialog's width and height, so it has to follow setFixedSize.
    place_on_screen();
}

QLabel* HelpAbout::make_label(const char* name, const QString& text, const QFont& font, QRgb colour)
{
    auto* label = new QLabel(text, this);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    // Keeps Qt from guessing rich text, so a text with angle brackets appears as written.
    label->setTextFormat(Qt::PlainText);
    set_text_colour(label, QColor::fromRgb(colour));
    return label;
}

void HelpAbout::place_on_screen()
{
    // With no screen the position is left to the window system. The whole screen area counts here,
    // including parts a taskbar may cover.
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
}

void HelpAbout::paintEvent(QPaintEvent* event)
{
    // The line at 3240 twips lies in the gap between the word size label, which ends at 2700 + 360
    // = 3060, and the system label, which starts at 3360. Child widgets paint over the dialog, so
    // a label moved across that height could cover it.
    QDialog::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, line_width_pixels, Qt::DashLine));
    const QPoint from = twips_point(line_left, line_top);
    const QPoint to = twips_point(line_right, line_top);
    painter.drawLine(from, to);
}

bool HelpAbout::event(QEvent* event)
{
    // Ends the busy pointer that show_about_box sets before building the box. The event still goes
    // on to QDialog, which needs it.
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::Show)
        show_normal_pointer();
    return QDialog::event(event);
}

} // namespace sq
