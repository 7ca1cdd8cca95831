#include "ui/main_menu.h"

#include "core/menu_item_names.h"
#include "widgets/control_names.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace sq {

MainMenu::MainMenu(QMenuBar* bar, QObject* parent)
    : QObject(parent)
{
    // A menu-bar entry that acts at once, without a submenu.
    QAction* exit = bar->addAction(tr("&Exit"));
    exit->setParent(bar);
    remember(menu_item::exit, exit);

    QMenu* activity = add_menu(bar, menu_item::activity_menu, tr("&Activity"));
    add_item(activity, menu_item::activity_add, tr("&Addition"));
    add_item(activity, menu_item::activity_add_sub, tr("M&ix"));
    add_item(activity, menu_item::activity_sub, tr("&Subtraction"));
    activity->addSeparator();
    add_item(activity, menu_item::activity_divide, tr("&Division"));
    add_item(activity, menu_item::activity_mult_div, tr("Mi&x"));
    add_item(activity, menu_item::activity_multiply,
             tr("&Multiplication"));
    activity->addSeparator();
    add_item(activity, menu_item::activity_mix_up, tr("Mixu&p"));
    activity->addSeparator();
    QMenu* games = add_menu(activity, menu_item::games_menu, tr("&Games"));
    add_item(games, menu_item::game_riri_dove, tr("Math &Join"));
    add_item(games, menu_item::game_duru_vevodudi,
             tr("Math &Scramble"));

    QMenu* options = add_menu(bar, menu_item::options_menu, tr("&Options"));
    add_item(options, menu_item::setup, tr("&Setup"));
    options->addSeparator();
    add_item(options, menu_item::data_log, tr("&Data Log"));
    options->addSeparator();
    QMenu* graphics = add_menu(options, menu_item::graphics_menu,
                               tr("&Graphics"));
    add_item(graphics, indexed_name(menu_item::graphics_set, 0),
             tr("&Airplane"), true);
    add_item(graphics, indexed_name(menu_item::graphics_set, 1),
             tr("&Nature's Flight"), true);
    options->addSeparator();
    QMenu* hall = add_menu(options, menu_item::hall_of_fame_menu,
                           tr("&Hall of Fame"));
    add_item(hall, indexed_name(menu_item::hall_of_fame_type, 0),
             tr("Skyquill &Activity"));
    add_item(hall, indexed_name(menu_item::hall_of_fame_type, 1), tr("Math &Join"));
    add_item(hall, indexed_name(menu_item::hall_of_fame_type, 2),
             tr("Math &Scramble"));
    add_item(hall, menu_item::hall_of_fame_reset,
             tr("&Reset Hall of Fame"));
    options->addSeparator();
    QMenu* password = add_menu(options, menu_item::password_allow_menu,
                               tr("Pass&word / Allow Options"));
    add_item(password, menu_item::allow_options,
             tr("&Options To Password / Allow"));
    add_item(password, menu_item::set_password, tr("&Set Password"));
    options->addSeparator();
    add_item(options, menu_item::options_printer_setup,
             tr("&Printer Setup"));
    options->addSeparator();
    add_item(options, menu_item::sound, tr("S&ound"), true);
    QAction* board = add_item(options, menu_item::sound_board,
                              tr("Sound &Board"), true);
    board->setVisible(false);
    add_item(options, menu_item::wave_file_usage, tr("Wa&ve File Usage"));
    options->addSeparator();
    add_item(options, menu_item::mode_adult, tr("&Adult Mode"),
             true);
    add_item(options, menu_item::mode_child, tr("&Youth Mode"),
             true);

    QMenu* print = add_menu(bar, menu_item::print_menu, tr("&Print"));
    add_item(print, menu_item::print_worksheet, tr("&Diza Ruz Ureze"));
    add_item(print, menu_item::print_printer_setup, tr("&Printer Setup"));

    QMenu* help = add_menu(bar, menu_item::help_menu, tr("&Help"));
    add_item(help, menu_item::help_contents, tr("&Contents"));
    help->addSeparator();
    add_item(help, menu_item::table_addition, tr("&Addition Table"));
    add_item(help, menu_item::table_subtraction, tr("&Subtraction Table"));
    help->addSeparator();
    add_item(help, menu_item::table_multiplication, tr("&Multiplication Table"));
    add_item(help, menu_item::table_division, tr("&Division Table"));
    help->addSeparator();
    add_item(help, menu_item::about, tr("A&bout"));
    add_item(help, menu_item::web_site, tr("&Visit Web Site"));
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
