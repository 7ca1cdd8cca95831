/*
 * Two game items, each a framed picture with a caption, share one panel with a blinking prompt.
 * Hover and keyboard focus both lead to highlight, and picture_lit_ remembers that an item is lit
 * until the pointer crosses the bare panel. Clicks leave as game_chosen and Escape as dismissed,
 * so starting a game or closing the panel is up to the receiver. The panel starts hidden and
 * without pictures: they are loaded in apply_layout, which takes rectangles in twips that can be
 * worked out from caption_sizes and prompt_size.
 */
#include "ui/games_panel.h"

#include "core/font_map.h"
#include "core/picture_loader.h"
#include "core/twips.h"
#include "widgets/clickable_label.h"
#include "widgets/control_names.h"
#include "widgets/icon_store.h"
#include "widgets/program_accessibility.h"
#include "widgets/spoken_texts.h"
#include "widgets/widget_style.h"

#include <QLabel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

namespace sq {

namespace {

const QColor panel_grey = QColor::fromRgb(window_grey);
const QColor green(0x00, 0x80, 0x00);
const QColor white(0xFF, 0xFF, 0xFF);

void set_single_border(QFrame* frame, bool on)
{
    frame->setFrameStyle(on ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
    frame->setLineWidth(1);
}

} // namespace

GamesPanel::GamesPanel(QWidget* parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("game_menu"));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(2);
    set_colours(this, panel_grey, Qt::black);
    // Without tracking, Qt sends move events only while a button is held, and mouseMoveEvent could
    // not darken a lit item on a plain pass of the pointer.
    setMouseTracking(true);

    const std::array<QString, 2> captions{tr(" RIRI DOVE GAME "), tr(" DURU VEVODUDI GAME ")};
    for (int i = 0; i < 2; ++i) {
        borders_[i] = new QFrame(this);
        borders_[i]->setObjectName(indexed_name("menu_border", i));
        borders_[i]->resize(twips_to_pixels(designed_game_border_side, designed_game_border_side));

        images_[i] = new ClickableLabel(borders_[i]);
        images_[i]->setObjectName(indexed_name("menu_image", i));
        images_[i]->setFrameStyle(QFrame::Box | QFrame::Plain);
        images_[i]->setScaledContents(true);
        images_[i]->resize(twips_to_pixels(designed_game_image_side, designed_game_image_side));
        images_[i]->setCursor(Qt::PointingHandCursor);
        // Starts the game its caption names: a screen reader meets the caption alone.
        hide_from_screen_reader(images_[i]);

        captions_[i] = new ClickableLabel(this);
        captions_[i]->setObjectName(indexed_name("menu_image_label", i));
        captions_[i]->setText(captions[i]);
        captions_[i]->setAlignment(Qt::AlignCenter);
        captions_[i]->setCursor(Qt::PointingHandCursor);
        // Here i + 7 gives 7 and 8, the numbers right after the seven activities 0 to 6.
        captions_[i]->setAccessibleName(tr("%1 game").arg(spoken_activity(i + 7)));
        // The caption is the keyboard's stop for its game; the picture starts the same.
        captions_[i]->reach_by_keyboard();
        connect(captions_[i], &ClickableLabel::focused, this, [this, i] { item_focused(i); });

        // Picture and caption are wired alike, and i is captured by value, so both report the
        // index of their own item after the loop has ended.
        for (ClickableLabel* item : {images_[i], captions_[i]}) {
            connect(item, &ClickableLabel::hovered, this, [this, i] { item_hovered(i); });
            connect(item, &ClickableLabel::clicked, this, [this, i] { emit game_chosen(i); });
        }
    }

    prompt_ = new QLabel(tr(" SELECT A MATH GAME "), this);
    prompt_->setObjectName(QStringLiteral("prompt_label"));
    prompt_->setAlignment(Qt::AlignCenter);
    prompt_->setFrameStyle(QFrame::Box | QFrame::Plain);
    set_colours(prompt_, green, white);
    // This has to come after the captions and the prompt are created, since it sets the font on
    // all three.
    set_font_scale(1.0);

    blink_timer_ = new QTimer(this);
    blink_timer_->setObjectName(QStringLiteral("blink_timer"));
    blink_timer_->setInterval(1000);
    connect(blink_timer_, &QTimer::timeout, this, &GamesPanel::blink);

    // The stored pictures are still null here, so this sets only the colours and frames of the
    // normal look.
    reset_games_menu();
    hide();
}

// Sizes are worked out from the designed 11.25 and 12 points, not from the current font, so
// repeated calls do not add up: a scale of 2 gives 22.5 and 24 each time.
void GamesPanel::set_font_scale(double scale)
{
    for (ClickableLabel* caption : captions_) {
        caption->setFont(
            designed_font(QStringLiteral("Arial"), 11.25 * scale, FontFace::bold_italic));
        caption->adjustSize();
    }
    prompt_->setFont(designed_font(QStringLiteral("Arial"), 12 * scale, FontFace::bold));
    prompt_->adjustSize();
}

std::array<QSizeF, 2> GamesPanel::caption_sizes() const
{
    // The size hint follows text and font, whatever geometry apply_layout has set, so the layout
    // can be measured again after a change of scale.
    return {pixels_to_twips(captions_[0]->sizeHint()), pixels_to_twips(captions_[1]->sizeHint())};
}

QSizeF GamesPanel::prompt_size() const
{
    return pixels_to_twips(prompt_->sizeHint());
}

void GamesPanel::apply_layout(const MainFormLayout& layout)
{
    const QRectF& p = layout.games_panel;
    setGeometry(twips_rect(p.x(), p.y(), p.width(), p.height()));
    for (int i = 0; i < 2; ++i) {
        const QRectF& b = layout.game_borders[i];
        borders_[i]->setGeometry(twips_rect(b.x(), b.y(), b.width(), b.height()));
        const QRectF& m = layout.game_images[i];
        images_[i]->setGeometry(twips_rect(m.x(), m.y(), m.width(), m.height()));
        const QRectF& c = layout.game_labels[i];
        captions_[i]->setGeometry(twips_rect(c.x(), c.y(), c.width(), c.height()));
        // Pictures are loaded at the size the label has just been given, so setGeometry must come
        // first.
        normal_pictures_[i] = load_icon_picture(IconStore::game_file(i, false), images_[i]->size());
        lit_pictures_[i] = load_icon_picture(IconStore::game_file(i, true), images_[i]->size());
    }
    // Puts the newly loaded pictures on the labels. The flag is cleared along with the look, or
    // the next hover would be ignored.
    reset_games_menu();
    picture_lit_ = false;
    const QRectF& t = layout.prompt;
    prompt_->setGeometry(twips_rect(t.x(), t.y(), t.width(), t.height()));
}

// Neither darkens the other item nor sets picture_lit_; item_hovered and item_focused see to both.
void GamesPanel::highlight(int i)
{
    set_colours(captions_[i], green, white);
    set_single_border(captions_[i], true);
    images_[i]->setPixmap(lit_pictures_[i]);
    set_single_border(borders_[i], true);
    set_colours(borders_[i], white, Qt::black);
}

void GamesPanel::reset_games_menu()
{
    for (int i = 0; i < 2; ++i) {
        set_colours(captions_[i], white, green);
        set_single_border(captions_[i], false);
        set_single_border(borders_[i], false);
        set_colours(borders_[i], panel_grey, Qt::black);
        images_[i]->setPixmap(normal_pictures_[i]);
    }
}

void GamesPanel::item_hovered(int i)
{
    // Once one item is lit, the other stays dark until the pointer crosses the panel.
    if (picture_lit_)
        return;
    highlight(i);
    picture_lit_ = true;
}

void GamesPanel::item_focused(int i)
{
    // The keyboard lights the game it is on, whatever the pointer lit before.
    reset_games_menu();
    highlight(i);
    picture_lit_ = true;
}

void GamesPanel::keyPressEvent(QKeyEvent* event)
{
    // Escape together with a modifier such as Shift is left to the base class.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        emit dismissed();
        return;
    }
    QFrame::keyPressEvent(event);
}

void GamesPanel::mouseMoveEvent(QMouseEvent* event)
{
    // Only moves over the panel itself arrive here: the pictures and captions keep theirs,
    // and the frames around the pictures take no part.
    event->accept();
    if (picture_lit_)
        reset_games_menu();
    picture_lit_ = false;
}

void GamesPanel::start_blinking()
{
    blink_timer_->start();
}

void GamesPanel::stop_blinking()
{
    blink_timer_->stop();
}

bool GamesPanel::is_blinking() const
{
    return blink_timer_->isActive();
}

void GamesPanel::blink()
{
    // isHidden looks at the prompt's own state. isVisible would also be false while the panel is
    // hidden, and the prompt would then stop alternating.
    prompt_->setVisible(prompt_->isHidden());
    if (prompt_->isVisible())
        prompt_->repaint();
}

} // namespace sq
