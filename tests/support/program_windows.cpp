/*
 * Builds each window of the program from a name, with fixed data where the window needs some. A
 * test takes a name from names(), has open() make the window, and passes it to show(), which puts
 * it on screen and waits for it. The settings store is shared by all of this: the main window, the
 * report card and the halls of fame are made from what it holds at that moment, so a test that
 * wants the settings of the three-question run calls finish_a_run() before open().
 */
#include "support/program_windows.h"

#include "activity/activity_form.h"
#include "activity/focus_form.h"
#include "activity/hint_form.h"
#include "core/activity_catalogue.h"
#include "core/settings_file.h"
#include "games/duru_vevodudi_game.h"
#include "games/game_menu_form.h"
#include "games/riri_dove_game.h"
#include "print/math_table_form.h"
#include "print/printing_popup.h"
#include "print/worksheet_dialog.h"
#include "records/data_log_form.h"
#include "records/hall_of_fame.h"
#include "records/name_entry.h"
#include "records/progress_window.h"
#include "records/report_card.h"
#include "sound/long_message.h"
#include "sound/message_form.h"
#include "support/settings_change.h"
#include "support/temp_program_folder.h"
#include "ui/allowed_options_dialog.h"
#include "ui/help_about.h"
#include "ui/help_actions.h"
#include "ui/help_window.h"
#include "ui/main_window.h"
#include "ui/password_form.h"
#include "ui/setup_form.h"
#include "ui/sign_in.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace sq::test {

// Plays no run: it only prepares the shared settings. The defaults go in first, so nothing an
// earlier test changed stays behind, and then four values are set on top of them.
void finish_a_run()
{
    settings_store().replace_values(default_settings());
    change_settings([&](Settings& s) {
        s.user_level = 1;
        s.question_count = 3;
        s.sound_on = false;
        s.voices_on = false;
    });
}

// The flags go with the texts by position: the third one, false, marks 4 + 0 = 4 as missed. The
// flag lists hold four entries for the three questions.
RunRecord finished_record()
{
    RunRecord record = activity_run(activity_addition);
    record.reset_run_arrays(3);
    record.question_texts[0] = QStringLiteral("1 + 1 = 2");
    record.question_texts[1] = QStringLiteral("2 + 3 = 5");
    record.question_texts[2] = QStringLiteral("4 + 0 = 4");
    record.answered_correctly = {flag_true, flag_true, flag_false, flag_false};
    record.hint_given = {flag_false, flag_false, flag_false, flag_false};
    return record;
}

// The record is fixed but the settings are read at each call, so the result follows whatever the
// store holds then.
RunResult finished_addition_run()
{
    return finished_run(finished_record(), QStringLiteral("Kim"), settings_store().values());
}

GameChoice addition_game()
{
    GameChoice choice;
    choice.operation = activity_addition;
    choice.activity_title = activity_title_for(activity_addition);
    return choice;
}

// Keeps a reference to the folder, which must therefore outlive this object; open() writes the
// settings file and the help file into it.
ProgramWindows::ProgramWindows(TempProgramFolder& folder)
    : folder_(folder)
{
}

// Some windows from open() are handed printer_ or focus_run_, which live in this object, so those
// windows must be gone before it is.
ProgramWindows::~ProgramWindows() = default;

// Each name must match a branch of open() letter for letter, capitals included, or open() answers
// nullptr for it. A new window needs an entry in both places.
QStringList ProgramWindows::names()
{
    return {QStringLiteral("main window"),
            QStringLiteral("sign in"),
            QStringLiteral("setup"),
            QStringLiteral("environment"),
            QStringLiteral("password"),
            QStringLiteral("about"),
            QStringLiteral("help"),
            QStringLiteral("data log"),
            QStringLiteral("progress"),
            QStringLiteral("hall of fame"),
            QStringLiteral("Riri Dove hall of fame"),
            QStringLiteral("Duru Vevodudi hall of fame"),
            QStringLiteral("name entry"),
            QStringLiteral("report card"),
            QStringLiteral("printing"),
            QStringLiteral("activity"),
            QStringLiteral("hint"),
            QStringLiteral("focus"),
            QStringLiteral("game menu"),
            QStringLiteral("game menu with the flash time"),
            QStringLiteral("riri dove"),
            QStringLiteral("duru vevodudi"),
            QStringLiteral("worksheet"),
            QStringLiteral("table"),
            QStringLiteral("subtraction table"),
            QStringLiteral("multiplication table"),
            QStringLiteral("division table"),
            QStringLiteral("wave file help")};
}

bool ProgramWindows::show(QWidget& window)
{
    // The cast gives null for any other window, which then only needs showing and the wait.
    auto* main_window = qobject_cast<MainWindow*>(&window);
    if (!main_window) {
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }
    main_window->showMaximized();
    if (!QTest::qWaitForWindowExposed(main_window))
        return false;
    // Done only once the maximised window is exposed. open() has already laid the window out, but
    // before it had this size, so the layout and the choices are made again here.
    main_window->form_setup();
    main_window->show_choices();
    main_window->show_mode_pictures();
    return true;
}

// Compares the name with one branch after another; the caller owns the window it gets. Windows
// that need a finished run or a game receive the prepared ones from above.
std::unique_ptr<QWidget> ProgramWindows::open(const QString& name)
{
    if (name == QLatin1String("main window")) {
        // The store's values are written to the folder's settings file before load() is given that
        // folder, so the window starts from the settings the test prepared.
        folder_.write(QString::fromLatin1(settings_file_name),
                      format_settings(settings_store().values()));
        auto form = std::make_unique<MainWindow>();
        form->load(folder_.path());
        form->set_startup_pending(false);
        form->form_setup();
        form->show_choices();
        return form;
    }
    if (name == QLatin1String("sign in"))
        return std::make_unique<SignIn>(QPixmap());
    if (name == QLatin1String("hint"))
        return std::make_unique<HintForm>(finished_record());
    if (name == QLatin1String("riri dove"))
        return std::make_unique<RiriDoveGame>(addition_game());
    if (name == QLatin1String("duru vevodudi"))
        return std::make_unique<DuruVevodudiGame>(addition_game());
    if (name == QLatin1String("name entry"))
        return std::make_unique<NameEntry>(nullptr, true, QStringLiteral("Kim"));
    if (name == QLatin1String("wave file help"))
        return std::make_unique<MessageForm>(wave_file_usage_message);
    if (name == QLatin1String("setup"))
        return std::make_unique<SetupForm>();
    if (name == QLatin1String("environment"))
        return std::make_unique<AllowedOptionsDialog>();
    if (name == QLatin1String("password"))
        return std::make_unique<PasswordForm>();
    if (name == QLatin1String("about"))
        return std::make_unique<HelpAbout>(about_texts(QDate::currentDate()));
    if (name == QLatin1String("help")) {
        // The help file must be in the test's folder first, since the window is given its path
        // there.
        folder_.copy_asset(QString::fromLatin1(help_file_name));
        return std::make_unique<HelpWindow>(folder_.file(QString::fromLatin1(help_file_name)));
    }
    if (name == QLatin1String("activity"))
        return std::make_unique<ActivityForm>(activity_run(activity_addition));
    // A member is passed and not a local record, because the dialog writes to it after open() has
    // returned.
    if (name == QLatin1String("focus"))
        return std::make_unique<FocusForm>(focus_run_);
    if (name == QLatin1String("game menu")) {
        auto form = std::make_unique<GameMenuForm>(riri_dove_index);
        form->choose_game_operation(6);
        return form;
    }
    if (name == QLatin1String("game menu with the flash time")) {
        // The same menu for the same game as above, but with its flash button pressed instead of
        // an operation chosen.
        auto form = std::make_unique<GameMenuForm>(riri_dove_index);
        form->set_flash_button()->click();
        return form;
    }
    if (name == QLatin1String("worksheet"))
        return std::make_unique<WorksheetDialog>(WorksheetChoices{});
    // The position in this list is the number handed to the form: "table" gives 0 and
    // "multiplication table" gives 2. Reordering the names would open the wrong tables.
    const QStringList tables{QStringLiteral("table"), QStringLiteral("subtraction table"),
                             QStringLiteral("multiplication table"),
                             QStringLiteral("division table")};
    if (tables.contains(name))
        return std::make_unique<MathTableForm>(int(tables.indexOf(name)), nullptr, ask_yes_no,
                                               printer_);
    if (name == QLatin1String("report card"))
        return std::make_unique<ReportCard>(finished_addition_run(), nullptr, &printer_);
    if (name == QLatin1String("printing")) {
        // As a printout shows it, with its button and picture, kept up while it is read.
        auto popup = std::make_unique<PrintingPopup>();
        // Looked up under this translation context, so an installed translator supplies the words
        // in its language; without one the English text stays.
        popup->message_label->setText(
            QCoreApplication::translate("PrintWorksheetWithPopup", "Printing..."));
        popup->ok_button->show();
        popup->picture->show();
        popup->close_timer->stop();
        return popup;
    }
    if (name == QLatin1String("progress")) {
        // qWaitFor keeps the event loop running, so the reading can finish meanwhile. If it takes
        // longer than the default five seconds, the window is dropped and the caller gets nullptr,
        // just as for an unknown name.
        auto progress = std::make_unique<ProgressWindow>(nullptr, &printer_);
        // Read as the window is made; what it shows comes when the reading is done.
        if (!QTest::qWaitFor([&] { return !progress->reading(); }))
            return nullptr;
        return progress;
    }
    if (name == QLatin1String("data log"))
        return std::make_unique<DataLogForm>();
    const QStringList halls{QStringLiteral("hall of fame"),
                            QStringLiteral("Riri Dove hall of fame"),
                            QStringLiteral("Duru Vevodudi hall of fame")};
    if (halls.contains(name)) {
        // The position picks both the kind of hall and its table in the settings: "Duru Vevodudi
        // hall of fame" gives 2 for each, so the order of the list matters.
        const int type = int(halls.indexOf(name));
        return std::make_unique<HallOfFame>(nullptr, type,
                                            settings_store().values().fame_table(type));
    }
    return nullptr;
}

} // namespace sq::test
