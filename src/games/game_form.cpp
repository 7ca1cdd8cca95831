#include "games/game_form.h"

#include "activity/activity_texts.h"
#include "activity/clock_display.h"
#include "activity/countdown_clock.h"
#include "activity/hint_form.h"
#include "activity/question_store.h"
#include "activity/start_run.h"
#include "core/font_map.h"
#include "core/picture_loader.h"
#include "core/settings_store.h"
#include "core/twips.h"
#include "games/button_keys.h"
#include "widgets/focus_mark.h"
#include "sound/spoken_feedback.h"
#include "widgets/confirm_exit.h"
#include "widgets/icon_store.h"
#include "widgets/program_accessibility.h"
#include "widgets/spoken_texts.h"
#include "widgets/control_names.h"
#include "widgets/widget_style.h"
#include "widgets/window_procedures.h"

#include <QCoreApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <memory>

namespace sq {

namespace {

constexpr int clock_interval_ms = 1000;
constexpr int help_interval_ms = 500;
constexpr int help_blinks = 10;
constexpr int milliseconds_per_second = 1000;

// The question's box and its parts as designed, in twips.
constexpr double viewer_width = 6375;
constexpr double viewer_height = 855;
constexpr double part_top = 120;
constexpr double number1_left = 120;
constexpr double sign_left = 1800;
constexpr double number2_left = 2520;
constexpr double equal_left = 4200;
constexpr double assembly_left = 4920;
constexpr double number_width = 1455;
constexpr double number_height = 600;
constexpr double sign_side = 495;
constexpr double equal_side = 480;
constexpr double face_side = 480;
constexpr double designed_row_points = 24;
// The widest result: a sign and four digits.
const QString widest_answer = QStringLiteral("-8888");

// The question number is one ahead of the question's slot while it is in play; the hint
// window reads the slot, so the number is lowered while it is open and set back however the
// hint window is left.
class LoweredQuestionNumber {
public:
    explicit LoweredQuestionNumber(RunRecord& run)
        : run_(run)
        , kept_(run.question_number)
    {
        run_.question_number = static_cast<Integer>(kept_ - 1);
    }
    ~LoweredQuestionNumber() { run_.question_number = kept_; }
    LoweredQuestionNumber(const LoweredQuestionNumber&) = delete;
    LoweredQuestionNumber& operator=(const LoweredQuestionNumber&) = delete;

private:
    RunRecord& run_;
    Integer kept_;
};

// A game's record starts as its choice says: the operation's questions under its title, the
// game's caption.
RunRecord game_run(const GameChoice& choice)
{
    RunRecord run;
    run.current_activity = static_cast<Integer>(choice.operation);
    run.activity_title = choice.activity_title;
    run.game_caption = choice.game_caption;
    run.is_game_run = flag_true;
    return run;
}

QLabel* named_label(QWidget* parent, const QString& name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->hide();
    return label;
}

QRect scaled_twips(double left, double top, double width, double height, double s)
{
    return twips_rect(left * s, top * s, width * s, height * s);
}

} // namespace

GameForm::GameForm(GameKind kind, GameChoice choice, QWidget* parent, RandomSource& random,
                   DayClock& day_clock, Text student_name)
    : QDialog(parent)
    , kind_(kind)
    , choice_(game_choice_in_range(std::move(choice)))
    , record_(game_run(choice_))
    , student_name_(std::move(student_name))
    , random_(random)
    , day_clock_(day_clock)
    , generator_(random)
    , exit_question_(confirm_exit)
    , hint_window_([this](QWidget* owner) { show_hint_form(owner, record_); })
{
    bring_stored_game_settings_into_range();
    const int hall = kind == GameKind::riri_dove ? riri_dove_hall : duru_vevodudi_hall;
    const int count = start_run(record_, settings_store().values().question_count, hall);
    round_.emplace(record_, random, count);

    auto elapsed = std::make_shared<QElapsedTimer>();
    elapsed->start();
    steady_clock_ = [elapsed] { return elapsed->elapsed(); };

    const QPixmap icon = program_icons().game_picture(kind == GameKind::riri_dove ? 0 : 1);
    if (!icon.isNull())
        setWindowIcon(QIcon(icon));
    build_controls();
}

GameForm::~GameForm() = default;

void GameForm::set_exit_question(std::function<bool(QWidget*)> question)
{
    exit_question_ = std::move(question);
}

void GameForm::set_hint_window(std::function<void(QWidget*)> show_hint)
{
    hint_window_ = std::move(show_hint);
}

void GameForm::set_steady_clock(std::function<qint64()> now_ms)
{
    steady_clock_ = std::move(now_ms);
}

qint64 GameForm::steady_ms() const
{
    return steady_clock_();
}

int GameForm::view_mode() const
{
    return choice_.view_mode;
}

bool GameForm::pausing() const
{
    return pause_timer_->isActive();
}

QAbstractButton* GameForm::button(int index) const
{
    return buttons_.at(index);
}

// Controls -----------------------------------------------------------------------------------

void GameForm::build_controls()
{
    clock_timer_ = new QTimer(this);
    clock_timer_->setObjectName(QStringLiteral("clock_timer"));
    clock_timer_->setInterval(clock_interval_ms);
    connect(clock_timer_, &QTimer::timeout, this,
            [this] { tick_clock(record_, *clock_frame_, day_clock_); });

    help_timer_ = new QTimer(this);
    help_timer_->setObjectName(QStringLiteral("help_timer"));
    help_timer_->setInterval(help_interval_ms);
    connect(help_timer_, &QTimer::timeout, this, &GameForm::help_tick);

    delay_timer_ = new QTimer(this);
    delay_timer_->setObjectName(QStringLiteral("delay_timer"));
    delay_timer_->setSingleShot(true);
    // Kept to 1..32 seconds, so the interval always fits.
    delay_timer_->setInterval(choice_.flash_seconds * milliseconds_per_second);
    connect(delay_timer_, &QTimer::timeout, this, [this] { flash_over(); });

    pause_timer_ = new QTimer(this);
    pause_timer_->setObjectName(QStringLiteral("pause_timer"));
    pause_timer_->setSingleShot(true);
    connect(pause_timer_, &QTimer::timeout, this, &GameForm::next_question);

    clock_frame_ = new ClockDisplay(this);
    clock_frame_->hide();

    build_question_viewer();

    progress_label_ = named_label(this, QStringLiteral("progress_label"));
    progress_label_->setFrameStyle(QFrame::Box | QFrame::Plain);
    progress_label_->setAlignment(Qt::AlignCenter);

    activity_label_ = named_label(this, QStringLiteral("activity_label"));
    activity_label_->setText(activity_label_text(record_.activity_title));
    activity_label_->setFrameStyle(QFrame::Box | QFrame::Plain);

    level_caption_ = named_label(this, QStringLiteral("level_caption"));
    level_caption_->setText(level_caption_text(settings_store().values().user_level)
                            + QLatin1Char(' '));

    help_label_ = named_label(this, QStringLiteral("help_label"));
    extra_caption_ = named_label(this, QStringLiteral("extra_caption"));

    buttons_[0] = make_button(indexed_name("but", 0), tr("Exit"), QStringLiteral("exit_icon.svg"));
    buttons_[1] =
        make_button(indexed_name("but", 1), tr("Hint"), QStringLiteral("question_icon.svg"));
    connect(buttons_[0], &QAbstractButton::clicked, this, &GameForm::close);
    connect(buttons_[1], &QAbstractButton::clicked, this, &GameForm::hint_clicked);

    // The faces that shake their heads after a wrong pick; hidden until then.
    face_left_ = named_label(this, QStringLiteral("face_left"));
    face_right_ = named_label(this, QStringLiteral("face_right"));

    // The faces only repeat what the spoken encouragement says.
    hide_from_screen_reader(face_left_);
    hide_from_screen_reader(face_right_);
}

void GameForm::build_question_viewer()
{
    question_viewer_ = new QFrame(this);
    question_viewer_->setObjectName(QStringLiteral("question_viewer"));
    question_viewer_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    question_viewer_->hide();
    // The box of the question, read out as a whole when a reader comes to it.
    set_accessible_role(question_viewer_, QAccessible::Grouping);
    question_viewer_->setAccessibleName(tr("Question"));
    announcer_ = new Announcer(this);
    // The keyboard's home in a game: the question is read here, and typed answers go to the
    // game from here (or from any other of its controls).
    question_viewer_->setFocusPolicy(Qt::StrongFocus);
    FocusMark::mark(question_viewer_);
    question_row_.emplace(question_viewer_);
    for (QLabel* number : {question_row_->number1(), question_row_->number2()})
        set_colours(number, palette_colour(palette_yellow), Qt::black);
    question_row_->set_visible(true);

    word_assembly_ = new QLabel(question_viewer_);
    word_assembly_->setObjectName(QStringLiteral("word_assembly"));
    word_assembly_->setFrameStyle(QFrame::Box | QFrame::Plain);
    word_assembly_->setAlignment(Qt::AlignCenter);
    set_colours(word_assembly_, palette_colour(palette_yellow), palette_colour(palette_light_red));
    word_assembly_->hide();
}

QToolButton* GameForm::make_button(const QString& name, const QString& accessible,
                                   const QString& picture_file)
{
    auto* button = new QToolButton(this);
    button->setObjectName(name);
    button->setProperty("picture_file", picture_file);
    button->setToolTip(accessible);
    button->setAccessibleName(accessible);
    button->setFocusPolicy(Qt::TabFocus);
    FocusMark::mark(button);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->hide();
    return button;
}

void GameForm::make_keyboard_bar(QScrollBar* bar)
{
    bar->setFocusPolicy(Qt::StrongFocus);
    FocusMark::mark(bar);
    bar->installEventFilter(this);
}

void GameForm::set_focus_order(std::initializer_list<QWidget*> order)
{
    QWidget* before = nullptr;
    for (QWidget* control : order) {
        if (before)
            setTabOrder(before, control);
        before = control;
    }
}

void GameForm::set_extra_caption(const QString& caption_start)
{
    extra_caption_start_ = caption_start;
    extra_bar_->setValue(settings_store().values().extra_numbers);
    // The number with the place of its sign: " Extra Numbers: 3".
    extra_caption_->setText(caption_start + QLatin1Char(' ')
                            + QString::number(extra_bar_->value()));
    extra_caption_->adjustSize();
    connect(extra_bar_, &QScrollBar::valueChanged, this, &GameForm::extra_numbers_changed,
            Qt::UniqueConnection);
}

void GameForm::extra_numbers_changed(int value)
{
    // Read when the next question is set up; the pieces on show stay as they are.
    settings_store().set_extra_numbers(value);
    extra_caption_->setText(extra_caption_start_ + QLatin1Char(' ') + QString::number(value));
    extra_caption_->adjustSize();
}

// Layout -------------------------------------------------------------------------------------

double GameForm::scale() const
{
    return game_scale(frameGeometry().size().expandedTo(size()));
}

void GameForm::place_shared_fonts(double s)
{
    const QFont row_font =
        designed_font(QStringLiteral("MS Sans Serif"), designed_row_points * s, FontFace::bold);
    question_row_->set_font(row_font);
    word_assembly_->setFont(row_font);
    progress_label_->setFont(
        designed_font(QStringLiteral("MS Sans Serif"), 12 * s, FontFace::bold));
    level_caption_->setFont(designed_font(QStringLiteral("Arial"), 12 * s, FontFace::bold_italic));
    activity_label_->setFont(designed_font(QStringLiteral("Arial"), 14.25 * s, FontFace::bold));
    help_label_->setFont(
        designed_font(QStringLiteral("MS Sans Serif"), 9.75 * s, FontFace::bold_italic));
    extra_caption_->setFont(
        designed_font(QStringLiteral("MS Sans Serif"), 8.25 * s, FontFace::bold));
    for (QLabel* label : {activity_label_, level_caption_, help_label_, extra_caption_})
        label->adjustSize();
}

GameLayoutInput GameForm::layout_input(QSize word_viewer) const
{
    GameLayoutInput in;
    in.inner = size();
    // Before the window manager has framed the window the frame is the window itself.
    in.outer = frameGeometry().size().expandedTo(in.inner);
    in.clock_frame = clock_frame_->size();
    const QFontMetrics metrics(progress_label_->font());
    const int text_width = std::max(
        {metrics.horizontalAdvance(QCoreApplication::translate("ActivityTexts", "Question")),
         metrics.horizontalAdvance(QCoreApplication::translate("ActivityTexts", "%1 of %2")
                                       .arg(QStringLiteral("50"), QStringLiteral("50")))});
    in.progress = QSize(text_width + 2 * metrics.averageCharWidth() + 4,
                        2 * metrics.lineSpacing() + metrics.height() / 2 + 4);
    in.activity_label = activity_label_->sizeHint();
    in.level_caption = level_caption_->sizeHint();
    in.extra_caption = extra_caption_->sizeHint();
    in.help_label = help_label_->sizeHint();
    const double s = game_scale(in.outer);
    // The box holds the widest result beside the equals sign.
    const QFontMetrics row(word_assembly_->font());
    const int assembly_width = row.horizontalAdvance(widest_answer) + row.averageCharWidth() + 4;
    const QRect assembly = scaled_twips(assembly_left, part_top, 0, number_height, s);
    in.question_viewer =
        QSize(std::max(scaled_twips(0, 0, viewer_width, 0, s).width(),
                       assembly.left() + assembly_width + assembly.left() / 30 + 8),
              scaled_twips(0, 0, 0, viewer_height, s).height());
    in.word_viewer = word_viewer;
    in.face = scaled_twips(0, 0, face_side, face_side, s).size();
    return in;
}

void GameForm::place_question_viewer(const QRect& area)
{
    const double s = scale();
    question_viewer_->setGeometry(area);
    question_row_->place(scaled_twips(number1_left, part_top, number_width, number_height, s),
                         scaled_twips(sign_left, part_top, sign_side, sign_side, s),
                         scaled_twips(number2_left, part_top, number_width, number_height, s),
                         scaled_twips(equal_left, part_top, equal_side, equal_side, s));
    question_row_->render_pictures(scaled_twips(0, 0, sign_side, sign_side, s).size());
    const QRect assembly = scaled_twips(assembly_left, part_top, 0, number_height, s);
    word_assembly_->setGeometry(assembly.left(), assembly.top(),
                                area.width() - assembly.left() - assembly.left() / 30 - 4,
                                assembly.height());
}

void GameForm::place_faces(const QRect& left, const QRect& right)
{
    face_left_->setGeometry(left);
    face_right_->setGeometry(right);
    if (faces_rendered_ == left.size())
        return;
    faces_rendered_ = left.size();
    face_left_->setPixmap(load_icon_picture(QStringLiteral("face_left.svg"), left.size()));
    face_right_->setPixmap(load_icon_picture(QStringLiteral("face_right.svg"), right.size()));
}

void GameForm::fit_button(QToolButton* button, const QRect& place)
{
    button->setGeometry(place);
    const int side = std::min(place.width(), place.height()) * 3 / 5;
    if (button->iconSize() == QSize(side, side) && !button->icon().isNull())
        return;
    button->setIconSize(QSize(side, side));
    button->setIcon(
        QIcon(load_icon_picture(button->property("picture_file").toString(), QSize(side, side))));
}

void GameForm::place_buttons(const QRect& exit, const QRect& hint)
{
    fit_button(buttons_[0], exit);
    fit_button(buttons_[1], hint);
}

void GameForm::show_shared_controls()
{
    for (QWidget* control : std::initializer_list<QWidget*>{
             progress_label_, help_label_, buttons_[0], buttons_[1], extra_bar_, clock_frame_,
             level_caption_, activity_label_, question_viewer_, extra_caption_})
        control->show();
}

// The game ------------------------------------------------------------------------------------

void GameForm::first_showing()
{
    layout_pending_ = false;
    place_controls();
    start_clock(record_, *clock_frame_, day_clock_);
    next_question();
    show_shared_controls();
    show_game_controls();
    question_viewer_->setFocus(Qt::OtherFocusReason);
    show_normal_pointer();
    clock_timer_->start();
    help_blink_count_ = 0;
    help_timer_->start();
}

void GameForm::next_question()
{
    if (game_finished_)
        return;
    const Question question =
        generator_.generate(question_options_for_run(settings_store().values(), record_));
    question_row_->show_question(question);
    store_question(record_, question, question_text(question));
    if (round_->is_last_question()) {
        end_game();
        return;
    }
    hide_pieces();
    word_assembly_->hide();
    show_assembled({});
    round_->begin_question(QString::number(question.result),
                           settings_store().values().extra_numbers);
    progress_label_->setText(round_->progress(QStringLiteral("\n")));
    progress_label_->setAccessibleName(one_line(progress_label_->text()));
    set_up_pieces();
    announce_question();
    if (view_mode() == view_mode_flash)
        delay_timer_->start();
    emit question_shown();
}

PickResult GameForm::pick_piece(int piece)
{
    return show_pick(piece, round_->pick(piece, steady_ms()));
}

PickResult GameForm::pick_missing_character()
{
    return show_pick(-1, round_->pick_missing_character());
}

PickResult GameForm::show_pick(int piece, PickResult result)
{
    switch (result) {
    case PickResult::refused:
        break;
    case PickResult::wrong:
        say_encouragement(this, random_, day_clock_);
        break;
    case PickResult::right:
    case PickResult::complete:
        show_assembled(round_->assembled());
        word_assembly_->show();
        piece_placed(piece, result == PickResult::complete);
        if (result == PickResult::complete)
            complete_question();
        break;
    }
    return result;
}

void GameForm::show_assembled(const QString& answer)
{
    word_assembly_->setText(answer);
    QStringList characters;
    for (const QChar c : answer)
        characters << spoken_character(QString(c));
    word_assembly_->setAccessibleName(
        tr("Answer so far: %1").arg(characters.join(QLatin1Char(' '))));
}

void GameForm::announce_question()
{
    // Said at once by the announcer (a reader speaks neither a changed name or description of
    // the control it is on nor a second focus there), and kept by the question box for a
    // reader who comes back to it.
    const QString question = round_->reading(question_row_->spoken_question());
    question_viewer_->setAccessibleDescription(question);
    announcer_->say(question);
    // Elsewhere the keyboard comes back to the question, and the reader with it (the pieces
    // it may have been on are gone with the question before).
    if (question_viewer_->isVisible() && focusWidget() != question_viewer_)
        question_viewer_->setFocus(Qt::OtherFocusReason);
}

void GameForm::complete_question()
{
    delay_timer_->stop();
    question_done();
    say_praise(random_);
    if (round_->is_last_question()) {
        next_question();
        return;
    }
    // The completed answer stays on show for the rest of a second after the last pick,
    // measured on a steady clock (a time of day would wrap at midnight).
    pause_timer_->start(static_cast<int>(round_->pause_left_ms(steady_ms())));
}

void GameForm::end_game()
{
    // The clock's count when the last answer was given is the game's score.
    clock_timer_->stop();
    game_finished_ = true;
    round_->finish();
    stop_timers();
    question_viewer_->hide();
    // Whoever keeps the records takes the game from here (hall of fame, report card, data
    // log); the window closes when they are done, without the quit question.
    emit run_ended(finished_run(record_, student_name_, settings_store().values()));
    accept();
}

void GameForm::stop_timers()
{
    clock_timer_->stop();
    delay_timer_->stop();
    pause_timer_->stop();
    stop_game_timers();
}

void GameForm::help_tick()
{
    // The help line blinks off ten times, then stays.
    if (help_blink_count_ >= help_blinks)
        help_timer_->stop();
    if (help_label_->isHidden()) {
        help_label_->show();
        return;
    }
    help_label_->hide();
    ++help_blink_count_;
}

void GameForm::hint_clicked()
{
    if (game_finished_)
        return;
    round_->take_hint();
    // The hint window is modal but timers still fire under it: the pause after a completed
    // answer would store the next question while the number is lowered. The pause waits for
    // the window and then runs what was left of it.
    const bool pausing = pause_timer_->isActive();
    const int pause_left = pausing ? std::max(0, pause_timer_->remainingTime()) : 0;
    pause_timer_->stop();
    {
        LoweredQuestionNumber slot(record_);
        if (hint_window_)
            hint_window_(this);
    }
    if (pausing && !game_finished_)
        pause_timer_->start(pause_left);
}

// Window events ------------------------------------------------------------------------------

bool GameForm::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate && !layout_pending_)
        show_normal_pointer();
    return QDialog::event(event);
}

bool GameForm::eventFilter(QObject* watched, QEvent* event)
{
    // Qt's horizontal scroll bar raises its value with Left (its keys are turned round for
    // the wheel's sake); these bars grow from left to right, so Left lowers and Right raises.
    auto* bar = qobject_cast<QScrollBar*>(watched);
    if (bar && bar->orientation() == Qt::Horizontal && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Left || key == Qt::Key_Right) {
            bar->triggerAction(key == Qt::Key_Left ? QAbstractSlider::SliderSingleStepSub
                                                   : QAbstractSlider::SliderSingleStepAdd);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void GameForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (layout_pending_)
        first_showing();
}

void GameForm::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // The window manager may maximise the window only after it was first shown.
    if (!layout_pending_)
        place_controls();
}

void GameForm::closeEvent(QCloseEvent* event)
{
    // Every close request asks before a game in play is left; the clock runs meanwhile.
    if (!game_finished_ && !(exit_question_ && exit_question_(this))) {
        event->ignore();
        return;
    }
    stop_timers();
    QDialog::closeEvent(event);
}

void GameForm::done(int result)
{
    QDialog::done(result);
    // A window without a frame gives the keyboard back to no one when it goes: the window
    // that opened the game takes it again.
    if (QWidget* opener = parentWidget())
        opener->window()->activateWindow();
}

void GameForm::keyPressEvent(QKeyEvent* event)
{
    // Escape is a close request like any other: it asks first.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        close();
        return;
    }
    if (enter_presses_focused_button(this, event))
        return;
    if (const std::optional<QChar> typed =
            typed_answer_character(event->text(), event->modifiers())) {
        event->accept();
        // A key held down types its character once: its repeats would be wrong picks.
        if (!event->isAutoRepeat())
            type_character(*typed);
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace sq
