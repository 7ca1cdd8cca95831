#pragma once
// One window of every family of the program, made as the program makes it, for the tests that
// read every window whole (what they show under a translation, their access keys): the main
// window, sign-in, setup, password, about, hint, activity, focus, game set-up, both games,
// worksheet, table, report card, data log, name entry, wave file help and hall of fame.
// The sound windows (wave list, recorder) are read in tests/sound.

#include "core/run_record.h"
#include "core/run_result.h"
#include "games/game_choice.h"
#include "support/recording_printer.h"
#include "support/temp_program_folder.h"

#include <QStringList>
#include <QWidget>

#include <memory>

namespace sq::test {

// The settings and the student of a run of three questions at level 1 by Kim, without sound.
void set_up_short_run();

// The record of a finished Addition run of three questions, the last missed.
RunRecord finished_addition_record();
// Its result, for the signed-in student and the current settings.
RunResult finished_addition_run();

// A game of Addition questions, as the set-up hands it on.
GameChoice addition_game();

class ProgramWindows {
public:
    // The windows' program folder, made the program folder while this lives.
    ProgramWindows();

    // The windows' names, as open() takes them: "main window", "sign in", "setup" ...
    static QStringList names();

    // Makes the window named (not shown yet, except the wave file help, which lays itself out
    // when shown); nothing for an unknown name. Settings as set_up_short_run leaves them.
    std::unique_ptr<QWidget> open(const QString& name);

    const TempProgramFolder& folder() const { return folder_; }

private:
    TempProgramFolder folder_;
    RecordingPrinter printer_;
    RunRecord focus_run_; // the focus dialog writes its choice into it
};

} // namespace sq::test
