/*
 * Opens the wave list as a modal dialog when voices are on, and shows a warning instead when they
 * are off.
 */
#include "sound/wave_file_usage.h"

#include "core/shared_state.h"
#include "widgets/window_procedures.h"
#include "sound/wave_list_form.h"
#include "widgets/program_message_box.h"

#include <QCoreApplication>
#include <QWidget>

namespace sq {

void open_wave_file_usage(QWidget* parent)
{
    if (!settings.voices_on) {
        show_program_message_box(parent, QMessageBox::Warning,
                                 QCoreApplication::translate("WaveFileUsage", sound_board_not_checked));
        return;
    }
    show_busy_pointer();
    {
        // The inner block destroys the form before the normal pointer returns and the parent's
        // window is updated.
        WaveListForm form(parent);
        form.exec();
    }
    show_normal_pointer();
    if (parent)
        parent->window()->update();
}

} // namespace sq
