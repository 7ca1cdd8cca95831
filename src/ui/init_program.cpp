#include "ui/init_program.h"

#include "core/os_version.h"
#include "core/password_codec.h"
#include "core/settings_file.h"
#include "core/settings_store.h"
#include "core/shared_state.h"
#include "sound/voice_lists.h"

namespace sq {

StartupReads init_program(const QString& program_folder, const QDate& today)
{
    ProgramState& state = program_state;
    // The about box shows the notice immediately followed by the maker:
    // "Copyright © 2026 the Skyquill team".
    state.maker_line = QStringLiteral("the Skyquill team");
    state.notice_line = QStringLiteral("Copyright \u00A9 ") + QString::number(today.year())
                        + QLatin1Char(' ');
    state.line_break = QStringLiteral("\r\n");
    state.double_line_break = QStringLiteral("\r\n\r\n");
    state.app_path = program_folder;
    StartupReads reads;
    reads.settings = load_settings();
    decode_password(reads.settings.password_codes_read);
    // Written now, not by the store's timer: a write that fails here is logged and told at
    // the end, instead of in a box that may come up behind the title picture.
    if (settings_need_writing(reads.settings)) {
        settings_store().mark_changed();
        settings_store().save_now();
    }
    reads.wave_settings = load_voice_lists();
    state.paper_level = -1;
    state.paper_activity = -1;
    state.paper_focus_number = -1;
    state.paper_question_count = -1;
    state.paper_sign_option = -1;
    state.windows_version_text = operating_system_text();
    return reads;
}

} // namespace sq
