#include "activity/hint_form.h"

#include "core/font_map.h"
#include "core/picture_loader.h"
#include "core/run_record.h"
#include "core/twips.h"
#include "widgets/window_procedures.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>

namespace sq {

namespace {

// Shares of the screen and of the window, and the button's corner in twips.
constexpr double window_height_share = 0.47;
constexpr double label_top_share = 0.4;
constexpr double button_width_share = 0.1;
constexpr double button_height_share = 0.27;
constexpr double button_corner = 120;
constexpr double hint_button_picture_share = 0.7;

QRect screen_area(const QWidget& window)
{
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect(0, 0, 1024, 768);
}

} // namespace

QString hint_text(const RunRecord& run)
{
    const int number = run.question_number;
    if (number < 0 || number >= run.question_texts.size())
        return {};
    return run.question_texts.at(number);
}

HintForm::HintForm(const RunRecord& run, QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("hint_form"));
    setWindowTitle(tr(hint_form_caption));
    const QPixmap question_picture = load_icon_picture(QStringLiteral("question_icon.svg"));
    if (!question_picture.isNull())
        setWindowIcon(QIcon(question_picture));
    setFont(designed_font(QStringLiteral("MS Sans Serif"), 12, FontFace::bold));

    hint_label_ = new QLabel(hint_text(run), this);
    hint_label_->setObjectName(QStringLiteral("hint_label"));
    hint_label_->setFont(designed_font(QStringLiteral("Arial"), 48, FontFace::bold));
    hint_label_->setAlignment(Qt::AlignCenter);
    hint_label_->setAttribute(Qt::WA_TranslucentBackground);

    but_ = new QPushButton(this);
    but_->setObjectName(QStringLiteral("but"));
    but_->setToolTip(tr("Close"));
    but_->setAccessibleName(tr("Close"));
    but_->setIcon(QIcon(load_icon_picture(QStringLiteral("exit2_icon.svg"), QSize(128, 128))));
    but_->setDefault(true);
    connect(but_, &QPushButton::clicked, this, &HintForm::accept);

    place_on_screen();
}

void HintForm::place_on_screen()
{
    // The outer window, frame and caption included, spans the screen's width from its top
    // left corner; what the window manager adds around the inner area is taken off it.
    const QRect area = screen_area(*this);
    const QSize outer(area.width(), static_cast<int>(area.height() * window_height_share));
    placed_frame_extra_ = isVisible() ? frameGeometry().size() - geometry().size() : QSize(0, 0);
    setFixedSize(outer - placed_frame_extra_);
    move(area.topLeft());
}

void HintForm::place_controls()
{
    const int w = width();
    const int h = height();
    const int label_top = static_cast<int>(h * label_top_share);
    hint_label_->setGeometry(0, label_top, w,
                             qMax(hint_label_->sizeHint().height(), h - label_top));
    const QPoint corner = twips_point(button_corner, button_corner);
    const QSize button(static_cast<int>(w * button_width_share),
                       static_cast<int>(h * button_height_share));
    but_->setGeometry(QRect(corner, button));
    const int side =
        static_cast<int>(qMin(button.width(), button.height()) * hint_button_picture_share);
    but_->setIconSize(QSize(side, side));
}

bool HintForm::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        show_normal_pointer();
    const bool handled = QDialog::event(event);
    // The window manager frames the window some time after it is shown; once the frame is
    // known, the window is placed again so that its outer size is the designed one.
    if (isVisible() && (event->type() == QEvent::Move || event->type() == QEvent::WindowActivate)
        && frameGeometry().size() - geometry().size() != placed_frame_extra_)
        place_on_screen();
    return handled;
}

void HintForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    show_normal_pointer();
    place_on_screen();
}

void HintForm::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    place_controls();
}

void HintForm::mousePressEvent(QMouseEvent* event)
{
    pressed_here_ = true;
    event->accept();
}

void HintForm::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    // A click on the surface or on the question closes the hint; its press must have come
    // here, so a release left over from the click that opened the window does not.
    if (pressed_here_)
        accept();
}

void show_hint_form(QWidget* parent, const RunRecord& run)
{
    const BusyPointer busy;
    HintForm form(run, parent);
    form.exec();
}

} // namespace sq
