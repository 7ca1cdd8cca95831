#pragma once
// The start of the program, in the order that brings the title picture up soonest: the
// settings first (a damaged file is reported before anything else shows), then the title
// picture, then the main window made and loaded behind it. The main window's first
// activation waits out the picture's time and asks for the student's name.

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace sq {

class DayClock;
class MainWindow;
class ProgramFolderClaim;
class WindowToFront;

// Makes this start the one copy of the program on program_folder before anything is read
// or shown. When a copy runs there already, the arguments go to it and the start ends with
// 0; when that copy does not answer, the user is told and the start ends with 1. Otherwise
// what writes cut short left in the folder is removed (once the event loop runs: after the
// title picture is shown), and from now on a later start brings the program's window to the
// front (through front). Returns the exit code when this start ends here.
std::optional<int> claim_program_folder(ProgramFolderClaim& claim, WindowToFront& front,
                                        const QString& program_folder,
                                        const QStringList& arguments);

// Starts the program from program_folder; returns the main window, shown maximised, with
// the title picture over it. The event loop does the rest.
std::unique_ptr<MainWindow> start_program(const QString& program_folder, const DayClock& clock);

// The session is ending (a termination signal): the settings are written and every loop of
// the program, the modal windows' too, is left, so that main returns.
void end_program_now();

} // namespace sq
