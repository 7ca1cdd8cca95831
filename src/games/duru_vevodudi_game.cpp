/*
 * Runs a game in which the characters of an answer drift over the window as pieces, to be picked
 * by mouse or keyboard. set_up_pieces fills the labels from the round, scatters them and starts
 * movement_timer_, whose ticks call move_pieces. Clicks and keys on a piece arrive in eventFilter,
 * typed characters in type_character, and both lead through click_piece to the base form's
 * pick_piece. flights_ holds each piece's position and direction, and the labels follow it.
 * bounds_ comes from the layout and the piece height, so it must be up to date before pieces are
 * scattered or moved.
 */
#include "games/duru_vevodudi_game.h"
#include "games/piece_label.h"

#include "activity/clock_display.h"
#include "core/font_map.h"
#include "core/palette_colour.h"
#include "core/settings_store.h"
#include "widgets/focus_mark.h"
#include "sound/system_beep.h"
#include "widgets/control_names.h"
#include "widgets/painted_items.h"
#include "widgets/program_accessibility.h"
#include "widgets/spoken_texts.h"
#include "widgets/widget_style.h"

#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

namespace sq {

namespace {

const QColor field_blue(0x00, 0x00, 0xC0);
// A light red: the palette's bright red on the field's blue read at 2.98:1, under the 3:1 even
// large letters need.
const QColor viewer_red(0xFF, 0x60, 0x60);
const QColor purple(0x80, 0x00, 0x80);
// The speed bar's value is the movement timer's interval, so these steps are milliseconds: an
// arrow changes it by 25, a page by 500.
constexpr int speed_small_step = 25;
constexpr int speed_large_step = 500;
constexpr double window_font_points = 12;

// The parent owns the label. It starts hidden: the speed caption waits for show_game_controls, the
// word viewer for set_up_pieces.
QLabel* plain_label(QWidget* parent, const QString& name, const QString& text = {})
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->hide();
    return label;
}

} // namespace

DuruVevodudiGame::DuruVevodudiGame(GameChoice choice, QWidget* parent, RandomSource& random,
                                   DayClock& day_clock, Text student_name)
    : GameForm(GameKind::duru_vevodudi, std::move(choice), parent, random, day_clock,
               std::move(student_name))
{
    setObjectName(QStringLiteral("duru_vevodudi_game"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowTitle(tr("Skyquill - Word Scramble  "));
    set_colours(this, field_blue, Qt::white);
    setFont(designed_font(QStringLiteral("Arial"), window_font_points, FontFace::bold));
    setCursor(Qt::SizeAllCursor);

    movement_timer_ = new QTimer(this);
    movement_timer_->setObjectName(QStringLiteral("movment_timer"));
    // Qt's default coarse timer may be off by about 5 percent of the interval; a precise one keeps
    // the motion even.
    movement_timer_->setTimerType(Qt::PreciseTimer);
    movement_timer_->setInterval(settings_store().values().duru_vevodudi_speed);
    connect(movement_timer_, &QTimer::timeout, this, &DuruVevodudiGame::move_pieces);

    // Must come before set_focus_order below, which takes the piece labels from alphabet_.
    build_pieces();

    word_viewer_ = plain_label(this, QStringLiteral("Word_viewer"));
    word_viewer_->setFrameStyle(QFrame::Box | QFrame::Plain);
    word_viewer_->setAlignment(Qt::AlignCenter);
    set_colours(word_viewer_, field_blue, viewer_red);

    set_colours(progress_label(), field_blue, palette_colour(palette_yellow));
    set_colours(activity_label(), palette_colour(palette_light_grey), purple);
    set_text_colour(level_caption(), palette_colour(palette_yellow));
    help_label_->setText(tr(" Click Moving Numbers To Answer Question "));
    set_text_colour(help_label_, Qt::white);

    speed_bar_ = new QScrollBar(Qt::Horizontal, this);
    speed_bar_->setObjectName(QStringLiteral("speed_bar"));
    // The low end is the short interval, so the left of the bar is fast and the right is slow, as
    // the painted words say. The range is set before the value, since a scroll bar forces its
    // value into the range it has at that moment.
    speed_bar_->setRange(fastest_duru_vevodudi_speed, slowest_duru_vevodudi_speed);
    speed_bar_->setSingleStep(speed_small_step);
    speed_bar_->setPageStep(speed_large_step);
    // Set before valueChanged is connected, so filling in the stored speed does not run
    // speed_changed.
    speed_bar_->setValue(settings_store().values().duru_vevodudi_speed);
    speed_bar_->setAccessibleName(tr("Speed"));
    speed_bar_->setCursor(Qt::ArrowCursor);
    speed_bar_->hide();
    connect(speed_bar_, &QScrollBar::valueChanged, this, &DuruVevodudiGame::speed_changed);
    make_keyboard_bar(speed_bar_);

    extra_bar_ = new QScrollBar(Qt::Horizontal, this);
    extra_bar_->setObjectName(QStringLiteral("extra_bar"));
    extra_bar_->setRange(0, max_extra_numbers);
    extra_bar_->setSingleStep(1);
    extra_bar_->setPageStep(1);
    extra_bar_->setAccessibleName(tr("Extra Numbers"));
    extra_bar_->setCursor(Qt::ArrowCursor);
    extra_bar_->hide();
    set_text_colour(extra_caption_, Qt::white);
    set_extra_caption(tr(" Extra Numbers (next question):"));
    make_keyboard_bar(extra_bar_);

    speed_caption_ = plain_label(this, QStringLiteral("speed_caption"), tr(" Speed "));
    set_text_colour(speed_caption_, Qt::white);

    scatter_button_ =
        make_button(indexed_name("but", 2), tr("Scatter"), QStringLiteral("arrow_icon.svg"));
    connect(scatter_button_, &QAbstractButton::clicked, this, &DuruVevodudiGame::scatter_pieces);

    // As read: the arrow button in the corner, the field's pieces, the two bars, then the row
    // of Exit, the question and Hint.
    set_focus_order({scatter_button_, alphabet_[0], alphabet_[1], alphabet_[2], alphabet_[3],
                     alphabet_[4], alphabet_[5], alphabet_[6], alphabet_[7], alphabet_[8],
                     alphabet_[9], alphabet_[10], alphabet_[11], alphabet_[12], extra_bar_,
                     speed_bar_, button(0), question_viewer(), button(1)});

    // The words at the ends of the bars are painted: a screen reader gets them as children.
    new PaintedItems(this, [this] { return painted_words(); });

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(screen->availableGeometry());
    setWindowState(Qt::WindowMaximized);
}

void DuruVevodudiGame::build_pieces()
{
    // All labels are made once and reused for every question; a round uses the first piece_count()
    // of them and the others stay hidden.
    for (int i = 0; i < max_pieces; ++i) {
        auto* piece = new PieceLabel(this);
        piece->setObjectName(indexed_name("alphabet", i));
        piece->hide();
        // A piece is picked by a click: a screen reader can press it as a button.
        set_accessible_role(piece, QAccessible::Button);
        piece->setFrameStyle(QFrame::Box | QFrame::Plain);
        piece->setLineWidth(2);
        piece->setAlignment(Qt::AlignCenter);
        piece->setMargin(4);
        // Mouse and key presses on a piece go to this window's eventFilter first.
        piece->installEventFilter(this);
        // Tab reaches a piece, but clicking it does not move the keyboard focus there.
        piece->setFocusPolicy(Qt::TabFocus);
        FocusMark::mark(piece);
        // The field lies under every other control.
        piece->lower();
        alphabet_[i] = piece;
    }
}

int DuruVevodudiGame::piece_height() const
{
    // The tallest label of the round counts, with the size hint of piece 0 as the least. When the
    // round has no pieces, that hint alone decides.
    int height = 0;
    for (int i = 0; i < round().piece_count(); ++i)
        height = std::max(height, alphabet_[i]->height());
    return std::max(height, alphabet_[0]->sizeHint().height());
}

// Layout -------------------------------------------------------------------------------------

void DuruVevodudiGame::place_controls()
{
    // Fonts come first, because the layout is worked out from the sizes the texts take in them;
    // the controls are then put where geometry_ says.
    const double s = scale();
    place_shared_fonts(s);
    speed_caption_->setFont(extra_caption_->font());
    speed_caption_->adjustSize();
    word_viewer_->setFont(designed_font(QStringLiteral("MS Sans Serif"), 24 * s, FontFace::bold));
    word_font_ = designed_font(QStringLiteral("Arial"), window_font_points * s, FontFace::bold);

    const QFontMetrics viewer(word_viewer_->font());
    // The viewer's room is measured from a sample text with 8 pixels to spare, so the layout does
    // not depend on the current answer.
    GameLayoutInput input = layout_input(
        QSize(viewer.horizontalAdvance(QStringLiteral(" -8888 ")) + 8, viewer.height() + 8));
    input.speed_caption = speed_caption_->sizeHint();
    geometry_ = duru_vevodudi_layout(input);

    help_label_->setGeometry(geometry_.help_label);
    clock_frame()->move(geometry_.clock_frame.topLeft());
    // Only the place and height are set here; the width follows the answer's text in
    // set_up_pieces.
    word_viewer_->move(geometry_.word_viewer.topLeft());
    word_viewer_->setFixedHeight(geometry_.word_viewer.height());
    place_question_viewer(geometry_.question_viewer);
    progress_label()->setGeometry(geometry_.progress);
    place_buttons(geometry_.buttons[0], geometry_.buttons[1]);
    fit_button(scatter_button_, geometry_.buttons[2]);
    speed_bar_->setGeometry(geometry_.speed_bar);
    extra_bar_->setGeometry(geometry_.extra_bar);
    extra_caption_->setGeometry(geometry_.extra_caption);
    speed_caption_->setGeometry(geometry_.speed_caption);
    activity_label()->setGeometry(geometry_.activity_label);
    level_caption()->setGeometry(geometry_.level_caption);
    place_faces(geometry_.face_left, geometry_.face_right);
    // Needs the new geometry_ for the font size and the lower edge of the field.
    place_pieces();
    // The painted words have moved with the layout, so the screen reader's items are renewed along
    // with the picture.
    PaintedItems::of(this)->changed();
    update();
}

void DuruVevodudiGame::place_pieces()
{
    QFont font = designed_font(QStringLiteral("Arial"), 48, FontFace::bold);
    // The pixel size replaces the 48 points given above, and is never less than 8.
    font.setPixelSize(std::max(8, geometry_.piece_font_pixels));
    for (QLabel* piece : alphabet_) {
        piece->setFont(font);
        piece->adjustSize();
    }
    // Taken after the labels have their new font and size, as piece_height reads them.
    bounds_ = flight_bounds(size(), geometry_.field_bottom, piece_height());
    // After a change of size the pieces in flight come back into the field.
    for (int i = 0; i < max_pieces; ++i) {
        flights_[i].top = std::min(flights_[i].top, bounds_.y_max);
        alphabet_[i]->move(flights_[i].left, flights_[i].top);
    }
}

// A question's pieces -----------------------------------------------------------------------

void DuruVevodudiGame::hide_pieces()
{
    movement_timer_->stop();
    word_viewer_->hide();
    for (QLabel* piece : alphabet_)
        piece->hide();
}

void DuruVevodudiGame::set_up_pieces()
{
    const GameRound& r = round();
    // The spaces keep the answer clear of the frame on both sides.
    word_viewer_->setText(QLatin1Char(' ') + r.answer_text() + QLatin1Char(' '));
    word_viewer_->adjustSize();
    // Centred by its new width: in a window 1000 wide, a viewer 200 wide starts at 400.
    word_viewer_->move((width() - word_viewer_->width()) / 2, geometry_.word_viewer.top());
    // One index serves the round's characters, alphabet_ and flights_, so piece i means the same
    // in all three.
    for (int i = 0; i < r.piece_count(); ++i) {
        alphabet_[i]->setText(r.piece_char(i));
        alphabet_[i]->setAccessibleName(
            tr("Number %1").arg(spoken_character(alphabet_[i]->text())));
        alphabet_[i]->adjustSize();
        // Drawn once for each question; scattering again later changes places and colours but not
        // directions.
        flights_[i].direction = random().draw(piece_directions);
    }
    // The new texts may have changed the piece height, and scatter_pieces draws its places within
    // these bounds, so this comes first.
    bounds_ = flight_bounds(size(), geometry_.field_bottom, piece_height());
    scatter_pieces();
    // Shown only after scattering, so no piece appears at its place from the question before.
    for (int i = 0; i < r.piece_count(); ++i)
        alphabet_[i]->show();
    // The answer is shown at the start in every mode but no view; piece_placed and flash_over hide
    // it later.
    if (view_mode() != view_mode_no_view)
        word_viewer_->show();
    movement_timer_->start();
}

void DuruVevodudiGame::scatter_pieces()
{
    // Covers all labels, used or not, and does not change which are visible, so a piece already
    // placed stays hidden. Each piece draws its colours, then top, then left; another order would
    // give other results from the same random sequence.
    for (int i = 0; i < max_pieces; ++i) {
        const PadKeyColours colours = colour_piece(random(), GameKind::duru_vevodudi);
        set_colours(alphabet_[i], palette_colour(colours.back), palette_colour(colours.fore));
        flights_[i].top = random().draw(bounds_.y_max);
        flights_[i].left = random().draw(bounds_.x_max);
        alphabet_[i]->move(flights_[i].left, flights_[i].top);
    }
}

void DuruVevodudiGame::move_pieces()
{
    for (int i = 0; i < round().piece_count(); ++i) {
        // A hidden piece still moves in flights_; only its label is left where it was.
        flights_[i] = move_piece(flights_[i], bounds_);
        if (alphabet_[i]->isVisible())
            alphabet_[i]->move(flights_[i].left, flights_[i].top);
    }
}

void DuruVevodudiGame::speed_changed(int value)
{
    // The new speed holds at once; pieces at rest after a completed answer stay at rest.
    const bool moving = movement_timer_->isActive();
    movement_timer_->stop();
    // Only the timer changes here; the settings store gets the speed in done.
    movement_timer_->setInterval(value);
    if (moving)
        movement_timer_->start();
}

// Picks ----------------------------------------------------------------------------------------

PickResult DuruVevodudiGame::click_piece(int i)
{
    // eventFilter may pass the index of any label, so one beyond this round is refused, as is a
    // hidden piece, such as one already placed.
    if (i < 0 || i >= round().piece_count() || !alphabet_[i]->isVisible())
        return PickResult::refused;
    return pick_piece(i);
}

PickResult DuruVevodudiGame::type_character(QChar typed)
{
    // The first visible match is taken. If pieces 2 and 5 both show "1", typing 1 picks piece 2;
    // once that is placed and hidden, the next 1 picks piece 5.
    for (int i = 0; i < round().piece_count(); ++i)
        if (alphabet_[i]->isVisible() && round().piece_char(i) == typed)
            return click_piece(i);
    // No visible piece has this character, so the base form decides what the key counts as.
    return pick_missing_character();
}

void DuruVevodudiGame::piece_placed(int piece, bool complete)
{
    // Hiding is also what takes the piece out of play: click_piece and type_character pass over
    // hidden pieces.
    alphabet_[piece]->hide();
    // In these two modes the answer goes when a piece is placed; in the others it is left as it
    // is.
    if (view_mode() == view_mode_preview || view_mode() == view_mode_flash)
        word_viewer_->hide();
    // Needs both sound and voices on, and the piece that completes the answer gives no beep here.
    if (!complete && settings_store().values().sound_on && settings_store().values().voices_on)
        system_beep();
}

void DuruVevodudiGame::flash_over()
{
    word_viewer_->hide();
}

void DuruVevodudiGame::question_done()
{
    // Pieces not picked stay visible where they stopped, and speed_changed sees the stopped timer
    // and does not start it again.
    movement_timer_->stop();
}

void DuruVevodudiGame::show_game_controls()
{
    for (QWidget* control :
         std::initializer_list<QWidget*>{speed_bar_, speed_caption_, scatter_button_})
        control->show();
}

void DuruVevodudiGame::stop_game_timers()
{
    movement_timer_->stop();
}

// A speed equal to the stored one causes no write, since the store compares before it changes
// anything.
void DuruVevodudiGame::done(int result)
{
    // The speed chosen here is there for the next game and is saved with the settings.
    settings_store().set_duru_vevodudi_speed(speed_bar_->value());
    GameForm::done(result);
}

bool DuruVevodudiGame::eventFilter(QObject* watched, QEvent* event)
{
    // The type is tested first, so the cast to QKeyEvent is made only for a key press.
    const bool press =
        event->type() == QEvent::KeyPress && presses_control(static_cast<QKeyEvent*>(event)->key());
    if (event->type() == QEvent::MouseButtonPress || press) {
        // The place of the label in alphabet_ is the piece's index; events of other watched
        // objects go on to the base form.
        const auto found = std::find(alphabet_.begin(), alphabet_.end(), watched);
        if (found != alphabet_.end()) {
            // Held down, a key clicks once.
            if (!press || !static_cast<QKeyEvent*>(event)->isAutoRepeat())
                click_piece(static_cast<int>(found - alphabet_.begin()));
            // Taken even when the pick was refused or the key only repeats, so neither the label
            // nor the base form's filter handles the press as well.
            return true;
        }
    }
    return GameForm::eventFilter(watched, event);
}

void DuruVevodudiGame::paintEvent(QPaintEvent* event)
{
    GameForm::paintEvent(event);
    // Under the field a light green line; the words at the ends of the two bars. The moving
    // pieces make the window paint their old places a hundred times a second: what lies
    // elsewhere is left alone.
    const QRect below_field(0, geometry_.line_y - geometry_.line_width, width(), height());
    // A piece moving inside the field ends here, before a painter is set up.
    if (!event->rect().intersects(below_field))
        return;
    QPainter painter(this);
    painter.setPen(QPen(palette_colour(palette_light_green), geometry_.line_width));
    painter.drawLine(0, geometry_.line_y, width(), geometry_.line_y);
    painter.setFont(word_font_);
    painter.setPen(Qt::white);
    const QFontMetrics metrics(word_font_);
    const std::array<QString, 4> words = bar_words();
    // drawText takes the baseline, so the ascent is added to bring the top of the words level with
    // the bar: a bar at 700 and an ascent of 14 give 714.
    for (int w = 0; w < static_cast<int>(words.size()); ++w)
        painter.drawText(geometry_.word_left[w], geometry_.speed_bar.top() + metrics.ascent(),
                         words[w]);
}

std::array<QString, 4> DuruVevodudiGame::bar_words()
{
    // The order must match geometry_.word_left: the ends of the extra numbers bar, then those of
    // the speed bar. Painting and the screen reader's items both take the words from here.
    return {tr("Less"), tr("More"), tr("Fast"), tr("Slow")};
}

QList<PaintedItem> DuruVevodudiGame::painted_words() const
{
    QList<PaintedItem> items;
    // Until the layout is done geometry_ has no valid places to report, so the list is empty.
    if (layout_pending())
        return items;
    // The same font, left edges and top as in paintEvent, so each item's rectangle lies on its
    // painted word; a change there must be made here too.
    const QFontMetrics metrics(word_font_);
    const std::array<QString, 4> words = bar_words();
    for (int w = 0; w < static_cast<int>(words.size()); ++w)
        items.append({QAccessible::StaticText, words[w],
                      QRect(geometry_.word_left[w], geometry_.speed_bar.top(),
                            metrics.horizontalAdvance(words[w]), metrics.height())});
    return items;
}

} // namespace sq
