/*
 * Runs one question of a drag-and-match game, from laying out its pieces to painting the joining
 * lines. set_up_pieces colours and shuffles the pieces and starts the blinking; mouse, keyboard
 * and screen reader then all go through start_drag and end in a pick made by the base form. The
 * round's placed count is the shared state: it is the index of the answer piece that blinks and
 * may be dragged, so blinking and dragging must be ended before a pick moves it on. piece_placed
 * records the join, and paintEvent draws the joins and the guide under the child labels.
 */
#include "games/riri_dove_game.h"

#include "activity/clock_display.h"
#include "core/font_map.h"
#include "core/palette_colour.h"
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
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace sq {

namespace {

constexpr int blink_interval_ms = 400;
constexpr int ground = palette_light_magenta;
constexpr int guide_colour = palette_white;
constexpr double join_width = 5;
const QColor extra_text(0x00, 0x00, 0xFF);
const QColor dark_blue(0x00, 0x00, 0xC0);
// The dark magenta of the palette: white on the bright one read at 3.1:1.
const QColor help_ground = palette_colour(palette_magenta);
// name_pieces compares a label's text with this to tell a hidden character from a shown one.
const QString hidden_char = QStringLiteral("?");

// The label starts hidden; set_up_pieces shows only as many as the question needs.
QLabel* piece_label(QWidget* parent, const QString& name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setLineWidth(2);
    label->setAlignment(Qt::AlignCenter);
    label->hide();
    return label;
}

// Changes a copy of the label's present font, so its family and size stay as place_pieces set
// them.
void strike(QLabel* label, bool on)
{
    QFont font = label->font();
    font.setStrikeOut(on);
    label->setFont(font);
}

} // namespace

RiriDoveGame::RiriDoveGame(GameChoice choice, QWidget* parent, RandomSource& random,
                           DayClock& day_clock, Text student_name)
    : GameForm(GameKind::riri_dove, std::move(choice), parent, random, day_clock,
               std::move(student_name))
{
    setObjectName(QStringLiteral("riri_dove_game"));
    // No frame and no title bar, but a title all the same, so that window lists find it.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowTitle(tr("Skyquill - Riri Dove"));
    set_back_colour(this, palette_colour(ground));
    // -1 stands for no piece. Zeros would make place_of_piece find piece 0 before a question has
    // been set up.
    at_place_.fill(-1);

    blink_timer_ = new QTimer(this);
    blink_timer_->setObjectName(QStringLiteral("blink_timer"));
    blink_timer_->setInterval(blink_interval_ms);
    connect(blink_timer_, &QTimer::timeout, this, &RiriDoveGame::blink);

    build_pieces();
    // The joining lines are painted: a screen reader gets them as the window's children.
    joins_read_ = new PaintedItems(this, [this] { return painted_joins(); });

    progress_label()->setAutoFillBackground(true);
    set_colours(progress_label(), dark_blue, QColor(0xFF, 0xFF, 0x00));
    set_colours(activity_label(), palette_colour(palette_light_grey), QColor(0x00, 0x00, 0xFF));
    set_text_colour(level_caption(), Qt::black);
    help_label_->setText(tr(" Drag Blinking Character To Matching Number "));
    set_colours(help_label_, help_ground, Qt::white);

    extra_bar_ = new QScrollBar(Qt::Vertical, this);
    extra_bar_->setObjectName(QStringLiteral("extra_bar"));
    extra_bar_->setRange(0, max_extra_numbers);
    extra_bar_->setSingleStep(1);
    extra_bar_->setPageStep(2);
    extra_bar_->setAccessibleName(tr("Extra Numbers"));
    extra_bar_->hide();
    set_colours(extra_caption_, Qt::white, extra_text);
    set_extra_caption(tr(" Extra Numbers:"));
    make_keyboard_bar(extra_bar_);

    // As read: the number row along the top, the bar at the left, then the row of Exit, the
    // question and Hint.
    set_focus_order({letter_[0], letter_[1], letter_[2], letter_[3], letter_[4], letter_[5],
                     letter_[6], letter_[7], letter_[8], letter_[9], letter_[10], letter_[11],
                     letter_[12], extra_bar_, button(0), question_viewer(), button(1)});

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(screen->geometry());
    setWindowState(Qt::WindowMaximized);
}

void RiriDoveGame::build_pieces()
{
    for (int i = 0; i < max_pieces; ++i) {
        alphabet_[i] = piece_label(this, indexed_name("alphabet", i));
        alphabet_[i]->installEventFilter(this);
        alphabet_[i]->setAccessibleDescription(
            tr("Drag it onto the number that shows the same character"));
        letter_[i] = piece_label(this, indexed_name("letter", i));
        // A screen reader cannot drag: pressing a number takes the piece whose turn it is
        // there, as a drag onto it does.
        set_press_action(letter_[i], [this, i] { place_current_piece(i); });
        // The keyboard does the same with Enter or Space on the number.
        letter_[i]->setFocusPolicy(Qt::TabFocus);
        letter_[i]->installEventFilter(this);
        FocusMark::mark(letter_[i]);
    }
}

int RiriDoveGame::answer_piece_count() const
{
    return round().answer_length();
}

// Searches at_place_ backwards, from piece to place: with pieces 2, 0, 1 at places 0, 1, 2, piece
// 0 is found at place 1. The result is -1 for a piece that is not on the row.
int RiriDoveGame::place_of_piece(int piece) const
{
    const auto found = std::find(at_place_.begin(), at_place_.end(), piece);
    return found == at_place_.end() ? -1 : static_cast<int>(found - at_place_.begin());
}

// The round records use by piece, not by place, so the place is translated first.
bool RiriDoveGame::is_used_place(int place) const
{
    return round().is_used(piece_at_place(place));
}

QPoint RiriDoveGame::line_anchor() const
{
    // Once all pieces are placed the count is one past the last: with 3 of 3 placed, min gives 2,
    // the last piece. With an empty answer min gives -1, which the max below lifts to 0.
    const int current = std::min(round().placed_count(), answer_piece_count() - 1);
    const QLabel* piece = alphabet_.at(std::max(current, 0));
    return QPoint(piece->geometry().center().x(), geometry_.line_top);
}

// Worked out from the labels' present geometry on each call. A join stores only indexes, so its
// line follows the pieces when the window is laid out again.
QLine RiriDoveGame::join_line(const Join& join) const
{
    return QLine(alphabet_.at(join.answer)->geometry().center().x(), geometry_.line_top,
                 letter_.at(join.place)->geometry().center().x(), geometry_.line_bottom);
}

std::optional<int> RiriDoveGame::place_at(QPoint point) const
{
    // Hidden labels keep their geometry, so visibility is tested as well. A point in a gap between
    // two numbers belongs to no place.
    for (int place = 0; place < round().piece_count(); ++place)
        if (letter_[place]->isVisible() && letter_[place]->geometry().contains(point))
            return place;
    return std::nullopt;
}

// Layout -------------------------------------------------------------------------------------

void RiriDoveGame::place_controls()
{
    place_shared_fonts(scale());
    const GameLayoutInput input = layout_input();
    // geometry_ has to be filled before place_pieces, which takes the heights, tops and font size
    // from it. The joining lines read it too, hence the update at the end.
    geometry_ = riri_dove_layout(input);
    clock_frame()->move(geometry_.clock_frame.topLeft());
    extra_bar_->setGeometry(geometry_.extra_bar);
    extra_caption_->setGeometry(geometry_.extra_caption);
    progress_label()->setGeometry(geometry_.progress);
    activity_label()->setGeometry(geometry_.activity_label);
    level_caption()->setGeometry(geometry_.level_caption);
    place_question_viewer(geometry_.question_viewer);
    place_buttons(geometry_.buttons[0], geometry_.buttons[1]);
    place_faces(geometry_.face_left, geometry_.face_right);
    help_label_->setGeometry(geometry_.help_label);
    place_pieces();
    update();
}

// Runs on a new layout and again for each new question. The texts must be set before it, because
// the answer row is measured from them.
void RiriDoveGame::place_pieces()
{
    QFont answer_font = designed_font(QStringLiteral("Arial"), 48, FontFace::bold);
    answer_font.setPixelSize(std::max(8, geometry_.piece_font_pixels));
    for (QLabel* piece : alphabet_) {
        // The new font carries no strike-out, so that of a used piece is remembered and put back;
        // otherwise a resize in mid-game would make used pieces look free.
        const bool struck = piece->font().strikeOut();
        piece->setFont(answer_font);
        strike(piece, struck);
    }
    place_answer_row();

    row_ = number_row(round().piece_count(), width(), geometry_.number_width);
    // Courier's characters are about six tenths of their height wide.
    QFont number_font = designed_font(QStringLiteral("Courier New"), 48, FontFace::bold);
    // The factor 1.2 keeps a character inside a narrowed piece: at a width of 40 the font is at
    // most 48 pixels high, and its character about 29 wide. The font never goes below 8 pixels.
    number_font.setPixelSize(
        std::max(8, std::min(geometry_.piece_font_pixels, static_cast<int>(row_.width * 1.2))));
    for (int place = 0; place < max_pieces; ++place) {
        const bool struck = letter_[place]->font().strikeOut();
        letter_[place]->setFont(number_font);
        strike(letter_[place], struck);
        letter_[place]->setGeometry(row_.left[place], 0, row_.width, geometry_.piece_height);
    }
}

void RiriDoveGame::place_answer_row()
{
    std::vector<int> widths;
    for (int i = 0; i < answer_piece_count(); ++i) {
        const QFontMetrics metrics(alphabet_[i]->font());
        // Each piece is as wide as its own character plus one average character and both frame
        // edges: an advance of 30, an average of 28 and a frame of 2 give 62. A changed text
        // therefore needs a new call.
        widths.push_back(metrics.horizontalAdvance(alphabet_[i]->text())
                         + metrics.averageCharWidth() + 2 * alphabet_[i]->frameWidth());
    }
    const std::vector<int> lefts = answer_row_lefts(widths, width());
    for (int i = 0; i < answer_piece_count(); ++i)
        alphabet_[i]->setGeometry(lefts[i], geometry_.answer_row_top, widths[i],
                                  geometry_.piece_height);
}

// A question's pieces -----------------------------------------------------------------------

void RiriDoveGame::hide_pieces()
{
    // Both run before the rest so that no timer tick or half-finished drag carries over to the
    // next question.
    stop_blinking();
    end_drag();
    for (int i = 0; i < max_pieces; ++i) {
        alphabet_[i]->hide();
        letter_[i]->hide();
    }
    // Emptied before the notice is given, so that painted_joins has no lines to report when it is
    // asked again.
    joins_.clear();
    joins_read_->changed();
    update();
}

void RiriDoveGame::paint_piece(QLabel* piece, const PadKeyColours& colours)
{
    set_colours(piece, palette_colour(colours.back), palette_colour(colours.fore));
}

void RiriDoveGame::set_up_pieces()
{
    const GameRound& r = round();
    for (int i = 0; i < r.piece_count(); ++i) {
        // The answer piece and the number piece draw their colours separately, so equal colours
        // are no hint to a match. The draws come in a fixed order, all colours before the shuffle;
        // changing it changes what a seeded source yields.
        answer_colours_[i] = colour_piece(random(), GameKind::riri_dove);
        number_colours_[i] = colour_piece(random(), GameKind::riri_dove);
        // The labels are reused, and place_pieces preserves a strike-out, so the marks of the last
        // question are cleared first.
        strike(alphabet_[i], false);
        strike(letter_[i], false);
        alphabet_[i]->setText(r.piece_char(i));
        letter_[i]->clear();
    }
    at_place_ = shuffle_onto_number_row(r.piece_count(), random());
    for (int place = 0; place < r.piece_count(); ++place) {
        letter_[place]->setText(QString(r.piece_char(at_place_[place])).toUpper());
        // Number colours are indexed by place on the row, answer colours by position in the
        // answer.
        paint_piece(letter_[place], number_colours_[place]);
    }
    for (int i = 0; i < r.answer_length(); ++i)
        paint_piece(alphabet_[i], answer_colours_[i]);
    // Reset before the no-view test below, since hide_letters sets it again.
    letters_hidden_ = false;
    place_pieces();
    if (view_mode() == view_mode_no_view)
        hide_letters();
    for (int i = 0; i < r.answer_length(); ++i)
        alphabet_[i]->show();
    for (int place = 0; place < r.piece_count(); ++place)
        letter_[place]->show();
    alphabet_[0]->setCursor(Qt::OpenHandCursor);
    name_pieces();
    blink_swapped_ = false;
    blink_timer_->start();
    // Set in every view mode; start_drag looks at the mode before it hides anything.
    hide_pending_ = true;
    update();
}

// Overwrites the labels' texts only; the round still holds the characters. The row is laid out
// again because the question mark has a different width from the characters it replaces.
void RiriDoveGame::hide_letters()
{
    // Used pieces keep their ground and strike-through; only their characters go.
    for (int i = 0; i < answer_piece_count(); ++i)
        alphabet_[i]->setText(hidden_char);
    letters_hidden_ = true;
    name_pieces();
    place_answer_row();
    update();
}

// Clearing hide_pending_ keeps the next drag from hiding the characters a second time.
void RiriDoveGame::flash_over()
{
    hide_letters();
    hide_pending_ = false;
}

void RiriDoveGame::blink()
{
    // After the last placing the count equals the answer's length, and no piece is left to blink.
    const int current = round().placed_count();
    if (current >= answer_piece_count())
        return;
    blink_swapped_ = !blink_swapped_;
    const PadKeyColours& c = answer_colours_[current];
    paint_piece(alphabet_[current], blink_swapped_ ? PadKeyColours{c.fore, c.back} : c);
}

// Must run before the placed count moves on, because it gives the piece at that index its own
// colours back. Called after a pick, it would repaint the next piece and leave the placed one with
// its colours swapped.
void RiriDoveGame::stop_blinking()
{
    blink_timer_->stop();
    const int current = round().placed_count();
    if (blink_swapped_ && current < answer_piece_count())
        paint_piece(alphabet_[current], answer_colours_[current]);
    blink_swapped_ = false;
}

// Ends a drag as well as the blinking, so a mouse release that comes later finds no drag and is
// refused by drop_at.
void RiriDoveGame::stop_game_timers()
{
    stop_blinking();
    end_drag();
}

// Dragging -----------------------------------------------------------------------------------

bool RiriDoveGame::start_drag(int answer_piece)
{
    // Only the piece whose turn it is can be dragged, and only while the round takes picks. A
    // refusal changes nothing, so the piece goes on blinking.
    if (!round().takes_picks() || answer_piece != round().placed_count())
        return false;
    dragging_ = true;
    stop_blinking();
    // The pointer is over the answer row as the drag starts: the characters go now in every
    // mode that hides them.
    if (view_mode() != view_mode_view && hide_pending_)
        hide_letters();
    // Cleared in every mode, so the characters are hidden by a drag at most once for each
    // question.
    hide_pending_ = false;
    alphabet_[answer_piece]->setCursor(Qt::ClosedHandCursor);
    return true;
}

// Plays a whole drag without a pointer: it picks up the current piece and drops it at the middle
// of the number. The range is tested before the label is looked up, and start_drag comes last
// because it stops the blinking, which a bad place must not do.
PickResult RiriDoveGame::place_current_piece(int place)
{
    if (place < 0 || place >= round().piece_count() || !letter_[place]->isVisible()
        || !start_drag(round().placed_count()))
        return PickResult::refused;
    return drop_at(letter_[place]->geometry().center());
}

// Keeps at most one of guide_end_ and target_place_ set, so paintEvent draws one guide line at the
// most.
void RiriDoveGame::drag_to(QPoint point)
{
    if (!dragging_)
        return;
    if (const std::optional<int> place = place_at(point)) {
        guide_end_.reset();
        target_place_ = place;
    } else {
        target_place_.reset();
        // y grows downwards, so line_bottom, under the number row, is the smaller value. With
        // lines running from 151 to 649, a pointer at y 700 leaves the guide's end where it last
        // was.
        if (point.y() > geometry_.line_bottom && point.y() < geometry_.line_top)
            guide_end_ = point;
    }
    update();
}

// Also called when no drag is under way. At a drop it runs before the pick, so the current piece
// is still the one that was dragged and gets its open hand back.
void RiriDoveGame::end_drag()
{
    dragging_ = false;
    guide_end_.reset();
    target_place_.reset();
    const int current = round().placed_count();
    if (current < answer_piece_count())
        alphabet_[current]->setCursor(Qt::OpenHandCursor);
}

PickResult RiriDoveGame::drop_at(QPoint point)
{
    // A release without a drag, such as after a press on a piece whose turn it is not, ends here.
    if (!dragging_)
        return PickResult::refused;
    const std::optional<int> place = place_at(point);
    end_drag();
    update();
    if (!place) {
        // Dropped anywhere else: no pick; the same piece blinks again.
        blink_timer_->start();
        return PickResult::refused;
    }
    // The pick names the piece standing at the place, not the place itself.
    return after_drop(pick_piece(piece_at_place(*place)));
}

// Covers only the results that leave the same piece to be placed; after a right drop piece_placed
// starts the timer for the next one. Nothing blinks once the round takes no picks.
PickResult RiriDoveGame::after_drop(PickResult result)
{
    if ((result == PickResult::wrong || result == PickResult::refused) && round().takes_picks())
        blink_timer_->start();
    return result;
}

// A free number wins over a used one showing the same character. With 1, 2, 1 on the row and place
// 0 used, typing 1 notes place 0, goes on and takes place 2. The used place is tried only when no
// free one is found.
PickResult RiriDoveGame::type_character(QChar typed)
{
    const QString shown(typed);
    std::optional<int> used_place;
    for (int place = 0; place < round().piece_count(); ++place) {
        if (!letter_[place]->isVisible() || letter_[place]->text() != shown)
            continue;
        if (!is_used_place(place))
            return place_current_piece(place);
        if (!used_place)
            used_place = place;
    }
    if (used_place)
        return place_current_piece(*used_place);
    // No number shows it: a drop on a number that shows something else.
    if (!start_drag(round().placed_count()))
        return PickResult::refused;
    end_drag();
    update();
    return after_drop(pick_missing_character());
}

// Expects the round to have counted the piece already, so the answer position is the count less
// one. That can differ from piece when a character repeats: in 121 the first 1 may land on the
// number of piece 2, giving answered 0 and piece 2. The piece must stand on the row, as its place
// is used as an index.
void RiriDoveGame::piece_placed(int piece, bool complete)
{
    const int place = place_of_piece(piece);
    const int answered = round().placed_count() - 1;
    QLabel* number = letter_[place];
    int colour = 0;
    // Drawn again until it differs from the window's ground, on which the line would not show.
    do {
        colour = random().draw(palette_size);
    } while (colour == ground);
    joins_.push_back({answered, place, colour});
    joins_read_->changed();

    // Only the ground is replaced. start_drag has stopped the blinking by now, so the text is in
    // the piece's own colour, which colour_piece keeps different from this ground.
    for (QLabel* used : {alphabet_[answered], number}) {
        strike(used, true);
        set_back_colour(used, palette_colour(ground));
    }
    alphabet_[answered]->unsetCursor();
    name_pieces();
    // The click of a piece falling into place, whatever the sound settings.
    system_beep();
    // After the last piece the placed count is one past the answer, so there is no next piece to
    // make ready.
    if (!complete) {
        alphabet_[round().placed_count()]->setCursor(Qt::OpenHandCursor);
        blink_timer_->start();
    }
    update();
}

// Builds the names from the labels' present texts and the round's used pieces, so it has to be
// called again after a text changes or a piece is placed. A hidden third character of four that
// has been placed reads "Answer character 3 of 4, hidden, placed".
void RiriDoveGame::name_pieces()
{
    const GameRound& r = round();
    const int count = r.answer_length();
    for (int i = 0; i < count; ++i) {
        const QString character = alphabet_[i]->text();
        QString name = character == hidden_char
            ? tr("Answer character %1 of %2, hidden")
                  .arg(QString::number(i + 1), QString::number(count))
            : tr("Answer character %1 of %2: %3")
                  .arg(QString::number(i + 1), QString::number(count), spoken_character(character));
        if (i < r.placed_count())
            name += tr(", placed");
        alphabet_[i]->setAccessibleName(name);
    }
    for (int place = 0; place < r.piece_count(); ++place) {
        QString name = tr("Number %1").arg(spoken_character(letter_[place]->text()));
        if (is_used_place(place))
            name += tr(", used");
        letter_[place]->setAccessibleName(name);
    }
}

QList<PaintedItem> RiriDoveGame::painted_joins() const
{
    QList<PaintedItem> items;
    for (const Join& join : joins_) {
        const QLine line = join_line(join);
        // The line runs upwards, from a larger y to a smaller one, so the rectangle is normalized.
        // The margin gives a vertical line, 1 pixel wide, a box 5 pixels wide.
        const QRect around = QRect(line.p1(), line.p2()).normalized().adjusted(-2, -2, 2, 2);
        items.append({QAccessible::Graphic,
                      tr("Line from answer character %1 to number %2")
                          .arg(QString::number(join.answer + 1),
                               spoken_character(letter_.at(join.place)->text())),
                      around});
    }
    return items;
}

bool RiriDoveGame::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto number = std::find(letter_.begin(), letter_.end(), watched);
        const auto* key = static_cast<QKeyEvent*>(event);
        if (number != letter_.end() && presses_control(key->key())) {
            // Held down, the key takes the piece once.
            if (!key->isAutoRepeat())
                place_current_piece(static_cast<int>(number - letter_.begin()));
            // Repeats are swallowed too, so that a held key does not reach the base form.
            return true;
        }
    }
    const auto found = std::find(alphabet_.begin(), alphabet_.end(), watched);
    if (found == alphabet_.end())
        return GameForm::eventFilter(watched, event);
    auto* piece = static_cast<QLabel*>(watched);
    const int index = static_cast<int>(found - alphabet_.begin());
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton)
            start_drag(index);
        return true;
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // Qt keeps sending moves to the label where the button went down, in that label's
        // coordinates, even outside it; they are mapped to the window that the drag steps work in.
        drag_to(piece->mapTo(this, mouse->position().toPoint()));
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton)
            drop_at(piece->mapTo(this, mouse->position().toPoint()));
        return true;
    }
    default:
        return GameForm::eventFilter(watched, event);
    }
}

void RiriDoveGame::paintEvent(QPaintEvent* event)
{
    // The base form paints first and the lines go on top of it. Child labels are painted after
    // their parent, so the pieces cover any line that crosses them.
    GameForm::paintEvent(event);
    if (joins_.empty() && !guide_end_ && !target_place_)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double s = scale();
    for (const Join& join : joins_) {
        painter.setPen(
            QPen(palette_colour(join.colour), join_width * s, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(join_line(join));
    }
    // The guide is at least one pixel wide: a scale of 0.4 rounds to 0 and is raised to 1, while
    // 1.6 gives 2.
    painter.setPen(QPen(palette_colour(guide_colour), std::max(1.0, std::round(s))));
    const QPoint anchor = line_anchor();
    if (guide_end_)
        painter.drawLine(anchor, *guide_end_);
    if (target_place_)
        painter.drawLine(
            anchor,
            QPoint(letter_[*target_place_]->geometry().center().x(), geometry_.line_bottom));
}

} // namespace sq
