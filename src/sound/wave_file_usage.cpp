/*
 * Gates the wave list behind the voices setting: with voices off there is just a message, with
 * them on the form runs modally and the caller's window is repainted afterwards.
 */
#include "sound/wave_file_usage.h"

#include "core/settings_store.h"
#include "widgets/window_procedures.h"
#include "sound/wave_list_form.h"
#include "widgets/program_message_box.h"

#include <QCoreApplication>
#include <QWidget>

namespace sq {

void open_wave_file_usage(QWidget* parent, int screen_type)
{
    if (!settings_store().values().voices_on) {
        show_program_message_box(
            parent, QMessageBox::Warning,
            QCoreApplication::translate("WaveFileUsage", sound_board_not_checked));
        return;
    }
    {
        // The block destroys the form and then the pointer object before the repaint.
        const BusyPointer busy;
        WaveListForm form(parent, ask_yes_no_default_no, screen_type);
        form.exec();
    }
    if (parent)
        parent->window()->update();
}

} // namespace sq
