#pragma once
// The main window: the program starts with it and ends when it closes. It holds the seven
// activity choices with their icons, the four large pictures of youth mode, the " Games "
// choice with its games panel, the menu bar and the main players.

#include "widgets/yes_no_question.h"
#include "ui/main_form_layout.h"

#include <QMainWindow>
#include <QString>

#include <array>
#include <functional>
#include <memory>

class QAction;
class QTimer;

namespace sq {

class ClickableLabel;
class GamesPanel;
class MainMenu;
class MediaDevice;
class TitlePic;

class MainWindow final : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // Load step: reads the settings of program_folder and prepares everything that needs
    // no screen. Call once, before the window is shown.
    void load(const QString& program_folder);
    // The load step in its two parts, so that the title picture can come up between them:
    // the records and the settings file (a read error is reported at once), then
    // the window's own steps.
    static void load_records(const QString& program_folder);
    void load_window();

    // The title picture, already on the screen since the start: the first activation waits
    // out its time instead of showing it anew.
    void set_title_pic(std::unique_ptr<TitlePic> title_pic);

    // True from the load step until the first activation has shown the splash and the
    // sign-in; tests clear it to get the window without them.
    bool startup_pending() const { return startup_pending_; }
    void set_startup_pending(bool pending) { startup_pending_ = pending; }

    // The first activation's steps after the sign-in.
    void form_setup();
    void get_screen_type();
    // The size class of the window as it was first shown (screen_type_for_width).
    int screen_type() const { return screen_type_; }
    // The name given at the sign-in, which the runs started from here carry.
    const QString& student_name() const { return student_name_; }
    void show_choices();
    void show_mode_pictures();

    void load_pictures(int ofset);
    void set_menu_checks();
    void set_highlight(int index);
    void clear_activity_highlight();
    void close_games_panel();
    void reset_games_menu();

    // Starts activity or game index (0..8).
    void launch_activity(int index);
    // The activity and game windows hand their launcher in here; it also enables the
    // Activity menu's items.
    void set_activity_launcher(std::function<void(int index)> launcher);

    // Starts the one-shot timer that brings the normal pointer back (after opening help).
    void start_pointer_timer();

    // The menu's items, and the way later windows connect one: the item is enabled and runs
    // action when chosen.
    const MainMenu& main_menu() const { return *menu_; }
    void connect_menu_item(QAction* item, std::function<void()> action);

    // The question the hall-of-fame reset asks (replaced by tests).
    void set_question(YesNoQuestion question) { question_ = std::move(question); }

    // Controls, for the windows and tests that look at them.
    ClickableLabel* choice_label(int i) const { return labels_.at(i); }
    ClickableLabel* choice_icon(int i) const { return icon_labels_.at(i); }
    ClickableLabel* large_picture(int i) const { return large_pictures_.at(i); }
    GamesPanel* games_panel() const { return games_panel_; }
    // The file each large picture was last loaded from, relative to the program folder.
    QString large_picture_file(int i) const { return large_picture_files_.at(i); }
    bool label_highlighted() const { return label_highlighted_; }
    MediaDevice* wave_player() const { return wave_player_; }
    MediaDevice* music_player() const { return music_player_; }

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    static void set_program_icon();
    void build_controls();
    void connect_menu();
    void run_first_activation();
    void unload();
    void lay_out_controls();
    MainFormMetrics measure_for_layout();
    void apply_layout(const MainFormLayout& layout);
    void order_tab_stops();
    void render_large_pictures();
    void choice_clicked(int i);
    void background_hovered();
    void toggle_sound();
    void toggle_voices();
    void set_adult_mode(bool adult);
    void choose_graphics_set(int set);
    void reset_hall_of_fame();

    MainMenu* menu_ = nullptr;
    ClickableLabel* ground_ = nullptr;
    std::array<ClickableLabel*, choice_label_count> labels_{};
    std::array<ClickableLabel*, activity_icon_count> icon_labels_{};
    std::array<ClickableLabel*, last_large_picture + 1> large_pictures_{};
    std::array<QString, last_large_picture + 1> large_picture_files_;
    GamesPanel* games_panel_ = nullptr;
    QTimer* pointer_timer_ = nullptr;
    MediaDevice* wave_player_ = nullptr;
    MediaDevice* music_player_ = nullptr;
    YesNoQuestion question_;
    std::function<void(int)> activity_launcher_;
    std::unique_ptr<TitlePic> title_pic_;
    bool startup_pending_ = false;
    int screen_type_ = 0;
    QString student_name_;
    bool startup_running_ = false;
    bool laid_out_ = false;
    bool label_highlighted_ = false;
    bool unloaded_ = false;
    QMetaObject::Connection save_failed_connection_;
};

} // namespace sq
