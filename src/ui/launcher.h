#pragma once
// Starts an activity or a game, whatever the user clicked: a menu item, an activity label or
// icon, a large picture, a game picture; the worksheet uses it to print instead of run.

#include "core/activity_catalogue.h"
#include "core/run_record.h"
#include "core/run_result.h"
#include "core/value_types.h"
#include "print/worksheet_choices.h"

#include <QObject>
#include <QStringList>

class QWidget;

namespace sq {

class Launcher final : public QObject {
    Q_OBJECT
public:
    // The windows it opens are owned by owner (the main window).
    explicit Launcher(QWidget* owner, QObject* parent = nullptr);

    // Starts activity or game index (0..8) for student_name and returns when its window has
    // closed.
    void launch_activity(int index, const QString& student_name);
    // Prints a worksheet of the chosen activity (0..6) at its level instead of running it, and
    // returns the sheet's questions (none for a choice that is no activity).
    QStringList print_worksheet(const WorksheetChoices& choices);

signals:
    // The last question of a run was answered, and run is its result; the run's window is
    // still open and closes when this returns. Whoever keeps the records (hall of fame,
    // report card, data log) connects here.
    void run_ended(QWidget* run_window, const sq::RunResult& run);

private:
    // The busy pointer, and the record a run of index starts from: its activity and title,
    // whether it is a game, and no game caption.
    RunRecord begin(int index);
    void come_to_rest();
    void run_activity_window(RunRecord run, const QString& student_name);
    void run_game(int index, const QString& student_name);
    // Opens a run's window modally and hands its run_ended on.
    template <class RunWindow> void run_window(RunWindow& window);

    QWidget* owner_;
};

} // namespace sq
