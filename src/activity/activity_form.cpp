/*
 * Runs one series of arithmetic questions in a maximised dialog, up to the signal that hands over
 * the finished record. The constructor builds the widgets hidden; the first show event lays them
 * out, creates the flight, asks the first question and starts the clock. An answer, typed or
 * entered on the number pad, goes through check_answer(): a right one sets the airplane moving and
 * leads to the next question or to the end of the run, a wrong one leaves the question standing.
 * record_ carries the results, indexed by its zero-based question_number, and geometry_ holds the
 * pixel positions of the latest layout. layout_pending_ holds back layout until the first show,
 * and run_finished_ blocks answers after the last question.
 */
#include "activity/activity_form.h"

#include "activity/activity_texts.h"
#include "core/activity_catalogue.h"
#include "activity/answer_value.h"
#include "activity/clock_display.h"
#include "activity/countdown_clock.h"
#include "activity/country_names.h"
#include "activity/focus_form.h"
#include "activity/hint_form.h"
#include "activity/question_row.h"
#include "activity/question_store.h"
#include "activity/start_run.h"
#include "widgets/confirm_exit.h"
#include "core/font_map.h"
#include "core/palette_colour.h"
#include "core/picture_loader.h"
#include "core/settings_store.h"
#include "core/twips.h"
#include "widgets/window_procedures.h"
#include "sound/spoken_feedback.h"
#include "sound/system_beep.h"
#include "widgets/clickable_label.h"
#include "widgets/control_names.h"
#include "widgets/icon_store.h"
#include "widgets/program_accessibility.h"
#include "widgets/spoken_texts.h"
#include "widgets/widget_style.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

namespace sq {

namespace {

const QColor dark_blue(0x00, 0x00, 0xC0);
const QColor yellow(0xFF, 0xFF, 0x00);
const QColor blue(0x00, 0x00, 0xFF);

constexpr int flight_interval_ms = 10;
constexpr int clock_interval_ms = 1000;
constexpr int key_flash_ms = 200;
// Labels exist for both sets of flags; show_controls() makes visible only those of the set that
// the run flies over.
constexpr int flag_count = 24;
// Value of pressed_key_ that tells end_key_flash() there is no key to repaint.
constexpr int no_key = -1;
// Palette indexes behind the second operand: light green while a focus number is chosen,
// yellow without.
constexpr int focus_back_colour = 10;
constexpr int no_focus_back_colour = 14;

// Type sizes at scale 1. apply_layout() multiplies them by the scale of the window: at 1.5 the
// question row's 24 points become 36.
constexpr double designed_row_points = 24;
constexpr double designed_button_points = 10;
constexpr double designed_title_points = 24;
constexpr double designed_level_points = 12;
constexpr double designed_progress_points = 12;
constexpr double designed_country_points = 8.25;
// Side of a button's picture as a share of the button's height, cut to whole pixels: a button 64
// pixels high gets 25.
constexpr double button_picture_share = 0.4;

QLabel* boxed_label(QWidget* parent, const QString& name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QLabel* picture_label(QWidget* parent, const QString& name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QString flag_file(int n)
{
    return QStringLiteral("flag%1.svg").arg(n);
}

} // namespace

// The one random source serves the question generator, the key colours, the choice of flags and
// the spoken feedback, so the order in which these draw from it decides what a given sequence
// produces.
ActivityForm::ActivityForm(RunRecord run, QWidget* parent, RandomSource& random,
                           DayClock& day_clock, Text student_name)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowCloseButtonHint)
    , random_(random)
    , day_clock_(day_clock)
    , generator_(random)
    , exit_question_(confirm_exit)
    , record_(std::move(run))
    , student_name_(std::move(student_name))
{
    setObjectName(QStringLiteral("activity_form"));

    setWindowTitle(activity_window_caption(record_.activity_title));
    // The index is clamped to the arithmetic activities, so a number below 0 takes the first icon
    // and one past the end takes the last.
    const QPixmap icon = program_icons().activity_icon(
        std::clamp<int>(record_.current_activity, 0, arithmetic_activity_count - 1));
    if (!icon.isNull())
        setWindowIcon(QIcon(icon));
    set_colours(this, QColor::fromRgb(window_grey), Qt::black);

    // Must be set before the window gets its geometry below: Qt delivers that resize before the
    // show event, and resizeEvent() may not lay anything out until showEvent() has taken over.
    layout_pending_ = true;
    question_count_ = start_run(record_, settings_store().values().question_count, activity_hall);
    // Needed before build_controls(), because build_number_pad() creates just this many keys.
    key_count_ = pad_keys_for_sign_option(settings_store().values().sign_option);

    build_controls();
    load_pictures();

    // Maximised over the whole screen: placed there at once, so that the first layout
    // already has the final size, and marked maximised for the window manager.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(screen->availableGeometry());
    setWindowState(Qt::WindowMaximized);
}

ActivityForm::~ActivityForm() = default;

// Replaces confirm_exit as the question behind the exit button. With an empty function the button
// never closes the window; it only puts the keyboard back in the answer box.
void ActivityForm::set_exit_question(std::function<bool(QWidget*)> question)
{
    exit_question_ = std::move(question);
}

// Controls ---------------------------------------------------------------------------------

void ActivityForm::build_controls()
{
    // None of the timers starts here. The clock begins in showEvent(), the flight in
    // answer_right() and the key flash in press_key().
    clock_timer_ = new QTimer(this);
    clock_timer_->setObjectName(QStringLiteral("clock_timer"));
    clock_timer_->setInterval(clock_interval_ms);
    connect(clock_timer_, &QTimer::timeout, this,
            [this] { tick_clock(record_, *clock_frame_, day_clock_); });

    flight_timer_ = new QTimer(this);
    flight_timer_->setObjectName(QStringLiteral("flight_Timer"));
    flight_timer_->setInterval(flight_interval_ms);
    // Asks Qt for millisecond accuracy, so that the short steps of the flight follow each other
    // evenly.
    flight_timer_->setTimerType(Qt::PreciseTimer);
    connect(flight_timer_, &QTimer::timeout, this, &ActivityForm::flight_tick);

    numbers_timer_ = new QTimer(this);
    numbers_timer_->setObjectName(QStringLiteral("numbers_timer"));
    numbers_timer_->setInterval(key_flash_ms);
    // The timer repeats by nature, but end_key_flash() stops it on its first timeout, so each
    // press gets a single flash.
    connect(numbers_timer_, &QTimer::timeout, this, &ActivityForm::end_key_flash);

    clock_frame_ = new ClockDisplay(this);
    clock_frame_->hide();

    activity_label_ = new QLabel(activity_label_text(record_.activity_title), this);
    activity_label_->setObjectName(QStringLiteral("activity_label"));
    activity_label_->setFont(
        designed_font(QStringLiteral("MS Sans Serif"), designed_title_points, FontFace::bold));
    activity_label_->setFrameStyle(QFrame::Box | QFrame::Plain);
    set_text_colour(activity_label_, blue);
    activity_label_->hide();

    level_caption_ = new QLabel(level_caption_text(settings_store().values().user_level), this);
    level_caption_->setObjectName(QStringLiteral("level_caption"));
    level_caption_->setFont(
        designed_font(QStringLiteral("Arial"), designed_level_points, FontFace::bold_italic));
    level_caption_->hide();

    progress_indicator_ = boxed_label(this, QStringLiteral("progress_indicator"));
    progress_indicator_->setFont(
        designed_font(QStringLiteral("MS Sans Serif"), designed_progress_points, FontFace::bold));
    set_colours(progress_indicator_, dark_blue, yellow);
    progress_indicator_->hide();

    // Qt's Tab order follows the order of creation, so the buttons made here come before the
    // answer box. The pad keys take no focus and are left out of it.
    build_number_pad();
    build_buttons();
    build_question_row();
    build_flight_scene();
}

void ActivityForm::build_question_row()
{
    const QFont row_font =
        designed_font(QStringLiteral("MS Sans Serif"), designed_row_points, FontFace::bold);
    question_row_.emplace(this);
    question_row_->set_font(row_font);
    for (QLabel* number : {question_row_->number1(), question_row_->number2()}) {
        set_colours(number, yellow, Qt::black);
        number->resize(twips_to_pixels(900, 600));
    }

    answer_ = new QLineEdit(this);
    answer_->setObjectName(QStringLiteral("answer"));
    answer_->setFont(row_font);
    // A line edit cuts off longer text without a sign. press_key() and answer_key_pressed()
    // therefore test the length themselves and beep.
    answer_->setMaxLength(answer_max_length);
    answer_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    set_colours(answer_, Qt::white, Qt::black);
    // Only what the keys allow gets in: no pasting from a menu, no dropping text.
    answer_->setContextMenuPolicy(Qt::NoContextMenu);
    answer_->setAcceptDrops(false);
    answer_->setDragEnabled(false);
    // The filter shows this form each key before the box handles it, which is how
    // answer_key_pressed() can refuse characters and catch Return.
    answer_->installEventFilter(this);
    answer_->setAccessibleName(tr("Answer"));
    announcer_ = new Announcer(this);
    answer_->hide();

    // The faces that shake their heads after a wrong answer; hidden until then.
    face_left_ = picture_label(this, QStringLiteral("face_left"));
    face_left_->hide();
    face_right_ = picture_label(this, QStringLiteral("face_right"));
    face_right_->hide();
    // The faces only repeat what the spoken encouragement says.
    hide_from_screen_reader(face_left_);
    hide_from_screen_reader(face_right_);
}

void ActivityForm::build_number_pad()
{
    const QFont key_font = designed_font(QStringLiteral("Arial"), 48, FontFace::bold);
    // Only key_count_ entries of numbers_ are filled. Loops over the pad must stop there too, not
    // at the size of the array.
    for (int i = 0; i < key_count_; ++i) {
        auto* key = new ClickableLabel(this);
        key->setObjectName(indexed_name("numbers", i));
        key->setText(pad_key_caption(i));
        key->setAccessibleName(pad_key_name(i));
        key->setFont(key_font);
        key->setAlignment(Qt::AlignCenter);
        key->setFrameStyle(QFrame::Box | QFrame::Plain);
        // A click on a key leaves the keyboard in the answer box, so clicking and typing can be
        // mixed.
        key->setFocusPolicy(Qt::NoFocus);
        key->setCursor(Qt::PointingHandCursor);
        key->hide();
        // The index is captured by value, because the loop variable is gone by the time a key is
        // clicked.
        connect(key, &ClickableLabel::clicked, this, [this, i] { press_key(i); });
        numbers_[i] = key;
    }
}

void ActivityForm::build_buttons()
{
    // The position in this list is the button's index, on which the connections below and the
    // pictures in load_pictures() rely: 0 is Exit, 2 is Help, 5 is Focus. The literals are only
    // marked for translation here and translated by tr() in the loop. The ampersand makes the next
    // letter the Alt shortcut.
    static constexpr std::array<const char*, activity_button_count> captions{
        QT_TR_NOOP("&Exit"),  QT_TR_NOOP("&Check"), QT_TR_NOOP("&Help"),
        QT_TR_NOOP("&Reset"), QT_TR_NOOP("&Undo"),  QT_TR_NOOP("&Focus")};
    const QFont button_font =
        designed_font(QStringLiteral("MS Sans Serif"), designed_button_points, FontFace::bold);
    for (int i = 0; i < activity_button_count; ++i) {
        auto* button = new QToolButton(this);
        button->setObjectName(indexed_name("but", i));
        button->setText(tr(captions[i]));
        button->setFont(button_font);
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        // Tab reaches the button, but a mouse click does not take the keyboard away from the
        // answer box.
        button->setFocusPolicy(Qt::TabFocus);
        button->hide();
        buttons_[i] = button;
    }
    connect(buttons_[0], &QAbstractButton::clicked, this, &ActivityForm::exit_clicked);
    connect(buttons_[1], &QAbstractButton::clicked, this, &ActivityForm::check_clicked);
    connect(buttons_[2], &QAbstractButton::clicked, this, &ActivityForm::help_clicked);
    connect(buttons_[3], &QAbstractButton::clicked, this, &ActivityForm::reset_clicked);
    connect(buttons_[4], &QAbstractButton::clicked, this, &ActivityForm::undo_clicked);
    connect(buttons_[5], &QAbstractButton::clicked, this, &ActivityForm::focus_clicked);
}

void ActivityForm::build_flight_scene()
{
    // Parent of the sky, the flags, the airplane and the country's name. Their positions count
    // from its corner, and they appear and disappear with it.
    sky_frame_ = new QFrame(this);
    sky_frame_->setObjectName(QStringLiteral("sky_frame"));
    sky_frame_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    sky_frame_->setLineWidth(2);
    sky_frame_->hide();

    // Siblings are painted in the order of creation, later ones on top. The sky has to come first,
    // then the flags, then the airplane that crosses them.
    sky_ = picture_label(sky_frame_, QStringLiteral("sky"));
    for (int n = 0; n < flag_count; ++n) {
        flags_[n] = picture_label(sky_frame_, indexed_name("flag", n));
        // Hidden explicitly, so that showing the frame does not bring up all flags;
        // show_controls() picks the right ones.
        flags_[n]->hide();
    }
    flight_icon_ = picture_label(sky_frame_, QStringLiteral("flight_icon"));
    // The airplane is moved a hundred times a second: it paints only its picture and lets
    // the sky show through.
    flight_icon_->setAttribute(Qt::WA_TranslucentBackground);
    // The flight shows the progress that the progress indicator reads out; only the names of
    // the countries flown over are words.
    for (QLabel* picture : flags_)
        hide_from_screen_reader(picture);
    hide_from_screen_reader(sky_);
    hide_from_screen_reader(flight_icon_);

    country_ = new QLabel(sky_frame_);
    country_->setObjectName(QStringLiteral("country"));
    country_->setFont(
        designed_font(QStringLiteral("MS Sans Serif"), designed_country_points, FontFace::bold));
    country_->setFrameStyle(QFrame::Box | QFrame::Plain);
    country_->setMargin(1);
    set_colours(country_, yellow, Qt::black);
    country_->hide();
}

void ActivityForm::load_pictures()
{
    // The button pictures do not change with the window's size.
    const QSize button_picture = twips_to_pixels(480, 480);
    static constexpr std::array<std::pair<int, const char*>, 3> button_pictures{
        {{0, "exit_icon.svg"}, {2, "question_icon.svg"}, {5, "focus_icon.svg"}}};
    // Buttons without a picture show their caption in the middle.
    for (QAbstractButton* button : buttons_)
        static_cast<QToolButton*>(button)->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (const auto& [index, file] : button_pictures) {
        // QIcon shrinks a pixmap to the wanted size but does not enlarge it. Loading at twice the
        // designed size leaves room for the icon to grow with the buttons in apply_layout().
        const QPixmap picture = load_icon_picture(QString::fromLatin1(file), button_picture * 2);
        // A picture that cannot be loaded leaves the button with its caption only, as set above.
        if (picture.isNull())
            continue;
        auto* button = static_cast<QToolButton*>(buttons_[index]);
        button->setIcon(QIcon(picture));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    }
}

void ActivityForm::render_scaled_pictures()
{
    // Drawn anew only when a scale changes, at the size they are shown.
    question_row_->render_pictures(geometry_.sign.size());
    // The faces follow the scale of the question row, the scene below has a scale of its own, so a
    // resize can redraw one group and leave the other. The remembered scale is a plain copy of the
    // one in geometry_, which is why an exact comparison of doubles is enough.
    if (geometry_.row_scale != rendered_row_scale_) {
        rendered_row_scale_ = geometry_.row_scale;
        face_left_->setPixmap(
            load_icon_picture(QStringLiteral("face_left.svg"), geometry_.face_left.size()));
        face_right_->setPixmap(
            load_icon_picture(QStringLiteral("face_right.svg"), geometry_.face_right.size()));
    }
    // Skips drawing the sky, the airplane and 24 flags when their size has not changed.
    if (geometry_.scale == rendered_scale_)
        return;
    rendered_scale_ = geometry_.scale;

    // The sizes come from the designed scene and not from flight_, which does not exist yet at the
    // first layout. form_setup() creates the flight with the same designed scene, so pictures and
    // positions agree.
    const FlightScene scene = FlightScene::designed();
    sky_->setPixmap(
        load_icon_picture(QStringLiteral("sky.svg"),
                          geometry_.scene_rect(0, 0, scene.sky_width, scene.sky_height).size()));
    flight_icon_->setPixmap(load_icon_picture(
        QStringLiteral("airplane.svg"),
        geometry_.scene_rect(0, 0, scene.plane_width, scene.plane_height).size()));
    const QSize flag_size = geometry_.scene_rect(0, 0, scene.flag_width, scene.flag_height).size();
    for (int n = 0; n < flag_count; ++n)
        flags_[n]->setPixmap(load_icon_picture(flag_file(n), flag_size));
}

// Layout -------------------------------------------------------------------------------------

ActivityLayoutInput ActivityForm::layout_input() const
{
    // Gathers what ActivityLayout needs to know about the window and the text. The size hints and
    // font metrics below depend on the current fonts, so apply_layout() must set those before it
    // calls this.
    ActivityLayoutInput input;
    input.inner = size();
    // Before the window manager has framed the window the frame is the window itself.
    const QSize frame = frameGeometry().size();
    input.outer = frame.expandedTo(input.inner);
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    // With no screen to ask, the window's own outer size stands for the screen.
    input.screen = screen ? screen->geometry().size() : input.outer;
    input.activity_label = activity_label_->sizeHint();
    input.level_caption = level_caption_->sizeHint();

    // Wide enough for the longest run ("50 of 50") so that it never changes size.
    const QFontMetrics metrics(progress_indicator_->font());
    // The run's own count is measured as well as the fixed "50 of 50", so a run of 100 questions
    // gets room for "100 of 100".
    const int text_width = std::max(
        {metrics.horizontalAdvance(QCoreApplication::translate("ActivityTexts", "Question")),
         metrics.horizontalAdvance(
             QCoreApplication::translate("ActivityTexts", "%1 of %2")
                 .arg(QString::number(question_count_), QString::number(question_count_))),
         metrics.horizontalAdvance(QCoreApplication::translate("ActivityTexts", "%1 of %2")
                                       .arg(QStringLiteral("50"), QStringLiteral("50")))});
    // Room for two lines of text with a margin: a text 70 pixels wide with an average character of
    // 7 gives 70 + 14 + 4 = 88 across; a line spacing of 20 and a height of 18 give 40 + 9 + 4 =
    // 53 down.
    input.progress = QSize(text_width + 2 * metrics.averageCharWidth() + 4,
                           2 * metrics.lineSpacing() + metrics.height() / 2 + 4);
    input.answer_height = answer_->sizeHint().height();
    input.pad_keys = key_count_;
    return input;
}

// Fits the whole window to its present size, in a fixed order: fonts first, then the geometry
// computed from their measurements, then the pictures drawn for that geometry, and last the
// placing of the widgets. It can run at any moment of a run, since it changes neither the question
// nor the state of the flight.
void ActivityForm::apply_layout()
{
    // The type grows with the window, as its rows of keys and buttons do.
    const double scale = ActivityLayout::row_scale(frameGeometry().size().expandedTo(size()));
    QFont row_font = answer_->font();
    row_font.setPointSizeF(designed_row_points * scale);
    answer_->setFont(row_font);
    question_row_->set_font(row_font);
    for (const auto& [label, points] : {std::pair{activity_label_, designed_title_points},
                                        std::pair{level_caption_, designed_level_points},
                                        std::pair{progress_indicator_, designed_progress_points}}) {
        QFont font = label->font();
        font.setPointSizeF(points * scale);
        label->setFont(font);
    }
    clock_frame_->set_scale(scale);

    // Comes after the fonts above, because layout_input() measures the labels and the answer box
    // with them. What follows reads the new geometry_.
    geometry_ = ActivityLayout::compute(layout_input());
    render_scaled_pictures();
    // The country's name grows with the scene it stands in.
    QFont country_font = country_->font();
    country_font.setPointSizeF(designed_country_points * geometry_.scale);
    country_->setFont(country_font);

    QFont button_font = buttons_[0]->font();
    button_font.setPointSizeF(designed_button_points * scale);
    for (int i = 0; i < activity_button_count; ++i) {
        buttons_[i]->setFont(button_font);
        buttons_[i]->setGeometry(geometry_.buttons[i]);
        const int side = static_cast<int>(geometry_.buttons[i].height() * button_picture_share);
        buttons_[i]->setIconSize(QSize(side, side));
    }
    // Only moved: its scale was set above, and the size of this rectangle is not used.
    clock_frame_->move(geometry_.clock_frame.topLeft());
    progress_indicator_->setGeometry(geometry_.progress);
    activity_label_->setGeometry(geometry_.activity_label);
    level_caption_->setGeometry(geometry_.level_caption);
    question_row_->place(geometry_.number1, geometry_.sign, geometry_.number2, geometry_.equal);
    answer_->setGeometry(geometry_.answer);
    face_left_->setGeometry(geometry_.face_left);
    face_right_->setGeometry(geometry_.face_right);
    for (int i = 0; i < key_count_; ++i)
        numbers_[i]->setGeometry(geometry_.keys[i]);
    sky_frame_->setGeometry(geometry_.sky_frame);
    place_flight_scene();
}

void ActivityForm::place_flight_scene()
{
    // On the first layout there is no flight yet; form_setup() calls this again once it has
    // created one.
    if (!flight_)
        return;
    const FlightScene& scene = flight_->scene();
    sky_->setGeometry(
        geometry_.scene_rect(scene.sky_left, scene.sky_top, scene.sky_width, scene.sky_height));
    // The position is asked of the flight each time, so a resize in mid-flight puts the airplane
    // at the same point of the scene in the new scale.
    flight_icon_->setGeometry(geometry_.scene_rect(flight_->plane_left(), flight_->plane_top(),
                                                   scene.plane_width, scene.plane_height));
    place_flags();
    // The name hangs on a flag that has just moved, so it is placed again.
    flag_show_country();
}

// Places the flags of both sets, shown or not. flight_ must exist, which place_flight_scene()
// checks before it calls this.
void ActivityForm::place_flags()
{
    const FlightScene& scene = flight_->scene();
    for (int n = 0; n < flag_count; ++n)
        flags_[n]->setGeometry(geometry_.scene_rect(flight_->flag_left(n), flight_->flag_top(),
                                                    scene.flag_width, scene.flag_height));
}

// Draws the colours of the keys for this run and keeps them in key_colours_, from which
// press_key() swaps them for the flash. Called from form_setup() only; a resize moves the keys
// through apply_layout() and leaves their colours alone.
void ActivityForm::place_numbers()
{
    for (int i = 0; i < key_count_; ++i) {
        key_colours_[i] = draw_pad_key_colours(random_);
        paint_key(i, key_colours_[i].back, key_colours_[i].fore);
        numbers_[i]->setGeometry(geometry_.keys[i]);
    }
}

// Needs flight_, which knows the flags of this run. The faces and the country's name are left out
// and stay hidden at the start.
void ActivityForm::show_controls()
{
    for (QWidget* control :
         std::initializer_list<QWidget*>{answer_, sky_frame_, activity_label_, progress_indicator_,
                                         clock_frame_, level_caption_})
        control->show();
    question_row_->set_visible(true);
    for (QAbstractButton* button : buttons_)
        button->show();
    for (int i = 0; i < key_count_; ++i)
        numbers_[i]->show();
    for (int n = 0; n < flag_count; ++n)
        flags_[n]->setVisible(flight_->in_flag_set(n));
}

// The run ------------------------------------------------------------------------------------

void ActivityForm::form_setup()
{
    // Has to come first: place_flight_scene() and place_numbers() below read the geometry_ that it
    // fills. Likewise the flight must be created before show_controls() asks it for its flags.
    apply_layout();
    update_progress_indicator();
    start_clock(record_, *clock_frame_, day_clock_);

    // A coin chooses which twelve flags this run flies over.
    const int flag_set_first = random_.coin() % 2 != 0 ? 0 : flags_per_set;
    // The last argument is the index of the first flag in the set: 0 after an odd coin,
    // flags_per_set after an even one.
    flight_.emplace(FlightScene::designed(), question_count_,
                    settings_store().values().flight_speed, flag_set_first);
    place_flight_scene();
    place_numbers();
    show_controls();
}

// Puts a new question at the current question_number, in the row as well as in the record. It does
// not advance the number itself: answer_right() does so beforehand, while focus_clicked() keeps it
// in order to replace the question on show.
void ActivityForm::generate_question()
{
    // While this flag stands, a right answer earns its mark and a hint is recorded. The first
    // wrong answer clears it.
    first_try_ = flag_true;
    const Question question =
        generator_.generate(question_options_for_run(settings_store().values(), record_));
    question_row_->show_question(question);
    store_question(record_, question, question_text(question));
    correct_answer_ = question.result;
    answer_->clear();
    answer_->setFocus();
    // The first question has no earlier answer to report; those with a higher number are read out
    // with AnswerHeard::right.
    answer_heard_ = record_.question_number == 0 ? AnswerHeard::nothing : AnswerHeard::right;
    // The box where the keyboard stays carries the question for a reader who comes back to it;
    // the announcer says it at once.
    answer_->setAccessibleDescription(question_reading(AnswerHeard::nothing,
                                                       record_.question_number, question_count_,
                                                       question_row_->spoken_question()));
    say_question();
    // Sent last, so that a directly connected slot finds the row, the record and the answer box
    // already up to date.
    emit question_shown();
}

// Reads out answer_heard_ together with the question in the row, so both must be set before the
// call.
void ActivityForm::say_question()
{
    announcer_->say(question_reading(answer_heard_, record_.question_number, question_count_,
                                     question_row_->spoken_question()));
}

void ActivityForm::update_progress_indicator()
{
    // Shown with a plain line feed; the texts of the run use the program's line break.
    progress_indicator_->setText(
        progress_text(record_.question_number, question_count_, QStringLiteral("\n")));
    progress_indicator_->setAccessibleName(
        progress_reading(record_.question_number, question_count_));
}

void ActivityForm::check_answer()
{
    // After the last right answer question_number equals question_count_, one past the last
    // question. A further check must not get as far as marking a result under that number.
    if (run_finished_)
        return;
    // An empty box costs nothing: it beeps, and the first try is still open.
    if (is_blank_answer(answer_->text())) {
        system_beep();
        return;
    }
    if (is_right_answer(answer_->text(), correct_answer_))
        answer_right();
    else
        answer_wrong();
}

void ActivityForm::answer_wrong()
{
    // The typed text stays, so that the student can see and mend it.
    first_try_ = flag_false;
    record_.answered_correctly[record_.question_number] = flag_false;
    // Successive wrong answers to a question alternate between the two values: wrong, wrong_again,
    // wrong. Two in a row thus never hand the same value to say_question().
    answer_heard_ =
        answer_heard_ == AnswerHeard::wrong ? AnswerHeard::wrong_again : AnswerHeard::wrong;
    say_question();
    say_encouragement(this, random_, day_clock_);
}

// Credits the current question and moves on. The steps depend on question_number, which names the
// answered question up to the increment and the next one after it.
void ActivityForm::answer_right()
{
    flight_->answer_right();
    // Starting a timer that already runs only restarts its interval, so a quick answer during a
    // flight does no harm. flight_tick() stops it when the flight is over.
    flight_timer_->start();
    say_praise(random_);
    // Only a first try earns the mark. After a wrong and then a right answer the entry keeps the
    // flag_false that answer_wrong() stored.
    if (is_set(first_try_))
        record_.answered_correctly[record_.question_number] = flag_true;
    record_.question_number = static_cast<Integer>(record_.question_number + 1);
    update_progress_indicator();
    // With 10 questions the numbers run from 0 to 9, so the run ends when the number becomes 10.
    if (record_.question_number >= question_count_)
        finish_run();
    else
        generate_question();
}

void ActivityForm::finish_run()
{
    // Set before the signal, because a slot that opens a modal window runs an event loop in which
    // keys and clicks still arrive; press_key() and check_answer() then ignore them.
    run_finished_ = true;
    stop_timers();
    // Whoever keeps the records takes the run from here: the data log, the hall of fame with
    // the time left, the busy pointer, a repaint and the report card, modally. The window
    // closes when they are done.
    emit run_ended(finished_run(record_, student_name_, settings_store().values()));
    accept();
}

// Called at the end of a run and again when the window closes; a second call changes nothing.
void ActivityForm::stop_timers()
{
    clock_timer_->stop();
    flight_timer_->stop();
    // A flash is ended properly and not just stopped, so that the key gets its own colours back.
    if (numbers_timer_->isActive())
        end_key_flash();
}

// Flight -------------------------------------------------------------------------------------

void ActivityForm::flight_tick()
{
    // One step of the flight. If there is no flight or its tick reports false, the timer has
    // nothing to do until the next right answer.
    if (!flight_ || !flight_->tick()) {
        flight_timer_->stop();
        return;
    }
    const bool country_was_shown = country_->isVisible();
    const int country_was = flight_->country_flag();
    flight_icon_->move(geometry_.scene_point(flight_->plane_left(), flight_->plane_top()));
    if (flight_->country_shown() != country_was_shown || flight_->country_flag() != country_was)
        flag_show_country();
    // Stops on the very tick that ends the flight, without waiting for an idle one.
    if (!flight_->flying())
        flight_timer_->stop();
}

void ActivityForm::flag_show_country()
{
    if (!flight_ || !flight_->country_shown()) {
        country_->hide();
        return;
    }
    // Text and position are set before the label is shown, so that it does not appear at the last
    // flag first.
    flag_country_name(flight_->country_flag());
    country_->show();
    country_->raise();
}

void ActivityForm::flag_country_name(int n)
{
    country_->setText(country_name(n));
    // The label must take the size of its new text before its width and height are used for the
    // position.
    country_->adjustSize();
    const FlightScene& scene = flight_->scene();
    const QRect flag = geometry_.scene_rect(flight_->flag_left(n), flight_->flag_top(),
                                            scene.flag_width, scene.flag_height);
    // Centred on the flag, its bottom on the flags' top, and kept inside the frame.
    const int left = std::clamp(flag.center().x() - country_->width() / 2, 0,
                                std::max(0, sky_frame_->width() - country_->width()));
    // With a frame 600 wide and a name 100 wide, the left edge may lie from 0 to 500; a flag
    // centred at 20 would give -30 and so gets 0. If the name is wider than the frame, the inner
    // maximum keeps the upper limit at 0, since std::clamp needs limits in the right order.
    country_->move(left, flag.top() - country_->height());
}

// Number pad ---------------------------------------------------------------------------------

void ActivityForm::paint_key(int index, int back, int fore)
{
    // Changes only what is shown. key_colours_ keeps the key's own colours, so a flash can be
    // undone.
    set_colours(numbers_[index], palette_colour(back), palette_colour(fore));
}

// Flashes the key by swapping its two colours, then appends its caption to the answer. The old
// colours go into the pressed_ fields, from which end_key_flash() restores them when
// numbers_timer_ runs out.
void ActivityForm::press_key(int index)
{
    if (index < 0 || index >= key_count_ || run_finished_)
        return;
    // A key pressed while another still flashes ends that flash first, so that no key keeps
    // the swapped colours.
    if (numbers_timer_->isActive())
        end_key_flash();
    pressed_key_ = index;
    pressed_back_colour_ = key_colours_[index].back;
    pressed_fore_colour_ = key_colours_[index].fore;
    paint_key(index, pressed_fore_colour_, pressed_back_colour_);
    // Painted at once, without waiting for the event loop, so that the flash begins with the
    // press.
    numbers_[index]->repaint();

    // A full answer box beeps, and the key flashes all the same. Otherwise the caption is added at
    // the end of the text, wherever the cursor stands.
    if (answer_->text().size() >= answer_max_length)
        system_beep();
    else
        answer_->setText(answer_->text() + pad_key_caption(index));
    numbers_timer_->start();
}

void ActivityForm::end_key_flash()
{
    numbers_timer_->stop();
    // True only before the first press. pressed_key_ is not cleared afterwards, so a further call
    // just paints that key in its own colours again.
    if (pressed_key_ == no_key)
        return;
    paint_key(pressed_key_, pressed_back_colour_, pressed_fore_colour_);
    numbers_[pressed_key_]->repaint();
}

// Keyboard -----------------------------------------------------------------------------------

bool ActivityForm::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true keeps the key from the answer box; false lets the box handle it as usual.
    if (watched == answer_ && event->type() == QEvent::KeyPress)
        return answer_key_pressed(static_cast<QKeyEvent*>(event));
    return QDialog::eventFilter(watched, event);
}

bool ActivityForm::answer_key_pressed(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Return is used up here, so neither the box nor the dialog acts on it.
        check_answer();
        return true;
    // Backspace carries a control character as its text, which the test for digits below would
    // refuse. It has to be let through before that.
    case Qt::Key_Backspace:
        return false;
    // Keys that type nothing move the cursor or delete as in any text box.
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Delete:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return false;
    default:
        break;
    }
    const QString text = event->text();
    if (text.isEmpty())
        return false; // a modifier or another key that types nothing
    const QChar c = text.at(0);
    // The explicit range admits the digits 0 to 9 only, where QChar::isDigit() would also take
    // digits of other scripts.
    const bool accepted = text.size() == 1 && ((c >= u'0' && c <= u'9') || c == u'+' || c == u'-');
    if (!accepted) {
        system_beep();
        return true;
    }
    // In a full box a character may still be typed over a selection, since it replaces text and
    // does not lengthen it.
    if (answer_->text().size() >= answer_max_length && !answer_->hasSelectedText()) {
        system_beep();
        return true;
    }
    return false;
}

void ActivityForm::keyPressEvent(QKeyEvent* event)
{
    // Escape does not leave the run: only "&Exit" (with its question) or the close box do.
    if (event->key() == Qt::Key_Escape) {
        // QDialog would reject the dialog on Escape, so its handler must not see this key.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Buttons ------------------------------------------------------------------------------------

void ActivityForm::exit_clicked()
{
    // The window closes only if the question is answered with true; otherwise the student goes
    // back to the answer.
    if (exit_question_ && exit_question_(this)) {
        close();
        return;
    }
    answer_->setFocus();
}

void ActivityForm::check_clicked()
{
    // Done before the check, because a right answer to the last question ends the run and closes
    // the window.
    answer_->setFocus();
    check_answer();
}

void ActivityForm::help_clicked()
{
    show_hint_form(this, record_);
    // A hint counts only while the first try is open. After a wrong answer the question has lost
    // its mark already, and hint_given stays as it was.
    if (is_set(first_try_))
        record_.hint_given[record_.question_number] = flag_true;
    answer_->setFocus();
}

void ActivityForm::reset_clicked()
{
    answer_->clear();
    answer_->setFocus();
}

void ActivityForm::undo_clicked()
{
    const QString text = answer_->text();
    // Takes off the last character, so "-12" becomes "-1"; an empty box stays empty.
    if (!text.isEmpty())
        answer_->setText(text.left(text.size() - 1));
    answer_->setFocus();
}

void ActivityForm::focus_clicked()
{
    // The seconds spent choosing are not counted.
    clock_timer_->stop();
    show_focus_form(this, record_);
    // Tested after the form has closed, so a focus number that was chosen earlier and kept also
    // leads to a new question.
    if (record_.focus_number != no_focus) {
        // The question on show is replaced and asked anew; a hint given for the old one does
        // not belong to the new one.
        record_.hint_given[record_.question_number] = flag_false;
        // question_number is unchanged, so the new question takes the old one's place in the
        // record and starts with a fresh first try.
        generate_question();
        set_colours(question_row_->number2(), palette_colour(focus_back_colour), Qt::black);
    } else {
        set_colours(question_row_->number2(), palette_colour(no_focus_back_colour), Qt::black);
    }
    answer_->setFocus();
    // A finished run must not set its clock going again.
    if (!run_finished_)
        clock_timer_->start();
}

// Window events ------------------------------------------------------------------------------

bool ActivityForm::event(QEvent* event)
{
    // Until the first layout is done the pointer is left as it is; showEvent() sets it back once
    // the question is up.
    if (event->type() == QEvent::WindowActivate && !layout_pending_)
        show_normal_pointer();
    return QDialog::event(event);
}

void ActivityForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A window can be shown more than once, for instance after being minimised. Only the first
    // time sets up the run; later ones must not restart it.
    if (!layout_pending_)
        return;
    layout_pending_ = false;
    form_setup();
    generate_question();
    show_normal_pointer();
    // Started last, so that the time for laying out and drawing is over before the first tick,
    // which comes one interval later.
    clock_timer_->start();
}

void ActivityForm::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // The window manager may maximise the window only after it was first shown.
    if (!layout_pending_)
        apply_layout();
}

void ActivityForm::closeEvent(QCloseEvent* event)
{
    // Closing by the window frame leaves the run as "&Exit" does, without the question.
    stop_timers();
    // The run_ended signal comes from finish_run() alone, so a run left through here is not handed
    // over.
    QDialog::closeEvent(event);
}

} // namespace sq
