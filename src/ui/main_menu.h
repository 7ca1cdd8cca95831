#pragma once
// The main window's menu bar: every item is a member here, so that the windows that open
// from it connect to the item itself. Each item keeps its program name as object name
// (core/menu_item_names.h), by which tests and screen-reader scripts find it.

#include "core/activity_catalogue.h"

#include <QList>
#include <QObject>
#include <QString>

#include <array>

class QAction;
class QMenu;
class QMenuBar;

namespace sq {

class MainMenu final : public QObject {
    Q_OBJECT
public:
    // Builds the whole tree on bar. Every item starts enabled; the owner disables what has
    // nothing to open yet.
    explicit MainMenu(QMenuBar* bar, QObject* parent = nullptr);

    // Every item, a submenu's own item included, in menu order.
    const QList<QAction*>& all_items() const { return items_; }

    QAction* exit = nullptr;

    QMenu* activity_menu = nullptr;
    // The item that starts activity or game index 0..8 (the catalogue's index).
    std::array<QAction*, launchable_count> activities{};
    QMenu* games_menu = nullptr;

    QMenu* options_menu = nullptr;
    QAction* setup = nullptr;
    QAction* data_log = nullptr;
    QAction* progress = nullptr;
    QMenu* graphics_menu = nullptr;
    std::array<QAction*, 2> graphics_sets{};
    QMenu* hall_of_fame_menu = nullptr;
    // The hall of the activities, of Riri Dove, of Duru Vevodudi.
    std::array<QAction*, 3> hall_of_fame_types{};
    QAction* hall_of_fame_reset = nullptr;
    QMenu* password_allow_menu = nullptr;
    QAction* allow_options = nullptr;
    QAction* set_password = nullptr;
    QAction* options_printer_setup = nullptr;
    QAction* sound = nullptr;
    QAction* sound_board = nullptr;
    QAction* wave_file_usage = nullptr;
    QAction* mode_adult = nullptr;
    QAction* mode_child = nullptr;

    QMenu* print_menu = nullptr;
    QAction* print_worksheet = nullptr;
    QAction* print_printer_setup = nullptr;

    QMenu* help_menu = nullptr;
    QAction* help_contents = nullptr;
    // The arithmetic tables: addition, subtraction, multiplication, division.
    std::array<QAction*, 4> tables{};
    QAction* about = nullptr;
    QAction* web_site = nullptr;

private:
    QMenu* add_menu(QMenuBar* bar, const QString& name, const QString& caption);
    QMenu* add_menu(QMenu* parent, const QString& name, const QString& caption);
    QAction* add_item(QMenu* menu, const QString& name, const QString& caption,
                      bool checkable = false);
    void add_activity(QMenu* menu, int index, const QString& caption);
    void remember(const QString& name, QAction* action);

    QList<QAction*> items_;
};

} // namespace sq
