/*
 * Runs the window in which an operation, an answer view and a flash time are picked before a game
 * starts. open_game_setup builds the form, marks the stored operation and runs the window modally;
 * it then returns a GameChoice, or nothing after a cancel. Clicks and keys on the pictures reach
 * choose_game_operation through eventFilter. Choices go into the settings store the moment they
 * are made, and choice() reads the view mode and flash time back from there, so cancelling does
 * not undo them.
 */
#include "games/game_menu_form.h"

#include "activity/activity_texts.h"
#include "core/activity_catalogue.h"
#include "core/font_map.h"
#include "core/palette_colour.h"
#include "core/picture_loader.h"
#include "core/settings_store.h"
#include "core/twips.h"
#include "games/button_keys.h"
#include "widgets/focus_mark.h"
#include "games/game_rules.h"
#include "widgets/control_names.h"
#include "widgets/icon_store.h"
#include "widgets/owner_window_icon.h"
#include "widgets/program_accessibility.h"
#include "widgets/spoken_texts.h"
#include "widgets/text_fitting.h"
#include "widgets/widget_style.h"
#include "widgets/window_procedures.h"

#include <QCoreApplication>
#include <QButtonGroup>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <algorithm>
#include <numeric>

namespace sq {

namespace {

// The inner area as designed, in twips; it grows to hold the two large buttons.
constexpr double inner_width = 6390;
constexpr double inner_height = 6495;

// The position is the operation index used for the boxes, the pictures and the stored setting. Mix
// All must stay last, since operation_name finds it there, and the trailing blank must stay, since
// choice() cuts off one character.
constexpr std::array<const char*, game_operation_count> operation_captions{
    QT_TRANSLATE_NOOP("sq::GameMenuForm", " Multiplication / Division "),
    QT_TRANSLATE_NOOP("sq::GameMenuForm", " Multiplication "),
    QT_TRANSLATE_NOOP("sq::GameMenuForm", " Addition "),
    QT_TRANSLATE_NOOP("sq::GameMenuForm", " Division "),
    QT_TRANSLATE_NOOP("sq::GameMenuForm", " Subtraction "),
    QT_TRANSLATE_NOOP("sq::GameMenuForm", " Addition / Subtraction "),
    QT_TRANSLATE_NOOP("sq::GameMenuForm", " Mix All ")};

// Where each operation's box stands, by operation index.
constexpr std::array<std::pair<double, double>, game_operation_count> box_places{{{3720, 2760},
                                                                                  {360, 2760},
                                                                                  {360, 1800},
                                                                                  {2040, 2760},
                                                                                  {2040, 1800},
                                                                                  {3720, 1800},
                                                                                  {5400, 2280}}};
// Twips again: the picture starts 120 inside the box and is 480 wide, which leaves 735 - 120 - 480
// = 135 at the far side. That margin belongs to the box itself, so clicks there arrive at the box
// and not at the picture.
constexpr double box_side = 735;
constexpr double picture_inset = 120;
constexpr double picture_side = 480;

// The position is the view mode stored in the settings. The Flash text here is only a start value:
// build_view_frame replaces it with one that carries the number of seconds.
constexpr std::array<const char*, 4> view_captions{
    QT_TRANSLATE_NOOP("sq::GameMenuForm", "View"), QT_TRANSLATE_NOOP("sq::GameMenuForm", "Preview"),
    QT_TRANSLATE_NOOP("sq::GameMenuForm", "Flash -"),
    QT_TRANSLATE_NOOP("sq::GameMenuForm", "No View")};
// Measured from the corner of view_frame, not of the window, in two rows of two: modes 0 and 1
// above, 2 and 3 below.
constexpr std::array<std::pair<double, double>, 4> option_places{
    {{240, 480}, {2520, 480}, {240, 960}, {2520, 960}}};

// The operations in the order a reader meets their boxes: by rows from the top, each row
// from the left.
std::array<int, game_operation_count> operations_as_read()
{
    std::array<int, game_operation_count> order{};
    std::iota(order.begin(), order.end(), 0);
    // Comparing (top, left) pairs puts the row first and the column second. With the places above
    // the result is 2, 4, 5, then 6 alone at height 2280, then 1, 3, 0.
    std::sort(order.begin(), order.end(), [](int a, int b) {
        return std::pair(box_places[a].second, box_places[a].first)
            < std::pair(box_places[b].second, box_places[b].first);
    });
    return order;
}

const QColor magenta(0xFF, 0x00, 0xFF);
const QColor blue(0x00, 0x00, 0xFF);
const QColor dark_red(0x80, 0x00, 0x00);
const QColor grey = QColor::fromRgb(window_grey);

// Leaves text and geometry to the caller, which sets the text first and then calls centre_on,
// because the size comes from the text.
QLabel* boxed_caption(QWidget* parent, const QString& name, const QColor& fore)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setFont(designed_font(QStringLiteral("MS Sans Serif"), 13.5, FontFace::bold));
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setAlignment(Qt::AlignCenter);
    set_colours(label, grey, fore);
    return label;
}

// A label sized to its text and centred on the middle of its designed place.
void centre_on(QLabel* label, const QRect& designed)
{
    label->adjustSize();
    // The width follows the text, but the height never falls below the designed one. For a
    // designed place 200 pixels wide starting at 100, the centre is 199, so a text 120 wide starts
    // at 199 - 60 = 139.
    const QSize size = label->size().expandedTo(QSize(0, designed.height()));
    label->setGeometry(
        QRect(QPoint(designed.center().x() - size.width() / 2, designed.top()), size));
}

QString flash_choice_caption(int seconds)
{
    // The number with the place of its sign: "Flash - 3".
    //: %1 is the number of seconds
    return QCoreApplication::translate("sq::GameMenuForm", "Flash - %1").arg(seconds);
}

// An operation by its name: "Addition", "Mix All".
QString operation_name(int i)
{
    // The last index has no single activity behind it and gets its own name; the others use the
    // spoken name of the activity with the same index.
    return i == game_operation_count - 1 ? GameMenuForm::tr("Mix All") : spoken_activity(i);
}

QToolButton* large_button(QWidget* parent, const QString& name, const QString& text,
                          const QPixmap& picture)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(text);
    // The ampersand only marks the shortcut letter, so it is taken out of the name a screen reader
    // says: "&Start" becomes "Start".
    button->setAccessibleName(QString(text).remove(QLatin1Char('&')));
    button->setIcon(QIcon(picture));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setFont(designed_font(QStringLiteral("MS Sans Serif"), 12, FontFace::bold));
    return button;
}

} // namespace

GameMenuForm::GameMenuForm(int game_index, QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowCloseButtonHint)
    , game_index_(game_index)
    , game_caption_(activity_label_text(activity_title_for(game_index)))
{
    setObjectName(QStringLiteral("game_menu_form"));
    setWindowTitle(tr("Select Game Operation"));
    setWindowIcon(owner_window_icon(parent));
    set_back_colour(this, grey);
    // A stored choice the window has no button for becomes a usable one.
    bring_stored_game_settings_into_range();

    // The flash panel is built after the large buttons because it covers them, and later siblings
    // lie on top. The focus order comes last, as it links controls that the builders create.
    build_titles();
    build_operations();
    build_view_frame();
    build_leave_buttons();
    build_flash_panel();
    set_focus_order();

    // Only the width can grow: the 0 in the second size leaves the designed height as it is. The
    // size is fixed before centre_form places the window.
    setFixedSize(
        twips_to_pixels(inner_width, inner_height).expandedTo(QSize(widen_for_texts(), 0)));
    centre_form(*this);
}

// Changes the two controls as well as measuring them, so it is meant to run once, after they are
// built. A second call would find them already widened, see no growth and return the designed
// width.
int GameMenuForm::widen_for_texts()
{
    // A longer language widens the heading and Set Flash, and the window with them; English
    // keeps the designed places.
    const int title_right = title_label_->geometry().right();
    const int flash_right = set_flash_button_->geometry().right();
    title_label_->resize(std::max(title_label_->width(), title_label_->sizeHint().width()),
                         title_label_->height());
    set_flash_button_->resize(
        std::max(set_flash_button_->width(), button_width_for_text(*set_flash_button_)),
        set_flash_button_->height());
    // Both controls keep their left edge, so growth shows as movement of the right edge. The
    // larger movement counts: a heading 40 pixels longer and a button 25 pixels longer make the
    // window 40 wider, and the 0 keeps it from shrinking.
    return twips_to_pixels(inner_width)
        + std::max({0, title_label_->geometry().right() - title_right,
                    set_flash_button_->geometry().right() - flash_right});
}

void GameMenuForm::build_titles()
{
    title_label_ = new QLabel(tr("Select Game Operation"), this);
    title_label_->setObjectName(QStringLiteral("title_label"));
    title_label_->setFont(designed_font(QStringLiteral("Arial"), 24, FontFace::bold_italic));
    title_label_->setFrameStyle(QFrame::Box | QFrame::Plain);
    title_label_->setAlignment(Qt::AlignCenter);
    set_colours(title_label_, Qt::white, magenta);
    title_label_->setGeometry(twips_rect(240, 0, 6030, 540));

    activity_label_ = boxed_caption(this, QStringLiteral("activity_label"), Qt::black);
    activity_label_->setText(game_caption_);
    centre_on(activity_label_, twips_rect(1560, 720, 3495, 420));

    activity_operation_ = boxed_caption(this, QStringLiteral("activity_operation"), blue);
}

void GameMenuForm::build_operations()
{
    const IconStore& icons = program_icons();
    for (int i = 0; i < game_operation_count; ++i) {
        auto* box = new QFrame(this);
        box->setObjectName(indexed_name("operation_box", i));
        box->setGeometry(twips_rect(box_places[i].first, box_places[i].second, box_side, box_side));
        box->setCursor(Qt::PointingHandCursor);
        // The filter sits on the box and on its picture, since either can be the widget under the
        // pointer.
        box->installEventFilter(this);
        auto* picture = new QLabel(box);
        picture->setObjectName(indexed_name("operation_picture", i));
        // The size must be set before the picture is loaded, because the loader is given
        // picture->size().
        picture->setGeometry(twips_rect(picture_inset, picture_inset, picture_side, picture_side));
        picture->setPixmap(load_icon_picture(IconStore::activity_file(i), picture->size()));
        // If no picture could be loaded for this operation, the icon from the store takes its
        // place; setScaledContents then stretches it to the label.
        if (picture->pixmap().isNull())
            picture->setPixmap(icons.activity_icon(i));
        picture->setScaledContents(true);
        picture->setToolTip(operation_name(i));
        picture->setAccessibleName(operation_name(i));
        // A click chooses the operation: a screen reader presses it as a button, which says
        // whether it is the one chosen.
        set_accessible_role(picture, QAccessible::Button);
        // None is marked as chosen yet. choose_game_operation sets the checked state, the frame
        // and the colours, so it has to be called before the window is used.
        set_accessible_checked(picture, false);
        picture->installEventFilter(this);
        // Only the chosen picture is a stop of Tab; the arrows reach the others.
        picture->setFocusPolicy(i == settings_store().values().game_operation ? Qt::StrongFocus
                                                                              : Qt::ClickFocus);
        FocusMark::mark(box, picture);
        operation_boxes_[i] = box;
        operation_pictures_[i] = picture;
    }
}

void GameMenuForm::build_view_frame()
{
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("view_frame"));
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    frame->setGeometry(twips_rect(360, 3600, 4335, 1455));
    auto* caption = new QLabel(tr("Answer View"), frame);
    caption->setObjectName(QStringLiteral("view_frame_caption"));
    caption->setFont(designed_font(QStringLiteral("MS Sans Serif"), 13.5));
    set_text_colour(caption, blue);
    caption->move(twips_point(120, 40));
    caption->adjustSize();

    auto* group = new QButtonGroup(this);
    for (int i = 0; i < 4; ++i) {
        auto* option = new QRadioButton(tr(view_captions[i]), frame);
        option->setObjectName(indexed_name("view_option", i));
        option->setFont(designed_font(QStringLiteral("MS Sans Serif"), 12, FontFace::bold));
        set_text_colour(option, dark_red);
        option->setGeometry(
            twips_rect(option_places[i].first, option_places[i].second, 1575 + 400, 375));
        // The button's id is the view mode, which lets the idClicked handler store the number it
        // receives without a lookup.
        group->addButton(option, i);
        view_options_[i] = option;
    }
    // The stored mode is used directly as an index, which is why the constructor brings the
    // settings into range first. Checking an option in code does not emit idClicked, so restoring
    // the choice writes nothing back.
    view_options_[settings_store().values().game_view_mode]->setChecked(true);
    view_options_[view_mode_flash]->setText(
        flash_choice_caption(settings_store().values().game_flash_seconds));
    connect(group, &QButtonGroup::idClicked, this,
            [](int i) { settings_store().set_game_view_mode(i); });

    set_flash_button_ = new QPushButton(tr("Set Flash"), this);
    set_flash_button_->setObjectName(QStringLiteral("set_flash_button"));
    set_flash_button_->setFont(designed_font(QStringLiteral("MS Sans Serif"), 12, FontFace::bold));
    set_flash_button_->setGeometry(twips_rect(4800, 4080, 1575, 735));
    connect(set_flash_button_, &QPushButton::clicked, this, &GameMenuForm::open_flash_panel);
}

void GameMenuForm::build_flash_panel()
{
    flash_word_panel_ = new QFrame(this);
    flash_word_panel_->setObjectName(QStringLiteral("flash_word_panel"));
    flash_word_panel_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    flash_word_panel_->setLineWidth(3);
    set_back_colour(flash_word_panel_, grey);
    flash_word_panel_->setGeometry(twips_rect(120, 5280, 6255, 1095));

    auto* spin = new QFrame(flash_word_panel_);
    spin->setObjectName(QStringLiteral("flash_spin"));
    spin->setGeometry(twips_rect(480, 180, 975, 735));
    // The lower arrow is this same rectangle moved down by its height in pixels, so the two halves
    // meet exactly however the twips were rounded.
    const QRect half_up = twips_rect(0, 0, 975, 367);
    spin_up_ = new QToolButton(spin);
    spin_up_->setObjectName(QStringLiteral("flash_spin_up"));
    spin_up_->setArrowType(Qt::UpArrow);
    // An arrow button has no text, so without this a screen reader would have no words for what it
    // does.
    spin_up_->setAccessibleName(tr("More seconds"));
    // Holding the button down repeats clicked, so the time runs on until raise_flash_time or
    // lower_flash_time meets its limit.
    spin_up_->setAutoRepeat(true);
    spin_up_->setGeometry(half_up);
    spin_down_ = new QToolButton(spin);
    spin_down_->setObjectName(QStringLiteral("flash_spin_down"));
    spin_down_->setArrowType(Qt::DownArrow);
    spin_down_->setAccessibleName(tr("Fewer seconds"));
    spin_down_->setAutoRepeat(true);
    spin_down_->setGeometry(half_up.translated(0, half_up.height()));
    connect(spin_up_, &QToolButton::clicked, this, &GameMenuForm::raise_flash_time);
    connect(spin_down_, &QToolButton::clicked, this, &GameMenuForm::lower_flash_time);

    // Gets no text here: show_flash_time fills it each time the panel is opened or the time
    // changes.
    flash_time_label_ = new QLabel(flash_word_panel_);
    flash_time_label_->setObjectName(QStringLiteral("flash_time_label"));
    flash_time_label_->setFont(designed_font(QStringLiteral("MS Sans Serif"), 12, FontFace::bold));
    flash_time_label_->setAlignment(Qt::AlignCenter);
    set_text_colour(flash_time_label_, blue);
    flash_time_label_->setGeometry(twips_rect(1700, 300, 2700, 495));

    flash_ok_button_ = new QPushButton(tr("&OK"), flash_word_panel_);
    flash_ok_button_->setObjectName(QStringLiteral("flash_ok_button"));
    flash_ok_button_->setFont(designed_font(QStringLiteral("MS Sans Serif"), 12, FontFace::bold));
    flash_ok_button_->setGeometry(twips_rect(4560, 300, 1335, 495));
    connect(flash_ok_button_, &QPushButton::clicked, this, &GameMenuForm::close_flash_panel);
    flash_word_panel_->hide();
}

void GameMenuForm::build_leave_buttons()
{
    // A negative game number is raised to 0 below, so the Start button then carries the picture of
    // game 0.
    const int game = game_number(game_index_);
    const QSize picture = twips_to_pixels(735, 735);
    start_ =
        large_button(this, QStringLiteral("start_button"), tr("&Start"),
                     load_icon_picture(IconStore::game_file(std::max(game, 0), false), picture));
    start_->setIconSize(picture);
    start_->setGeometry(twips_rect(3360, 5400, 2895, 975));
    connect(start_, &QToolButton::clicked, this, &GameMenuForm::accept);

    cancel_ = large_button(this, QStringLiteral("cancel_button"), tr("&Cancel"),
                           load_icon_picture(QStringLiteral("exit_icon.svg"), picture));
    cancel_->setIconSize(picture * 0.8);
    cancel_->setGeometry(twips_rect(240, 5400, 2895, 975));
    // Goes to cancel() rather than to reject(), because the dialog's result code is not what tells
    // a cancelled setup from a started one.
    connect(cancel_, &QToolButton::clicked, this, &GameMenuForm::cancel);
}

// Choices ------------------------------------------------------------------------------------

void GameMenuForm::choose_game_operation(int i)
{
    // An index outside the operations changes nothing: neither the marks on the boxes nor the
    // stored setting.
    if (i < 0 || i >= game_operation_count)
        return;
    // Every box is cleared before one is marked, so exactly one stays yellow whichever was chosen
    // before. This also makes it harmless to choose the same operation again, as happens on each
    // activation.
    for (QFrame* box : operation_boxes_) {
        box->setFrameStyle(QFrame::NoFrame);
        set_back_colour(box, palette_colour(palette_light_grey));
    }
    operation_boxes_[i]->setFrameStyle(QFrame::Box | QFrame::Plain);
    set_back_colour(operation_boxes_[i], palette_colour(palette_yellow));
    for (int k = 0; k < game_operation_count; ++k) {
        set_accessible_checked(operation_pictures_[k], k == i);
        // Keeps a single picture as the Tab stop of the group and moves that stop along with the
        // choice. ClickFocus still lets the mouse and setFocus reach the others.
        operation_pictures_[k]->setFocusPolicy(k == i ? Qt::StrongFocus : Qt::ClickFocus);
    }
    chosen_operation_ = i;
    settings_store().set_game_operation(i);
    activity_operation_->setText(tr(operation_captions[i]));
    // Comes after setText because centre_on sizes the label to its present text; the other way
    // round it would be placed for the previous caption.
    centre_on(activity_operation_, twips_rect(1560, 1200, 3525, 420));
}

// Relies on choose_game_operation having set chosen_operation_, which open_game_setup does before
// the window opens.
GameChoice GameMenuForm::choice() const
{
    GameChoice choice;
    // The title built from this index takes the caption as written in the table, without tr(),
    // whereas the label in this window shows the translated one. " Addition " loses its last blank
    // and gains a dash in front.
    choice.operation = chosen_operation_;
    // "- Addition": a dash and the caption without its trailing blank.
    choice.activity_title =
        QStringLiteral("-") + QString::fromLatin1(operation_captions[chosen_operation_]).chopped(1);
    choice.game_caption = game_caption_;
    choice.view_mode = settings_store().values().game_view_mode;
    choice.flash_seconds = settings_store().values().game_flash_seconds;
    return choice;
}

void GameMenuForm::set_focus_order()
{
    // As read: the pictures, the view choices, Set Flash and the flash panel over the large
    // buttons, then Cancel at the left and Start at the right.
    std::vector<QWidget*> order;
    for (const int operation : operations_as_read())
        order.push_back(operation_pictures_[operation]);
    order.insert(order.end(), view_options_.begin(), view_options_.end());
    order.insert(order.end(),
                 {set_flash_button_, spin_up_, spin_down_, flash_ok_button_, cancel_, start_});
    // Each call places one control directly after the one before it, so the pairs have to be
    // linked from front to back to form one chain.
    for (std::size_t k = 1; k < order.size(); ++k)
        setTabOrder(order[k - 1], order[k]);
}

// Accepts either part of an operation, the picture or the box around it. Anything else, a null
// pointer included, gives -1, so focusNextPrevChild can pass on focusWidget() unchecked.
int GameMenuForm::operation_of(const QObject* control) const
{
    for (int i = 0; i < game_operation_count; ++i)
        if (control == operation_pictures_[i] || control == operation_boxes_[i])
            return i;
    return -1;
}

// Moves the focus only; the operation is chosen when a key that presses the control follows. The
// operation passed in must be a valid index, as eventFilter ensures.
void GameMenuForm::move_among_operations(int operation, int step)
{
    const std::array<int, game_operation_count> order = operations_as_read();
    const auto here = std::find(order.begin(), order.end(), operation);
    const int place = static_cast<int>(here - order.begin());
    // Adding the count keeps the sum from going negative, since % in C++ keeps the sign. From
    // place 0 a step of -1 gives (0 - 1 + 7) % 7 = 6, the last picture; from place 6 a step of 1
    // gives 0, the first.
    const int next = (place + step + game_operation_count) % game_operation_count;
    operation_pictures_[order[next]]->setFocus(Qt::OtherFocusReason);
}

// The arrows can leave the focus on a picture that is not the chosen one, and the usual step could
// then stop at the chosen picture, still inside the group. Focus that starts outside the pictures
// takes the usual path.
bool GameMenuForm::focusNextPrevChild(bool next)
{
    QWidget* from = focusWidget();
    if (operation_of(from) < 0)
        return QDialog::focusNextPrevChild(next);
    // From any picture Tab leaves the group, to the control after (or before) the pictures.
    QWidget* to = from;
    // The focus chain is a ring, so coming back to the start ends the search. On the way it passes
    // over pictures, controls without Tab focus, disabled ones, and hidden ones such as the
    // buttons of a closed flash panel; isAncestorOf keeps the result inside this window.
    do {
        to = next ? to->nextInFocusChain() : to->previousInFocusChain();
    } while (to != from
             && (operation_of(to) >= 0 || (to->focusPolicy() & Qt::TabFocus) != Qt::TabFocus
                 || !to->isVisibleTo(this) || !to->isEnabled() || !isAncestorOf(to)));
    // No other control can take the focus, so it stays where it is and false reports that nothing
    // moved.
    if (to == from)
        return false;
    to->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void GameMenuForm::show_flash_time()
{
    //: %1 is the number of seconds
    flash_time_label_->setText(
        tr("%1 Second(s)").arg(settings_store().values().game_flash_seconds));
    // The Flash option repeats the time, so both texts are renewed together from the stored value
    // and cannot differ.
    view_options_[view_mode_flash]->setText(
        flash_choice_caption(settings_store().values().game_flash_seconds));
    // Draws the label at once instead of waiting for the next paint event, so each step is seen
    // while an arrow is held down.
    flash_time_label_->repaint();
}

void GameMenuForm::raise_flash_time()
{
    // The flash timer holds at most 32 seconds.
    if (settings_store().values().game_flash_seconds >= highest_flash_seconds)
        return;
    // Stored first, since show_flash_time reads the value from the settings and not from an
    // argument.
    settings_store().set_game_flash_seconds(settings_store().values().game_flash_seconds + 1);
    show_flash_time();
}

void GameMenuForm::lower_flash_time()
{
    // At the lowest time nothing is stored or redrawn, so a held arrow simply stops having an
    // effect.
    if (settings_store().values().game_flash_seconds <= lowest_flash_seconds)
        return;
    settings_store().set_game_flash_seconds(settings_store().values().game_flash_seconds - 1);
    show_flash_time();
}

// The texts are renewed before the panel appears, and Set Flash stays disabled while it is open.
// The focus goes to OK because the button that had it can no longer hold it.
void GameMenuForm::open_flash_panel()
{
    show_flash_time();
    flash_word_panel_->show();
    flash_word_panel_->raise();
    set_flash_button_->setEnabled(false);
    flash_ok_button_->setFocus();
}

// Has nothing to save, because the arrows stored each step. Set Flash must be enabled before it is
// given the focus, as a disabled control cannot take it.
void GameMenuForm::close_flash_panel()
{
    flash_word_panel_->hide();
    set_flash_button_->setEnabled(true);
    set_flash_button_->setFocus();
}

// Only "Cancel" (or Escape) cancels; Start and the close box start the game.
void GameMenuForm::cancel()
{
    // accept() ends the window for Start and for Cancel alike, so this flag has to be set to tell
    // the two apart afterwards.
    cancel_chosen_ = true;
    accept();
}

// Events -------------------------------------------------------------------------------------

bool GameMenuForm::event(QEvent* event)
{
    // When the window becomes active again, the operation is read from the settings once more and
    // its marks are set anew. An activation that comes while the window is not visible is left
    // alone.
    if (event->type() == QEvent::WindowActivate && isVisible()) {
        choose_game_operation(settings_store().values().game_operation);
        show_normal_pointer();
    }
    return QDialog::event(event);
}

bool GameMenuForm::eventFilter(QObject* watched, QEvent* event)
{
    // KeyPress is handled here because the pictures are plain labels with no key handling of their
    // own. Keys not named below, such as Tab and Escape, go on to their usual handling.
    if (event->type() == QEvent::KeyPress && operation_of(watched) >= 0) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const int operation = operation_of(watched);
        if (presses_control(key->key())) {
            choose_game_operation(operation);
            return true;
        }
        switch (key->key()) {
        case Qt::Key_Left:
        case Qt::Key_Up:
            move_among_operations(operation, -1);
            return true;
        case Qt::Key_Right:
        case Qt::Key_Down:
            move_among_operations(operation, 1);
            return true;
        default:
            break;
        }
    }
    if (event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        for (int i = 0; i < game_operation_count; ++i) {
            if (watched == operation_boxes_[i] || watched == operation_pictures_[i]) {
                choose_game_operation(i);
                // Returning true ends the press here. A label would otherwise pass it up to its
                // box, whose filter would choose the same operation a second time.
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void GameMenuForm::keyPressEvent(QKeyEvent* event)
{
    // Escape closes the flash panel when it is open, otherwise it leaves as "Cancel" does.
    if (event->key() == Qt::Key_Escape) {
        // Escape must not reach QDialog, which would reject the window without setting
        // cancel_chosen_; open_game_setup would then return a choice as if Start had been pressed.
        event->accept();
        if (flash_word_panel_->isVisible())
            close_flash_panel();
        else
            cancel();
        return;
    }
    // Enter on Start, Cancel or the arrows presses them, not Set Flash, the default button.
    if (enter_presses_focused_button(this, event))
        return;
    QDialog::keyPressEvent(event);
}

std::optional<GameChoice> open_game_setup(QWidget* parent, int game_index)
{
    const BusyPointer busy;
    GameMenuForm form(game_index, parent);
    // Shown at once as chosen, also before the window manager makes it active.
    form.choose_game_operation(settings_store().values().game_operation);
    // The result of exec() is not used: closing the window by its close box rejects it, yet that
    // counts as a start.
    form.exec();
    if (form.cancelled())
        return std::nullopt;
    // Read while the form still exists and returned by value, so the caller gets the operation
    // last chosen together with the view mode and flash time as stored now.
    return form.choice();
}

} // namespace sq
