/*
 * Runs the main window from start-up to close. The constructor builds hidden controls and connects
 * the menu; load then reads the records and prepares icons, players and random numbers, and the
 * first activation waits out the title picture, signs the student in, lays out the controls and
 * shows them. From then on hovering or focusing a choice lights its caption, and a click goes
 * through launch_activity to the launcher set from outside. Options are kept in the settings
 * store, from which the menu ticks and the pictures are refreshed. Closing runs unload once, which
 * stops the players and saves the settings.
 */
#include "ui/main_window.h"

#include "core/activity_catalogue.h"
#include "core/day_clock.h"
#include "core/line_breaks.h"
#include "core/font_map.h"
#include "core/palette_colour.h"
#include "core/program_folder.h"
#include "ui/init_program.h"
#include "core/picture_loader.h"
#include "core/random_source.h"
#include "core/settings_file.h"
#include "core/settings_store.h"
#include "core/twips.h"
#include "core/user_level.h"
#include "ui/password_gate.h"
#include "widgets/window_procedures.h"
#include "printer/printer_setup.h"
#include "audio/main_players.h"
#include "audio/playback.h"
#include "audio/system_media_device.h"
#include "widgets/arrow_moves.h"
#include "widgets/clickable_label.h"
#include "widgets/icon_store.h"
#include "widgets/program_accessibility.h"
#include "widgets/spoken_texts.h"
#include "widgets/control_names.h"
#include "ui/games_panel.h"
#include "ui/hall_of_fame_reset.h"
#include "ui/main_menu.h"
#include "widgets/program_message_box.h"
#include "ui/sign_in.h"
#include "ui/title_pic.h"
#include "widgets/widget_style.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QScreen>
#include <QTimer>

#include <cmath>

namespace sq {

namespace {

// The colour of a caption at rest; set_highlight and clear_activity_highlight both return to it.
const QColor light_blue(0x00, 0x00, 0xFF);
const QColor bright_white(0xFF, 0xFF, 0xFF);
// The lit caption's white letters stand on the grey and the green with a navy edge (white
// alone read at 1.8:1 and 1.4:1 there).
const QColor lit_edge = palette_colour(palette_blue);
const QColor games_green(0x00, 0xFF, 0x00);

// Indexed by choice number, so the order has to match the layout's indices. The macro only marks
// the texts for translation; build_controls looks them up with tr, which works because the context
// named here is that of the class. The spaces are part of the text and widen the fitted labels.
const std::array<const char*, choice_label_count> choice_captions{
    QT_TRANSLATE_NOOP("sq::MainWindow", " MIX "),
    QT_TRANSLATE_NOOP("sq::MainWindow", " MULTIPLY "),
    QT_TRANSLATE_NOOP("sq::MainWindow", " ADD "),
    QT_TRANSLATE_NOOP("sq::MainWindow", " DIVIDE "),
    QT_TRANSLATE_NOOP("sq::MainWindow", " SUBTRACT "),
    QT_TRANSLATE_NOOP("sq::MainWindow", " MIX "),
    QT_TRANSLATE_NOOP("sq::MainWindow", " MIX-UP "),
    QT_TRANSLATE_NOOP("sq::MainWindow", " Games ")};

// What choice i starts, by name: "Addition", "Games".
QString choice_name(int i)
{
    return i == games_label_index ? MainWindow::tr("Games") : spoken_activity(i);
}

// Picture i (1..4) of graphics set ofset (0 or 1). The sets follow each other in the numbering:
// picture 3 is mnugra3.svg in set 0 and, as 3 + 4 * 1, mnugra7.svg in set 1.
QString large_picture_name(int i, int ofset)
{
    return QStringLiteral("mnugra%1.svg").arg(i + 4 * ofset);
}

} // namespace

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent)
    , question_(ask_yes_no_default_no)
{
    setObjectName(QStringLiteral("main_window"));
    setWindowTitle(QStringLiteral("Skyquill "));
    menu_ = new MainMenu(menuBar(), this);
    build_controls();
    connect_menu();
}

MainWindow::~MainWindow()
{
    // The players are children of this window and die with it, so the shared pointers must not
    // outlive it. They are cleared only while they still point at this window's player, so that
    // players registered since by another owner are left alone.
    if (main_wave_player() == wave_player_)
        set_main_players(nullptr, nullptr);
}

void MainWindow::build_controls()
{
    // Parent of all the choices, pictures and the games panel, and the central widget, so its size
    // is the inner size that measure_for_layout reports.
    ground_ = new ClickableLabel(this);
    ground_->setObjectName(QStringLiteral("ground"));
    set_back_colour(ground_, QColor::fromRgb(window_grey));
    // The ground the choices stand on, not a button of its own.
    set_accessible_role(ground_, QAccessible::Client);
    setCentralWidget(ground_);
    connect(ground_, &ClickableLabel::hovered, this, &MainWindow::background_hovered);

    // Created bottom to top: large pictures, then icons and labels, then the games panel.
    for (int i = first_large_picture; i <= last_large_picture; ++i) {
        auto* picture = new ClickableLabel(ground_);
        picture->setObjectName(indexed_name("Image_graphic", i));
        picture->setScaledContents(true);
        picture->setCursor(Qt::PointingHandCursor);
        // Starts what the caption beside it starts: a screen reader meets the caption alone.
        hide_from_screen_reader(picture);
        picture->hide();
        // Picture, icon and caption of one activity share one index, so hovering picture 2 lights
        // caption 2, " ADD ". The index is captured by value because the loop variable is gone
        // when the signal comes.
        connect(picture, &ClickableLabel::hovered, this, [this, i] { set_highlight(i); });
        connect(picture, &ClickableLabel::clicked, this, [this, i] { choice_clicked(i); });
        large_pictures_[i] = picture;
    }
    for (int i = 0; i < activity_icon_count; ++i) {
        auto* icon = new ClickableLabel(ground_);
        icon->setObjectName(indexed_name("activity_icon", i));
        icon->setScaledContents(true);
        // The icons start at their designed size; apply_layout compares against it to see whether
        // the picture must be loaded again.
        icon->resize(twips_to_pixels(designed_icon_side, designed_icon_side));
        icon->setCursor(Qt::PointingHandCursor);
        hide_from_screen_reader(icon);
        icon->hide();
        connect(icon, &ClickableLabel::hovered, this, [this, i] { set_highlight(i); });
        // An icon starts its activity directly, while captions and large pictures go through
        // choice_clicked, which first resets the games panel.
        connect(icon, &ClickableLabel::clicked, this, [this, i] { launch_activity(i); });
        icon_labels_[i] = icon;
    }
    for (int i = 0; i < choice_label_count; ++i) {
        auto* label = new ClickableLabel(ground_);
        label->setObjectName(indexed_name("choice_label", i));
        label->setText(tr(choice_captions[i]));
        // Two captions read " MIX ": each is named by what it starts.
        label->setAccessibleName(choice_name(i));
        label->setCursor(Qt::PointingHandCursor);
        set_text_colour(label, light_blue);
        if (i == games_label_index) {
            label->setFont(designed_font(QStringLiteral("Arial"), 21.75, FontFace::bold_italic));
            label->setAlignment(Qt::AlignCenter);
            label->setFrameStyle(QFrame::Box | QFrame::Plain);
            set_back_colour(label, games_green);
        } else {
            label->setFont(designed_font(QStringLiteral("Arial"), 24, FontFace::bold_italic));
            label->adjustSize();
        }
        label->hide();
        connect(label, &ClickableLabel::hovered, this, [this, i] { set_highlight(i); });
        connect(label, &ClickableLabel::clicked, this, [this, i] { choice_clicked(i); });
        // The captions are the keyboard's choices; the icons and pictures start the same.
        label->reach_by_keyboard();
        connect(label, &ClickableLabel::focused, this, [this, i] { set_highlight(i); });
        labels_[i] = label;
    }

    games_panel_ = new GamesPanel(ground_);
    // The panel counts its games from 0, the launcher counts them after the activities 0..6: game
    // 0 becomes index 7 and game 1 becomes index 8.
    connect(games_panel_, &GamesPanel::game_chosen, this,
            [this](int i) { launch_activity(i + 7); });
    connect(games_panel_, &GamesPanel::dismissed, this, &MainWindow::close_games_panel);

    // Brings the normal pointer back shortly after start_pointer_timer, once control is in the
    // event loop again. Single shot, so each start gives one change of pointer.
    pointer_timer_ = new QTimer(this);
    pointer_timer_->setObjectName(QStringLiteral("pointer_timer"));
    pointer_timer_->setInterval(1);
    pointer_timer_->setSingleShot(true);
    connect(pointer_timer_, &QTimer::timeout, this, [] { show_normal_pointer(); });
}

void MainWindow::connect_menu()
{
    const MainMenu& m = *menu_;
    connect(m.exit, &QAction::triggered, this, &MainWindow::close);

    // The connection is made once, here; set_activity_launcher only swaps the function behind
    // launch_activity and enables the items, so a new launcher never causes a double start.
    for (int index = 0; index < launchable_count; ++index) {
        QAction* action = m.activities[index];
        action->setEnabled(false);
        connect(action, &QAction::triggered, this, [this, index] { launch_activity(index); });
    }
    // Items that open windows of their own: disabled until those windows connect to them.
    for (QAction* item :
         {m.setup, m.data_log, m.progress, m.allow_options, m.set_password, m.wave_file_usage,
          m.print_worksheet, m.help_contents, m.about, m.web_site})
        item->setEnabled(false);
    for (QAction* item : m.tables)
        item->setEnabled(false);
    for (QAction* item : m.hall_of_fame_types)
        item->setEnabled(false);

    // From here on the items act through this window itself, so they are connected at once and
    // stay enabled.
    for (int set = 0; set < 2; ++set)
        connect(m.graphics_sets[set], &QAction::triggered, this,
                [this, set] { choose_graphics_set(set); });
    connect(m.hall_of_fame_reset, &QAction::triggered, this, &MainWindow::reset_hall_of_fame);
    for (QAction* item : {m.options_printer_setup, m.print_printer_setup})
        connect(item, &QAction::triggered, this, [this] { show_printer_setup(this); });
    connect(m.sound, &QAction::triggered, this, &MainWindow::toggle_sound);
    connect(m.sound_board, &QAction::triggered, this, &MainWindow::toggle_voices);
    connect(m.mode_adult, &QAction::triggered, this, [this] { set_adult_mode(true); });
    connect(m.mode_child, &QAction::triggered, this, [this] { set_adult_mode(false); });
}

void MainWindow::connect_menu_item(QAction* item, std::function<void()> action)
{
    // Each call adds a connection, so two calls for one item would run both actions at a click.
    // The action must not be empty, since calling an empty std::function throws.
    item->setEnabled(true);
    connect(item, &QAction::triggered, this, [action = std::move(action)] { action(); });
}

void MainWindow::set_activity_launcher(std::function<void(int)> launcher)
{
    // Replaces any earlier launcher; an empty one disables the nine menu items again.
    activity_launcher_ = std::move(launcher);
    for (int index = 0; index < launchable_count; ++index)
        menu_->activities[index]->setEnabled(bool(activity_launcher_));
}

void MainWindow::launch_activity(int index)
{
    // The activity and game windows connect here through set_activity_launcher; until they
    // have, a choice starts nothing and returns at once.
    if (!activity_launcher_)
        return;
    // With a launcher that returns only when its window has closed, the caption stays lit during
    // the run, and the highlight and the games panel are cleared afterwards.
    activity_launcher_(index);
    clear_activity_highlight();
}

// Load step ---------------------------------------------------------------------------------

void MainWindow::load(const QString& program_folder)
{
    // The records come first: load_window takes the menu ticks from the settings store, which
    // load_records has just filled.
    load_records(program_folder);
    load_window();
}

void MainWindow::load_records(const QString& program_folder)
{
    // Both reads are finished before either error is told. The boxes have no parent because this
    // window is not yet set up, and the program icon is set before them so that they carry it.
    const StartupReads reads = init_program(program_folder);
    if (reads.settings.error != settings_error::none) {
        set_program_icon();
        show_program_message_box(nullptr, QMessageBox::Critical,
                                 settings_read_message(reads.settings, line_break));
    }
    if (reads.wave_settings.error != wave_settings_error::none) {
        set_program_icon();
        show_program_message_box(nullptr, QMessageBox::Critical,
                                 wave_settings_read_message(reads.wave_settings, line_break));
    }
}

void MainWindow::set_program_icon()
{
    // Callers may ask repeatedly: the first icon that loads is kept, and after a failed load the
    // next call tries again.
    if (!QApplication::windowIcon().isNull())
        return;
    const QPixmap program_icon = load_icon_picture(QStringLiteral("skyquill.svg"), QSize(64, 64));
    if (!program_icon.isNull())
        QApplication::setWindowIcon(QIcon(program_icon));
}

void MainWindow::load_window()
{
    // The busy pointer comes after the title picture: loading its picture from the
    // pointer theme would hold the title up.
    show_busy_pointer();
    setWindowTitle(QStringLiteral("Skyquill "));
    set_program_icon();
    program_icons();
    set_menu_checks();
    // The seed is the whole seconds of the day, the fraction cut off: 09:00:30.7 gives 32430.
    const double seconds = program_clock().seconds_since_midnight();
    program_random().seed(static_cast<std::uint32_t>(seconds));
    // Arms event() and showEvent(); before this an activation starts nothing.
    startup_pending_ = true;

    // Both players are children of this window and are registered for the whole program; the
    // destructor takes the registration back.
    wave_player_ = new SystemMediaDevice(MediaDeviceKind::wave_player, this);
    wave_player_->setObjectName(QStringLiteral("wave_player"));
    music_player_ = new SystemMediaDevice(MediaDeviceKind::midi_player, this);
    music_player_->setObjectName(QStringLiteral("music_player"));
    set_main_players(wave_player_, music_player_);

    set_printer_font();
    // A change that could not be written is told once, over whatever window is open.
    save_failed_connection_ =
        connect(&settings_store(), &SettingsStore::save_failed, this, [this](int error) {
            // The box goes over the open modal window, if there is one; with the main window as
            // parent it could come up behind it and block the program. The pointer may still be
            // busy from a launch, so it is made normal first.
            QWidget* over = QApplication::activeModalWidget();
            show_normal_pointer();
            show_program_message_box(over ? over : this, QMessageBox::Critical,
                                     settings_write_error_text(error));
        });

    for (int i = 0; i < activity_icon_count; ++i)
        icon_labels_[i]->setPixmap(program_icons().activity_icon(i));
}

void MainWindow::set_title_pic(std::unique_ptr<TitlePic> title_pic)
{
    // Optional: when no title picture has been handed over, run_first_activation makes and shows
    // its own.
    title_pic_ = std::move(title_pic);
}

void MainWindow::set_menu_checks()
{
    // Adult and youth mode are one stored flag, so their two ticks are always opposites here.
    menu_->sound->setChecked(settings_store().values().sound_on);
    menu_->sound_board->setChecked(settings_store().values().voices_on);
    menu_->mode_adult->setChecked(settings_store().values().adult_mode);
    menu_->mode_child->setChecked(!settings_store().values().adult_mode);
}

// First activation ----------------------------------------------------------------------------

bool MainWindow::event(QEvent* event)
{
    // Activation can come again while the title picture is waited out, when startup_pending_ is
    // still true; startup_running_ keeps the sequence from being queued twice.
    if (event->type() == QEvent::WindowActivate && startup_pending_ && !startup_running_) {
        startup_running_ = true;
        // Out of the activation event first: the sign-in runs an event loop of its own.
        QMetaObject::invokeMethod(this, &MainWindow::run_first_activation, Qt::QueuedConnection);
    }
    return QMainWindow::event(event);
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!startup_pending_)
        return;
    activateWindow();
    // A window manager that never hands over the focus must not leave the program grey.
    QTimer::singleShot(1500, this, [this] {
        // By now the normal activation may have begun or even finished the sequence, so both flags
        // are tested. A direct call is enough, since a timer callback is already outside the
        // activation event.
        if (startup_pending_ && !startup_running_) {
            startup_running_ = true;
            run_first_activation();
        }
    });
}

void MainWindow::run_first_activation()
{
    {
        // Taking the picture into this block destroys it at the closing brace, before the sign-in
        // opens.
        std::unique_ptr<TitlePic> title_pic = std::move(title_pic_);
        if (!title_pic) {
            title_pic = std::make_unique<TitlePic>();
            title_pic->show_now(program_clock());
        }
        title_pic->wait_out();
    }
    // Cleared before the sign-in, whose closing activates this window again; startup_running_
    // stays set until everything below is done.
    startup_pending_ = false;
    show_busy_pointer();
    SignIn sign_in(program_icons().exit2_icon(), this);
    sign_in.exec();
    student_name_ = sign_in.student_name();
    // Places and pictures are settled before show_choices, so the controls never appear at their
    // unplaced positions.
    form_setup();
    get_screen_type();
    show_choices();
    show_mode_pictures();
    play_greeting(file_in_program_folder(QStringLiteral("introwav.wav")));
    startup_running_ = false;
}

void MainWindow::get_screen_type()
{
    // Uses the whole window with its frame, because the widths 9696 and 9720 that are compared for
    // equality are outer widths.
    screen_type_ = screen_type_for_width(pixels_to_twips(frameGeometry().width()));
}

void MainWindow::show_choices()
{
    for (ClickableLabel* label : labels_)
        label->show();
    for (ClickableLabel* icon : icon_labels_)
        icon->show();
}

void MainWindow::show_mode_pictures()
{
    // The large pictures belong to youth mode only; captions and icons are shown in both modes.
    const bool youth = !settings_store().values().adult_mode;
    for (int i = first_large_picture; i <= last_large_picture; ++i)
        large_pictures_[i]->setVisible(youth);
}

// Layout ----------------------------------------------------------------------------------------

void MainWindow::form_setup()
{
    // The file names are set first, because rendering skips a picture without one. laid_out_ is
    // set last, so that resize events before this point do not start a layout.
    load_pictures(settings_store().values().graphics_set);
    lay_out_controls();
    laid_out_ = true;
}

MainFormMetrics MainWindow::measure_for_layout()
{
    // Measuring changes the controls: it gives the seven activity captions their new font and fits
    // them to it, because their sizes are input to the layout.
    MainFormMetrics m;
    m.outer_width = pixels_to_twips(frameGeometry().width());
    m.outer_height = pixels_to_twips(frameGeometry().height());
    m.inner_width = pixels_to_twips(ground_->width());
    m.inner_height = pixels_to_twips(ground_->height());
    // Falls back to the primary screen, and without any screen to the window's own size, so that
    // the scale is never worked out from zero for want of a screen.
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    m.screen_width = screen ? pixels_to_twips(screen->geometry().width()) : m.outer_width;
    m.screen_height = screen ? pixels_to_twips(screen->geometry().height()) : m.outer_height;

    // For a screen of 12800 by 7200 twips the width counts as 7200 * 4 / 3 = 9600, which gives 24
    // points.
    const double points = choice_label_points(m.screen_width, m.screen_height);
    for (int i = 0; i < activity_icon_count; ++i) {
        labels_[i]->setFont(designed_font(QStringLiteral("Arial"), points, FontFace::bold_italic));
        labels_[i]->adjustSize();
        m.label_sizes[i] = pixels_to_twips(labels_[i]->size());
    }
    m.games_label_size = pixels_to_twips(labels_[games_label_index]->sizeHint());
    // The scale has to be set before the captions and the prompt are measured, since their sizes
    // depend on it. A window 10800 twips high gives 1.5.
    games_panel_->set_font_scale(games_panel_scale(m.outer_height));
    m.game_label_sizes = games_panel_->caption_sizes();
    m.prompt_size = games_panel_->prompt_size();
    return m;
}

void MainWindow::lay_out_controls()
{
    // The pictures are rendered after the layout, because they are drawn at the size their labels
    // have just received.
    apply_layout(lay_out_main_form(measure_for_layout()));
    render_large_pictures();
}

void MainWindow::apply_layout(const MainFormLayout& layout)
{
    // Takes a rectangle in twips, in the coordinates of the widget's parent, and sets it in
    // pixels.
    auto place = [](QWidget* widget, const QRectF& r) {
        widget->setGeometry(twips_rect(r.x(), r.y(), r.width(), r.height()));
    };
    for (int i = 0; i < choice_label_count; ++i) {
        labels_[i]->setFont(
            designed_font(QStringLiteral("Arial"), layout.label_points, FontFace::bold_italic));
        place(labels_[i], layout.labels[i]);
    }
    for (int i = 0; i < activity_icon_count; ++i) {
        ClickableLabel* icon = icon_labels_[i];
        const QSize old_size = icon->size();
        place(icon, layout.icons[i]);
        // In twips an icon's size follows the screen, not the window, so its picture is loaded
        // again only when the size in pixels has really changed.
        if (icon->size() != old_size)
            icon->setPixmap(load_icon_picture(IconStore::activity_file(i), icon->size()));
    }
    for (int i = first_large_picture; i <= last_large_picture; ++i)
        place(large_pictures_[i], layout.large_pictures[i]);
    games_panel_->apply_layout(layout);
    // The tab order is worked out from the captions' geometry, so it has to follow the placing.
    order_tab_stops();
}

void MainWindow::order_tab_stops()
{
    // Reading order of the captions as they now stand, the games panel's two right after
    // " Games ", which opens it.
    QList<QRect> places;
    // places[i] belongs to labels_[i], which lets the numbers from reading_order index labels_
    // directly.
    for (const ClickableLabel* label : labels_)
        places.append(label->geometry());
    QList<QWidget*> chain;
    for (int i : reading_order(places)) {
        chain.append(labels_[i]);
        if (i == games_label_index) {
            chain.append(games_panel_->game_caption(0));
            chain.append(games_panel_->game_caption(1));
        }
    }
    // Links neighbours from the front: a chain A, B, C gives (A, B), then (B, C). Each call puts
    // the second widget right after the first, so the pairs have to be set in this order.
    for (qsizetype i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    if (laid_out_)
        lay_out_controls();
}

// Pictures --------------------------------------------------------------------------------------

void MainWindow::load_pictures(int ofset)
{
    // Sets both ticks from the chosen set. Without this, clicking the set already in use would
    // leave it unticked, since the action has just flipped itself.
    for (int set = 0; set < 2; ++set)
        menu_->graphics_sets[set]->setChecked(set == ofset);
    for (int i = first_large_picture; i <= last_large_picture; ++i)
        large_picture_files_[i] = large_picture_name(i, ofset);
    render_large_pictures();
}

void MainWindow::render_large_pictures()
{
    for (int i = first_large_picture; i <= last_large_picture; ++i) {
        ClickableLabel* picture = large_pictures_[i];
        // Passes over a picture whose file is not yet chosen or whose label has no area; both can
        // be so before the first layout.
        if (large_picture_files_[i].isEmpty() || picture->size().isEmpty())
            continue;
        picture->setPixmap(load_picture(large_picture_files_[i], picture->size()));
    }
}

void MainWindow::choose_graphics_set(int set)
{
    // Stored first, so that a later start loads the same set through form_setup.
    settings_store().set_graphics_set(set);
    load_pictures(set);
}

// Highlighting and clicks -----------------------------------------------------------------------

void MainWindow::set_highlight(int index)
{
    // Tells background_hovered that there is something to clear.
    label_highlighted_ = true;
    // Goes through all eight captions, so lighting one puts out the one lit before. An invalid
    // QColor means no edge.
    for (int i = 0; i < choice_label_count; ++i) {
        set_text_colour(labels_[i], i == index ? bright_white : light_blue);
        labels_[i]->set_text_edge(i == index ? lit_edge : QColor());
    }
}

void MainWindow::clear_activity_highlight()
{
    label_highlighted_ = false;
    for (ClickableLabel* label : labels_) {
        set_text_colour(label, light_blue);
        label->set_text_edge(QColor());
    }
    // The games panel goes with the highlight, so moving the mouse from the lit captions onto the
    // ground also closes an open panel.
    games_panel_->hide();
    games_panel_->stop_blinking();
}

void MainWindow::close_games_panel()
{
    games_panel_->hide();
    games_panel_->stop_blinking();
    // Focus goes back to the caption that opened the panel, so that the keyboard user goes on from
    // there instead of losing the place.
    labels_[games_label_index]->setFocus(Qt::OtherFocusReason);
}

void MainWindow::background_hovered()
{
    // Without this test each hover report from the ground would restyle all captions for nothing.
    if (label_highlighted_)
        clear_activity_highlight();
}

void MainWindow::reset_games_menu()
{
    games_panel_->reset_games_menu();
}

void MainWindow::choice_clicked(int i)
{
    // The panel is reset before blinking starts, whichever choice was clicked. For an activity,
    // clear_activity_highlight stops the blinking again after the run.
    reset_games_menu();
    games_panel_->start_blinking();
    if (i == games_label_index) {
        // The panel has to be visible before its caption is given the focus below, because a
        // hidden widget cannot hold it.
        games_panel_->show();
        games_panel_->raise();
        // Opened from the keyboard, the keyboard goes on into the panel.
        if (labels_[games_label_index]->hasFocus())
            games_panel_->game_caption(0)->setFocus(Qt::TabFocusReason);
    } else {
        launch_activity(i);
    }
}

void MainWindow::start_pointer_timer()
{
    pointer_timer_->start();
}

// Options ---------------------------------------------------------------------------------------

void MainWindow::toggle_sound()
{
    // The store decides, not the action: the tick the click has flipped is set again from the
    // stored value. setChecked sends no triggered signal, so this does not call itself.
    settings_store().set_sound_on(!settings_store().values().sound_on);
    menu_->sound->setChecked(settings_store().values().sound_on);
}

void MainWindow::toggle_voices()
{
    settings_store().set_voices_on(!settings_store().values().voices_on);
    menu_->sound_board->setChecked(settings_store().values().voices_on);
}

void MainWindow::set_adult_mode(bool adult)
{
    // Both ticks are set by hand; choosing the mode already in force would otherwise untick it.
    menu_->mode_adult->setChecked(adult);
    menu_->mode_child->setChecked(!adult);
    // Has to come before show_mode_pictures, which reads the mode from the store.
    settings_store().set_adult_mode(adult);
    show_mode_pictures();
}

void MainWindow::reset_hall_of_fame()
{
    // Works on a copy, so when reset_halls_of_fame returns false the stored halls stay as they
    // were. After a reset the values are written at once instead of waiting for the store's timer.
    Settings emptied = settings_store().values();
    if (reset_halls_of_fame(this, question_, emptied)) {
        settings_store().replace_values(emptied);
        settings_store().mark_changed();
        settings_store().save_now();
    }
}

// Close and unload ------------------------------------------------------------------------------

void MainWindow::closeEvent(QCloseEvent* event)
{
    show_busy_pointer();
    event->accept();
    // Runs while the window still exists, because a write error is told in a box over it.
    unload();
    QMainWindow::closeEvent(event);
}

void MainWindow::unload()
{
    // Close events can come more than once; only the first stops the players and saves.
    if (unloaded_)
        return;
    unloaded_ = true;
    close_wave_player();
    close_music_player();
    // The end tells its own write error, as it always has.
    disconnect(save_failed_connection_);
    // The password comes from the gate, where init_program put the stored one at start-up.
    const int write_error = save_settings(password_gate().password);
    if (write_error != settings_error::none) {
        show_normal_pointer();
        show_program_message_box(this, QMessageBox::Critical,
                                 settings_write_error_text(write_error));
    }
    // Undoes the busy pointer of closeEvent. After a write error it is already normal, because the
    // user had to answer the box.
    show_normal_pointer();
}

} // namespace sq
