#pragma once
// The end of a finished run, the same for the activities and both games.

class QWidget;

namespace sq {

// For the run whose window is run_window: the hall of fame that program_state.hall_of_fame_type
// names, with the clock's count as the score; then the busy pointer, the run's window
// repainted, and the report card, modally. The run's window closes when this returns.
void record_finished_run(QWidget* run_window);

} // namespace sq
