#include "records/run_end.h"

#include "core/shared_state.h"
#include "records/enter_hall_of_fame.h"
#include "records/results_form.h"
#include "widgets/window_procedures.h"

#include <QWidget>

namespace sq {

void record_finished_run(QWidget* run_window)
{
    enter_hall_of_fame(program_state.clock_seconds,
                       settings.fame_table(program_state.hall_of_fame_type), run_window);
    show_busy_pointer();
    if (run_window)
        run_window->repaint();
    show_report_card(run_window);
    show_normal_pointer();
}

} // namespace sq
