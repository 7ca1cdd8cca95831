#pragma once
// Every window of the program opened the way a test needs it: with a finished run of three
// Addition questions by Kim at level 1, a printer that records, the program folder of a test.
// The translation tests open them all under a language and read what they show.

#include "core/run_record.h"
#include "core/run_result.h"
#include "games/game_choice.h"
#include "support/recording_printer.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>

namespace sq::test {

class TempProgramFolder;

// The settings of a run of three questions at level 1.
void finish_a_run();
// The record of a finished Addition run of three questions, the last missed; its result is
// Kim's.
RunRecord finished_record();
RunResult finished_addition_run();
// A game of Addition questions, as the set-up hands it on.
GameChoice addition_game();

class ProgramWindows {
public:
    // The windows are made with folder as the program folder (it must be current).
    explicit ProgramWindows(TempProgramFolder& folder);
    ~ProgramWindows();

    // The names open() knows, one for each window a user meets.
    static QStringList names();
    // The window of that name, made but not shown; nullptr for a name it does not know.
    std::unique_ptr<QWidget> open(const QString& name);

    // Shows the window as the program shows it (the main window maximised, laid out for its
    // size, with its choices and pictures) and waits until it is on show.
    static bool show(QWidget& window);

    RecordingPrinter& printer() { return printer_; }

private:
    TempProgramFolder& folder_;
    RecordingPrinter printer_;
    RunRecord focus_run_; // the focus dialog writes its choice into it
};

} // namespace sq::test
