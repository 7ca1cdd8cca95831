/*
 * Builds the main window's whole menu bar once, in the constructor, and offers every item through
 * a public member; what a click does is connected by the window that owns the menu. The build runs
 * top to bottom: add_menu and add_item create the Qt object, name it and pass it to remember,
 * which appends it to items_. The order of these calls is therefore both the order on screen and
 * the order of all_items(). Separators are not recorded there.
 */
#include "ui/main_menu.h"

#include "core/menu_item_names.h"
#include "widgets/control_names.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace sq {

// The menus and actions belong to bar and to their parent menus, so the member pointers are
// borrowed and hold only as long as bar lives. Captions are translated here once, so a translator
// has to be installed before this runs. The letter after & has to stay unique within its own menu,
// or the key no longer picks one item at once.
MainMenu::MainMenu(QMenuBar* bar, QObject* parent)
    : QObject(parent)
{
    // A menu-bar entry that acts at once, without a submenu.
    exit = bar->addAction(tr("&Exit"));
    exit->setParent(bar);
    // This item sits on the bar itself and does not pass through add_item, so it is remembered by
    // hand; without this it would be absent from all_items().
    remember(QLatin1String(menu_item::exit), exit);

    activity_menu = add_menu(bar, QLatin1String(menu_item::activity_menu), tr("&Activity"));
    add_activity(activity_menu, activity_addition, tr("&Addition"));
    // Two captions read "Mix" in English: this one is addition with subtraction and answers to I,
    // the one after the separator is multiplication with division and answers to X.
    add_activity(activity_menu, activity_addition_subtraction, tr("M&ix"));
    add_activity(activity_menu, activity_subtraction, tr("&Subtraction"));
    activity_menu->addSeparator();
    add_activity(activity_menu, activity_division, tr("&Division"));
    add_activity(activity_menu, activity_multiplication_division, tr("Mi&x"));
    add_activity(activity_menu, activity_multiplication, tr("&Multiplication"));
    activity_menu->addSeparator();
    add_activity(activity_menu, activity_mix_up, tr("Mixu&p"));
    activity_menu->addSeparator();
    // The submenu's own item is remembered before its two games are added, so it comes ahead of
    // them in items_.
    games_menu = add_menu(activity_menu, QLatin1String(menu_item::games_menu), tr("&Games"));
    add_activity(games_menu, riri_dove_index, tr("Math &Join"));
    add_activity(games_menu, duru_vevodudi_index, tr("Math &Scramble"));

    options_menu = add_menu(bar, QLatin1String(menu_item::options_menu), tr("&Options"));
    setup = add_item(options_menu, QLatin1String(menu_item::setup), tr("&Setup"));
    options_menu->addSeparator();
    data_log = add_item(options_menu, QLatin1String(menu_item::data_log), tr("&Data Log"));
    // "&Printer Setup" has the P of this menu.
    progress = add_item(options_menu, QLatin1String(menu_item::progress), tr("P&rogress"));
    options_menu->addSeparator();
    graphics_menu =
        add_menu(options_menu, QLatin1String(menu_item::graphics_menu), tr("&Graphics"));
    // A checkable action flips its own tick when clicked, before it sends triggered. No action
    // group ties the two sets together, so the handler of the click has to set both ticks.
    graphics_sets[0] =
        add_item(graphics_menu, indexed_name(menu_item::graphics_set, 0), tr("&Airplane"), true);
    graphics_sets[1] = add_item(graphics_menu, indexed_name(menu_item::graphics_set, 1),
                                tr("&Nature's Flight"), true);
    options_menu->addSeparator();
    hall_of_fame_menu =
        add_menu(options_menu, QLatin1String(menu_item::hall_of_fame_menu), tr("&Hall of Fame"));
    hall_of_fame_types[0] = add_item(
        hall_of_fame_menu, indexed_name(menu_item::hall_of_fame_type, 0), tr("Skyquill &Activity"));
    hall_of_fame_types[1] = add_item(
        hall_of_fame_menu, indexed_name(menu_item::hall_of_fame_type, 1), tr("Math &Join"));
    hall_of_fame_types[2] = add_item(
        hall_of_fame_menu, indexed_name(menu_item::hall_of_fame_type, 2), tr("Math &Scramble"));
    hall_of_fame_reset = add_item(hall_of_fame_menu, QLatin1String(menu_item::hall_of_fame_reset),
                                  tr("&Reset Hall of Fame"));
    options_menu->addSeparator();
    password_allow_menu = add_menu(options_menu, QLatin1String(menu_item::password_allow_menu),
                                   tr("Pass&word / Allow Options"));
    allow_options = add_item(password_allow_menu, QLatin1String(menu_item::allow_options),
                             tr("&Options To Password / Allow"));
    set_password =
        add_item(password_allow_menu, QLatin1String(menu_item::set_password), tr("&Set Password"));
    options_menu->addSeparator();
    options_printer_setup = add_item(options_menu, QLatin1String(menu_item::options_printer_setup),
                                     tr("&Printer Setup"));
    options_menu->addSeparator();
    sound = add_item(options_menu, QLatin1String(menu_item::sound), tr("S&ound"), true);
    sound_board =
        add_item(options_menu, QLatin1String(menu_item::sound_board), tr("Sound &Board"), true);
    // Hidden, yet built and remembered like the others, so a walk over all_items() meets it and
    // the main window can keep its tick up to date.
    sound_board->setVisible(false);
    wave_file_usage =
        add_item(options_menu, QLatin1String(menu_item::wave_file_usage), tr("Wa&ve File Usage"));
    options_menu->addSeparator();
    mode_adult =
        add_item(options_menu, QLatin1String(menu_item::mode_adult), tr("&Adult Mode"), true);
    mode_child =
        add_item(options_menu, QLatin1String(menu_item::mode_child), tr("&Youth Mode"), true);

    print_menu = add_menu(bar, QLatin1String(menu_item::print_menu), tr("&Print"));
    print_worksheet =
        add_item(print_menu, QLatin1String(menu_item::print_worksheet), tr("&Diza Ruz Ureze"));
    print_printer_setup =
        add_item(print_menu, QLatin1String(menu_item::print_printer_setup), tr("&Printer Setup"));

    help_menu = add_menu(bar, QLatin1String(menu_item::help_menu), tr("&Help"));
    help_contents = add_item(help_menu, QLatin1String(menu_item::help_contents), tr("&Contents"));
    help_menu->addSeparator();
    tables[0] =
        add_item(help_menu, QLatin1String(menu_item::table_addition), tr("&Addition Table"));
    tables[1] =
        add_item(help_menu, QLatin1String(menu_item::table_subtraction), tr("&Subtraction Table"));
    help_menu->addSeparator();
    tables[2] = add_item(help_menu, QLatin1String(menu_item::table_multiplication),
                         tr("&Multiplication Table"));
    tables[3] =
        add_item(help_menu, QLatin1String(menu_item::table_division), tr("&Division Table"));
    help_menu->addSeparator();
    about = add_item(help_menu, QLatin1String(menu_item::about), tr("A&bout"));
    web_site = add_item(help_menu, QLatin1String(menu_item::web_site), tr("&Visit Web Site"));
}

QMenu* MainMenu::add_menu(QMenuBar* bar, const QString& name, const QString& caption)
{
    QMenu* menu = bar->addMenu(caption);
    menu->setObjectName(name);
    // The menu and its menuAction() are two objects that get the same name, so a search by name
    // has to say whether it wants the QMenu or the QAction.
    remember(name, menu->menuAction());
    return menu;
}

QMenu* MainMenu::add_menu(QMenu* parent, const QString& name, const QString& caption)
{
    QMenu* menu = parent->addMenu(caption);
    menu->setObjectName(name);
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

void MainMenu::add_activity(QMenu* menu, int index, const QString& caption)
{
    // The catalogue entry is dereferenced at once, so index has to be one the catalogue knows;
    // at() throws for an index outside the array. Items are stored by index, not by menu position,
    // so the main window can loop over 0..8 however the menu is arranged.
    activities.at(index) =
        add_item(menu, QString::fromLatin1(activity_entry(index)->menu_item), caption);
}

void MainMenu::remember(const QString& name, QAction* action)
{
    // An action that already has a name keeps it. The append below is unconditional, so an action
    // must be remembered once only or it appears twice in all_items().
    if (action->objectName().isEmpty())
        action->setObjectName(name);
    items_.append(action);
}

} // namespace sq
