#include "ui/main_menu.h"

#include "ui/control_names.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace sq {

MainMenu::MainMenu(QMenuBar* bar, QObject* parent)
    : QObject(parent)
{
    // A menu-bar entry that acts at once, without a submenu.
    QAction* exit = bar->addAction(QStringLiteral("&Exit"));
    exit->setParent(bar);
    remember(QStringLiteral("mainmnu_exit"), exit);

    QMenu* activity = add_menu(bar, QStringLiteral("mainmnu_activity"), QStringLiteral("&Activity"));
    add_item(activity, QStringLiteral("mainmnu_activity_add"), QStringLiteral("&Addition"));
    add_item(activity, QStringLiteral("mainmnu_activity_add_sub"), QStringLiteral("&Mix"));
    add_item(activity, QStringLiteral("mainmnu_activity_sub"), QStringLiteral("&Subtraction"));
    activity->addSeparator();
    add_item(activity, QStringLiteral("mainmnu_activity_divide"), QStringLiteral("&Division"));
    add_item(activity, QStringLiteral("mainmnu_activity_milt_div"), QStringLiteral("Mi&x"));
    add_item(activity, QStringLiteral("mainmnu_activity_multiply"),
             QStringLiteral("&Multiplication"));
    activity->addSeparator();
    add_item(activity, QStringLiteral("mainmnu_activity_muxup"), QStringLiteral("Mixu&p"));
    activity->addSeparator();
    QMenu* games = add_menu(activity, QStringLiteral("mainmnu_activity_games"), QStringLiteral("&Games"));
    add_item(games, QStringLiteral("mainmnu_activity_games_Join"), QStringLiteral("Math &Join"));
    add_item(games, QStringLiteral("mainmnu_activity_games_scramble"),
             QStringLiteral("Math &Scramble"));

    QMenu* options = add_menu(bar, QStringLiteral("mainmnu_options"), QStringLiteral("&Options"));
    add_item(options, QStringLiteral("mainmnu_options_setup"), QStringLiteral("&Setup"));
    options->addSeparator();
    add_item(options, QStringLiteral("mainmnu_options_log"), QStringLiteral("&Data Log"));
    options->addSeparator();
    QMenu* graphics = add_menu(options, QStringLiteral("mainmnu_options_graphics"),
                               QStringLiteral("&Graphics"));
    add_item(graphics, indexed_name("mainmnu_options_graphics_set", 0),
             QStringLiteral("&Airplane"), true);
    add_item(graphics, indexed_name("mainmnu_options_graphics_set", 1),
             QStringLiteral("&Nature's Flight"), true);
    options->addSeparator();
    QMenu* hall = add_menu(options, QStringLiteral("mainmnu_options_hallof"),
                           QStringLiteral("&Hall of Fame"));
    add_item(hall, indexed_name("mainmnu_options_hallof_type", 0),
             QStringLiteral("Skyquill &Activity"));
    add_item(hall, indexed_name("mainmnu_options_hallof_type", 1), QStringLiteral("Math &Join"));
    add_item(hall, indexed_name("mainmnu_options_hallof_type", 2),
             QStringLiteral("Math &Scramble"));
    add_item(hall, QStringLiteral("mainmnu_options_hallof_reset"),
             QStringLiteral("&Reset Hall of Fame"));
    options->addSeparator();
    QMenu* password = add_menu(options, QStringLiteral("mainmnu_option_password_allow"),
                               QStringLiteral("Pass&word / Allow Options"));
    add_item(password, QStringLiteral("mainmnu_option_environ"),
             QStringLiteral("&Options To Password / Allow"));
    add_item(password, QStringLiteral("mainmnu_option_password"), QStringLiteral("&Set Password"));
    options->addSeparator();
    add_item(options, QStringLiteral("mainmnu_option_printer_setup"),
             QStringLiteral("&Printer Setup"));
    options->addSeparator();
    add_item(options, QStringLiteral("mainmnu_options_sound"), QStringLiteral("S&ound"), true);
    QAction* board = add_item(options, QStringLiteral("mainmnu_options_sound_board"),
                              QStringLiteral("Sound &Board"), true);
    board->setVisible(false);
    add_item(options, QStringLiteral("mainmnu_option_wave"), QStringLiteral("Wa&ve File Usage"));
    options->addSeparator();
    add_item(options, QStringLiteral("mainmnu_options_mode_adult"), QStringLiteral("&Adult Mode"),
             true);
    add_item(options, QStringLiteral("mainmnu_options_mode_child"), QStringLiteral("&Youth Mode"),
             true);

    QMenu* print = add_menu(bar, QStringLiteral("mainmnu_print"), QStringLiteral("&Print"));
    add_item(print, QStringLiteral("mainmnu_print_Math"), QStringLiteral("&Diza Ruz Ureze"));
    add_item(print, QStringLiteral("mainmnu_print_setup"), QStringLiteral("&Printer Setup"));

    QMenu* help = add_menu(bar, QStringLiteral("mainmnu_help"), QStringLiteral("&Help"));
    add_item(help, QStringLiteral("mainmnu_hep_contents"), QStringLiteral("&Contents"));
    help->addSeparator();
    add_item(help, QStringLiteral("mainmnu_hep_add"), QStringLiteral("&Addition Table"));
    add_item(help, QStringLiteral("mainmnu_hep_sub"), QStringLiteral("&Subtraction Table"));
    help->addSeparator();
    add_item(help, QStringLiteral("mainmnu_hep_mult"), QStringLiteral("&Multiplication Table"));
    add_item(help, QStringLiteral("mainmnu_hep_div"), QStringLiteral("&Division Table"));
    help->addSeparator();
    add_item(help, QStringLiteral("mainmnu_hep_about"), QStringLiteral("&About"));
    add_item(help, QStringLiteral("mainmnu_hep_web"), QStringLiteral("&Visit Web Site"));
}

QMenu* MainMenu::add_menu(QMenuBar* bar, const QString& name, const QString& caption)
{
    QMenu* menu = bar->addMenu(caption);
    menu->setObjectName(name);
    menus_.insert(name, menu);
    remember(name, menu->menuAction());
    return menu;
}

QMenu* MainMenu::add_menu(QMenu* parent, const QString& name, const QString& caption)
{
    QMenu* menu = parent->addMenu(caption);
    menu->setObjectName(name);
    menus_.insert(name, menu);
    remember(name, menu->menuAction());
    return menu;
}

QAction* MainMenu::add_item(QMenu* menu, const QString& name, const QString& caption,
                            bool checkable)
{
    QAction* action = menu->addAction(caption);
    action->setCheckable(checkable);
    remember(name, action);
    return action;
}

void MainMenu::remember(const QString& name, QAction* action)
{
    if (action->objectName().isEmpty())
        action->setObjectName(name);
    items_.insert(name, action);
    names_.append(name);
}

QAction* MainMenu::item(const QString& name) const
{
    return items_.value(name, nullptr);
}

QMenu* MainMenu::submenu(const QString& name) const
{
    return menus_.value(name, nullptr);
}

} // namespace sq
