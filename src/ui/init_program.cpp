#include "ui/init_program.h"

#include "core/password_codec.h"
#include "core/program_folder.h"
#include "core/settings_file.h"
#include "core/settings_store.h"
#include "core/shared_state.h"
#include "sound/voice_lists.h"
#include "ui/password_gate.h"

namespace sq {

StartupReads init_program(const QString& program_folder)
{
    ProgramState& state = program_state;
    set_program_folder(program_folder);
    StartupReads reads;
    reads.settings = load_settings();
    password_gate().password = stored_password(reads.settings.password_codes_read);
    if (settings_need_writing(reads.settings))
        settings_store().mark_changed();
    reads.wave_settings = load_voice_lists();
    state.paper_level = -1;
    state.paper_activity = -1;
    state.paper_focus_number = -1;
    state.paper_question_count = -1;
    state.paper_sign_option = -1;
    return reads;
}

} // namespace sq
