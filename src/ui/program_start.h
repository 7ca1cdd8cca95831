#pragma once
// The start of the program, in the order that brings the title picture up soonest: the
// settings first (a damaged file is reported before anything else shows), then the title
// picture, then the main window made and loaded behind it. The main window's first
// activation waits out the picture's time and asks for the student's name.

#include <QString>

#include <memory>

namespace sq {

class DayClock;
class MathForm;

// Starts the program from program_folder; returns the main window, shown maximised, with
// the title picture over it. The event loop does the rest.
std::unique_ptr<MathForm> start_program(const QString& program_folder, const DayClock& clock);

// The session is ending (a termination signal): the settings are written and every loop of
// the program, the modal windows' too, is left, so that main returns.
void end_program_now();

} // namespace sq
