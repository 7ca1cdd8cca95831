#include "ui/init_program.h"

#include "core/password_codec.h"
#include "core/program_folder.h"
#include "core/settings_file.h"
#include "core/settings_store.h"
#include "audio/voice_lists.h"
#include "ui/password_gate.h"

namespace sq {

StartupReads init_program(const QString& program_folder)
{
    set_program_folder(program_folder);
    StartupReads reads;
    reads.settings = load_settings();
    password_gate().password = stored_password(reads.settings.password_codes_read);
    // Written now, not by the store's timer: a write that fails here is logged and told at
    // the end, instead of in a box that may come up behind the title picture.
    if (settings_need_writing(reads.settings)) {
        settings_store().mark_changed();
        settings_store().save_now();
    }
    reads.wave_settings = load_voice_lists();
    return reads;
}

} // namespace sq
