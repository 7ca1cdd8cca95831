/*
 * Shows one run's result as a painted card with two real buttons standing on it. The constructor
 * only prepares the window; the first show event lays the card out, reveals the buttons, has the
 * summary spoken and queues a message if the log line failed. Later resizes repeat just the
 * layout. Painting and the screen reader's items both read the stored layout through the same
 * scaling, so they agree on where each text stands, while printing starts again from the run
 * itself. Whether a print has succeeded decides which question the buttons ask.
 */
#include "records/report_card.h"

#include "core/activity_catalogue.h"
#include "core/font_map.h"
#include "core/picture_loader.h"
#include "core/palette_colour.h"
#include "core/program_folder.h"
#include "core/twips.h"
#include "printer/printer.h"
#include "printer/printer_setup.h"
#include "printer/program_printer.h"
#include "print/status_popup.h"
#include "records/data_log.h"
#include "records/report_card_printout.h"
#include "audio/playback.h"
#include "widgets/icon_store.h"
#include "widgets/owner_window_icon.h"
#include "widgets/painted_items.h"
#include "widgets/program_message_box.h"
#include "widgets/widget_style.h"
#include "widgets/window_procedures.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QToolButton>

#include <array>
#include <utility>

namespace sq {

namespace {

constexpr double button_points = 10;
// The buttons' captions have their designed size on a window 1024 pixels wide and grow with
// the card.
constexpr double button_points_per_type_scale = button_points / 1.6;
// The picture's side as a part of the button's shorter side.
constexpr double button_picture_share = 0.5;
constexpr char print_picture[] = "print_icon.svg";
constexpr char exit_picture[] = "exit2_icon.svg";

void show_printing_popup()
{
    show_status_popup(QCoreApplication::translate("sq::ReportCard", "Printing..."),
                      {.modal = true, .show_picture = true});
}

// A rectangle of the card's frame on a surface of the given size.
QRect frame_to_pixels(const QRectF& frame_rect, const QSize& surface)
{
    // Each axis has its own scale, so a window of other proportions stretches the places. On a
    // surface of 960 by 720 both scales are 0.1, and a place at (4800, 3600) lands on pixel (480,
    // 360).
    const double sx = surface.width() / card_frame_width;
    const double sy = surface.height() / card_frame_height;
    return QRectF(frame_rect.x() * sx, frame_rect.y() * sy, frame_rect.width() * sx,
                  frame_rect.height() * sy)
        .toRect();
}

} // namespace

// A free function has no tr() of its own, so it borrows the card's, which also sets the
// translation context.
QString report_card_caption(const RunResult& run)
{
    return QStringLiteral("Skyquill ") + run.game_caption + shown_activity_title(run.activity_title)
        + ReportCard::tr(" - Report Card ");
}

// The run is copied, but the printer and the clock are kept as references and must outlive the
// card. A null printer means the program's own. CustomizeWindowHint drops the default title bar,
// so only the hints named here appear.
ReportCard::ReportCard(const RunResult& run, QWidget* parent, Printer* printer, DayClock& day_clock)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowCloseButtonHint)
    , run_(run)
    , printer_(printer ? *printer : program_printer())
    , day_clock_(day_clock)
    , reprint_question_(ask_yes_no)
    , exit_question_(ask_yes_no_default_no)
    , message_(show_record_message)
    , printing_popup_(show_printing_popup)
{
    setObjectName(QStringLiteral("report_card_window"));
    setWindowIcon(owner_window_icon(parent));
    setWindowTitle(report_card_caption(run_));
    set_colours(this, Qt::white, Qt::black);
    setFont(designed_font(QStringLiteral("Arial"), 30, FontFace::bold_italic));

    // The tune starts before the card is visible and runs until done() stops it.
    play_music(file_in_program_folder(QString::fromLatin1(report_tune)));
    set_printer_font(printer_);

    print_button_ = make_button("print_button", tr("&Print"), program_icons().print_icon());
    exit_button_ = make_button("exit_button", tr("&Exit"), program_icons().exit2_icon());
    // In the order of the buttons array in lay_out_card(), which finds each file by the button's
    // index.
    button_pictures_ = {QString::fromLatin1(print_picture), QString::fromLatin1(exit_picture)};
    connect(print_button_, &QToolButton::clicked, this, &ReportCard::print_clicked);
    connect(exit_button_, &QToolButton::clicked, this, &ReportCard::exit_clicked);
    report_printed_ = false;
    // The card is painted: its texts are given to screen readers as the window's children.
    card_read_ = new PaintedItems(this, [this] { return painted_lines(); });
    // Must exist before the first show, as card_read_ must: draw_card() uses both without a check.
    announcer_ = new Announcer(this);

    // The window gets the screen's working area before it is maximised, so the first layout need
    // not start from a small default size.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(screen->availableGeometry());
    setWindowState(Qt::WindowMaximized);
}

ReportCard::~ReportCard() = default;

// The window owns the button. It stays hidden because its place is known only after the first
// layout, and draw_card() then shows it.
QToolButton* ReportCard::make_button(const char* name, const QString& caption,
                                     const QPixmap& picture)
{
    auto* button = new QToolButton(this);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(caption);
    button->setIcon(QIcon(picture));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setFont(designed_font(QStringLiteral("MS Sans Serif"), button_points, FontFace::bold));
    // Takes the focus by click as well as by Tab; keyPressEvent() presses the button that has it.
    button->setFocusPolicy(Qt::StrongFocus);
    set_colours(button, QColor::fromRgb(window_grey), Qt::black);
    button->hide();
    return button;
}

void ReportCard::set_question(YesNoQuestion question)
{
    // Copied first and moved second: the other order would leave the reprint question empty.
    reprint_question_ = question;
    exit_question_ = std::move(question);
}

void ReportCard::set_message(RecordMessage message)
{
    message_ = std::move(message);
}

void ReportCard::set_printing_popup(std::function<void()> popup)
{
    printing_popup_ = std::move(popup);
}

// The card -------------------------------------------------------------------------------------

void ReportCard::lay_out_card()
{
    // The outer size includes the window's frame, and is never taken smaller than the inner size
    // even if the frame is not yet known.
    const QSize outer = frameGeometry().size().expandedTo(size());
    card_ = lay_out_report_card(run_, pixels_to_twips(outer.width()), pixels_to_twips(size()),
                                ScreenTextMeasure());
    // Told after card_ is replaced, so that painted_lines() answers with the new places.
    card_read_->changed();
    // Both buttons take their picture size from the print button. A button of 120 by 51 pixels
    // gives a side of 25, the fraction being cut off.
    const QSize button_size = frame_to_pixels(card_.print_button, size()).size();
    const int side = static_cast<int>(std::min(button_size.width(), button_size.height())
                                      * button_picture_share);
    // A type scale of 1.6 gives 10 points and 3.2 gives 20; a scale of 1 would give 6.25 and is
    // raised to 10.
    const double points =
        std::max(button_points,
                 button_points_per_type_scale
                     * card_type_scale(pixels_to_twips(outer.width()), pixels_to_twips(height())));
    // Buttons, places and button_pictures_ are walked by one index and must keep the same order.
    const std::array<QToolButton*, 2> buttons{print_button_, exit_button_};
    const std::array<QRectF, 2> places{card_.print_button, card_.exit_button};
    for (size_t i = 0; i < buttons.size(); ++i) {
        buttons[i]->setGeometry(frame_to_pixels(places[i], size()));
        buttons[i]->setFont(designed_font(QStringLiteral("MS Sans Serif"), points, FontFace::bold));
        // The pictures of the icon store are small; larger buttons get them drawn anew at
        // their size.
        if (side > buttons[i]->icon().actualSize(QSize(side, side)).width()) {
            // An icon is not enlarged beyond its picture, hence the new drawing. If loading fails
            // the old icon stays, and a card that shrinks keeps its larger picture.
            const QPixmap picture = load_icon_picture(button_pictures_[i], QSize(side, side));
            if (!picture.isNull())
                buttons[i]->setIcon(QIcon(picture));
        }
        buttons[i]->setIconSize(QSize(side, side));
    }
    update();
}

void ReportCard::draw_card()
{
    // Set before the layout, because painted_lines() gives nothing and paintEvent() paints only
    // white while this is false.
    card_drawn_ = true;
    lay_out_card();
    print_button_->show();
    exit_button_->show();
    // Enter pressed straight away therefore means Exit, not Print.
    exit_button_->setFocus();
    // What a reader wants first, which the card's texts read row by row would give last.
    announcer_->say(report_card_summary(run_));
    tell_log_error();
    show_normal_pointer();
}

void ReportCard::set_log_error(int log_error)
{
    // Only stored here. The first show reads it, so it must be set before then.
    log_error_ = log_error;
}

void ReportCard::tell_log_error()
{
    // Reading also clears the number, so an error is told at most once.
    const int error = std::exchange(log_error_, 0);
    if (error == 0)
        return;
    // Told once the card stands on the screen; the card stays whatever the log does.
    QTimer::singleShot(0, this, [this, error] {
        // The timer fires only after the show event has returned to the event loop; a message box
        // opened inside that event would hold up the card. With the card as its context, the call
        // is dropped if the card is gone.
        show_normal_pointer();
        message_(this, QMessageBox::Critical, data_log_error_text(error), {});
    });
}

void ReportCard::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (!card_drawn_)
        return;
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Only the places are stretched, never the letters; in the window's own (logical) pixels,
    // so that a scaled screen draws the same card at its finer resolution.
    const QTransform to_surface = card_to_window();
    // The fonts keep the point sizes chosen by the layout; just the text's corner goes through the
    // transform.
    for (const CardText& text : card_.texts) {
        const QFont font = designed_font(text.font.family, text.font.points,
                                         font_face(text.font.bold, text.font.italic));
        painter.setFont(font);
        painter.setPen(palette_colour(text.colour));
        const QPointF top_left = to_surface.map(text.at);
        // drawText() wants the baseline while the layout gives the top: a top at 100 with an
        // ascent of 20 is drawn at 120.
        painter.drawText(top_left + QPointF(0, QFontMetricsF(font).ascent()), text.text);
    }
}

QTransform ReportCard::card_to_window() const
{
    // The card's frame of 9600 by 7200 units stands for the whole inner area.
    return QTransform::fromScale(width() / card_frame_width, height() / card_frame_height);
}

QList<PaintedItem> ReportCard::painted_lines() const
{
    QList<PaintedItem> lines;
    if (!card_drawn_)
        return lines;
    const QTransform to_surface = card_to_window();
    for (const CardText& text : report_card_read_texts(card_)) {
        const QFontMetricsF metrics(designed_font(text.font.family, text.font.points,
                                                  font_face(text.font.bold, text.font.italic)));
        const QPointF top_left = to_surface.map(text.at);
        // The name is trimmed but the width is measured with the blanks, as painted. The rectangle
        // is rounded outwards so that it covers the whole text.
        lines.append(
            {QAccessible::StaticText, text.text.trimmed(),
             QRectF(top_left, QSizeF(metrics.horizontalAdvance(text.text), metrics.height()))
                 .toAlignedRect()});
    }
    return lines;
}

// Window events ------------------------------------------------------------------------------

bool ReportCard::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate && card_drawn_)
        show_normal_pointer();
    return QDialog::event(event);
}

void ReportCard::showEvent(QShowEvent* event)
{
    // A window can be shown again, for instance after being minimised; the flag keeps the summary
    // and the focus change to the first time.
    QDialog::showEvent(event);
    if (!card_drawn_)
        draw_card();
}

void ReportCard::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // The window manager may maximise the window after it was first shown.
    if (card_drawn_)
        lay_out_card();
}

void ReportCard::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        // Leaving by the keyboard asks as "&Exit" does.
        event->accept();
        // QDialog's own handling of Escape would close the card without the question, so the key
        // never reaches it.
        exit_clicked();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (auto* button = qobject_cast<QToolButton*>(focusWidget());
            button && button->isVisible()) {
            // QDialog passes Enter to a default push button, which a tool button cannot be, so the
            // focused one is clicked here.
            event->accept();
            button->click();
            return;
        }
        break;
    default:
        break;
    }
    QDialog::keyPressEvent(event);
}

// close() arrives here too, through QDialog's reject().
void ReportCard::done(int result)
{
    // However the card closes, its tune stops.
    close_music_player();
    QDialog::done(result);
}

// Buttons --------------------------------------------------------------------------------------

void ReportCard::print_clicked()
{
    // A failed print leaves the flag false, so trying again asks nothing.
    if (report_printed_
        && !reprint_question_(this, QMessageBox::Question,
                              QString::fromLatin1(program_message_title),
                              tr(reprint_question_text)))
        return;
    bool printed = false;
    {
        // The inner block ends the busy pointer's life before a failure message opens.
        const BusyPointer busy;
        if (printing_popup_)
            printing_popup_();
        // The card counts as printed only once the printer has taken all of it.
        printed = print_report_card(printer_, run_, day_clock_.today());
    }
    if (printed) {
        report_printed_ = true;
        return;
    }
    message_(this, QMessageBox::Critical, tr(print_failure_text), printer_.failure_text());
}

// After a successful print the card closes at once; otherwise it closes only on a yes.
void ReportCard::exit_clicked()
{
    if (report_printed_
        || exit_question_(this, QMessageBox::Question, QString::fromLatin1(program_message_title),
                          tr(exit_unprinted_question_text)))
        close();
}

void show_report_card(QWidget* parent, const RunResult& run, int log_error)
{
    ReportCard card(run, parent);
    // Before exec(), which shows the card and returns only when it has closed.
    card.set_log_error(log_error);
    card.exec();
}

} // namespace sq
